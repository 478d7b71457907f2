/*
 * Draws a jet of water as a rippling, arched tube along +z and drives its start and stop.
 * BuildWaterJet makes the tube from a JetShape, with JetDrop giving the arch. WaterJet keeps the
 * length, the ripple phase and the tail, which is the distance from the nozzle where the water now
 * begins. Play fills the tube at once, while Stop only cuts the supply: OnFrame then moves the
 * tail forward until it meets the end.
 */
#include "engine/render/components/water_jet.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"

namespace {

// Ripples a metre apart, each a bulge of the tube.
constexpr float RippleWavelength = 0.9f;

}  // namespace

float JetDrop(float along, float length, float sag) {
    if (length <= 0) return 0;
    // A parabola through the nozzle and the end, bowing up between them by a quarter of the sag at the middle; the
    // bow grows with the square of the reach.
    const float reach = length / 10;
    const float t = along / length;
    // Negative between the ends, so the caller negates it to raise the tube. With a sag of 1, a 10
    // m jet gives -0.25 at its middle and a 20 m jet gives -1.
    return sag * reach * reach * (t * t - t);
}

MeshData BuildWaterJet(const JetShape& shape) {
    MeshData mesh;
    const float from = std::max(shape.tail, 0.f);
    if (shape.length - from <= 1e-3f || shape.sides < 3) return mesh;
    // One ring more than there are spans: 3 m at a step of 0.5 makes 6 spans and 7 rings. Rounding
    // up keeps the spans no longer than the step.
    const int rings = std::max(2, static_cast<int>(std::ceil((shape.length - from) / std::max(shape.step, 0.05f))) + 1);
    const int sides = shape.sides;
    for (int ring = 0; ring < rings; ++ring) {
        const float along = from + (shape.length - from) * ring / (rings - 1);
        // Measured over the full length, not from the tail, so the remaining water keeps its shape
        // and colour as the tail advances.
        const float t = along / shape.length;
        const float wave = std::sin((along - shape.phase) * (2 * Pi / RippleWavelength));
        // The ripple grows with t, from none at the nozzle to its full share at the end.
        const float r = Lerp(shape.radius, shape.endRadius, t) * (1 + shape.ripple * wave * t);
        const Vec3 centre(0, -JetDrop(along, shape.length, shape.sag), along);
        // Thinner water shows less: the far end fades out.
        const Color color = shape.color.WithAlpha(shape.color.a * (1 - 0.6f * t));
        // The last vertex repeats the first one's place with u = 1, so the texture closes without
        // running backwards over the final side. This is why a row holds sides + 1 vertices.
        for (int side = 0; side <= sides; ++side) {
            const float a = 2 * Pi * side / sides;
            const Vec3 normal(std::cos(a), std::sin(a), 0);
            mesh.AddVertex(centre + normal * r, normal, color, Vec2(static_cast<float>(side) / sides, along));
        }
    }
    const uint32_t row = sides + 1;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const uint32_t a = ring * row + side, b = a + 1, c = a + row, d = c + 1;
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(b, d, c);
        }
    }
    return mesh;
}

void WaterJet::Describe(Fields<WaterJet>& fields) {
    fields.Inherit<Component>();
    fields.Optional("radius", &WaterJet::radius);
    fields.Optional("endRadius", &WaterJet::endRadius);
    fields.Optional("sag", &WaterJet::sag);
    fields.Optional("sides", &WaterJet::sides);
    fields.Optional("step", &WaterJet::step);
    fields.Optional("ripple", &WaterJet::ripple);
    fields.Optional("speed", &WaterJet::speed);
    fields.Optional("color", &WaterJet::color);
    fields.Optional("material", &WaterJet::material);
    fields.Optional("spray", &WaterJet::spray);
}

void WaterJet::OnCreate() {
    _renderer = &RendererOf(Host());
    if (material) _renderer->SetMaterials({material});
    Show();
}

JetShape WaterJet::Shape() const {
    return {_length, _tail, radius, endRadius, sag, sides, step, ripple, _phase, color};
}

Vec3 WaterJet::EndPoint() const {
    // The arch is zero at the far end, so sag does not enter here.
    return {0, 0, _length};
}

void WaterJet::SetLength(float metres) {
    _length = std::max(metres, 0.f);
    // A spray on the jet's own object is left alone, since moving it would move the jet too.
    if (ParticleSystem* end = spray.Get(); end && &end->Host() != &Host()) end->Host().SetLocalPosition(EndPoint());
    Show();
}

void WaterJet::Play() {
    _tail = 0;
    _inAir = true;
    // Calling Play again refills the tube but does not restart a spray that is already running.
    if (!std::exchange(_running, true))
        if (ParticleSystem* end = spray.Get()) end->Play();
    Show();
}

void WaterJet::Stop() {
    if (!std::exchange(_running, false)) return;
    if (ParticleSystem* end = spray.Get()) end->Stop();
}

void WaterJet::OnFrame() {
    if (!IsShown()) return;
    const float seconds = GetWorld().Time().deltaTime;
    // Phase and tail advance at the same speed, so the ripples travel with the water.
    _phase += speed * seconds;
    if (!_running) {
        _tail = std::min(_tail + speed * seconds, _length);
        _inAir = _tail < _length;
    }
    Show();
}

void WaterJet::Show() {
    // There is no renderer before OnCreate; a length or Play set earlier is kept and shown by the
    // Show call there.
    if (!_renderer) return;
    if (IsShown()) {
        _renderer->SetMesh(BuildWaterJet(Shape()));
    } else {
        _renderer->ClearMesh();
    }
}
