/*
 * Keeps a short history of where an object has been and turns it into a fading ribbon. Each late
 * frame ages the points, drops the expired ones, lays a new one if the object has moved far
 * enough, and has Show rebuild the mesh through BuildTrail. The points stay ordered newest first,
 * which both the expiry and the ribbon's direction rely on.
 */
#include "engine/render/components/trail.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"

MeshData BuildTrail(const std::deque<TrailPoint>& points, const TrailStyle& style) {
    MeshData mesh;
    // A time of 0 must stop here, since the ages are divided by it below.
    if (points.size() < 2 || style.time <= 0) return mesh;
    float along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Across the ribbon: level, square to the way the trail runs at this point.
        const Vec3 ahead = points[i > 0 ? i - 1 : 0].position;
        const Vec3 behind = points[std::min(i + 1, points.size() - 1)].position;
        Vec3 run = ahead - behind;
        run.y = 0;
        // A run that is vertical or has no length leaves nothing to normalize, so a fixed
        // direction stands in.
        const Vec3 across = glm::dot(run, run) > 1e-8f ? Normalized(glm::cross(Axes::Up, run)) : Axes::Right;
        // With a time of 0.5 s, a point aged 0.25 s has a share of 0.5: half the alpha, and a
        // width midway between the two ends.
        const float share = Clamp(points[i].age / style.time, 0.0f, 1.0f);
        const float half = Lerp(style.startWidth, style.endWidth, share) / 2;
        const Color color = style.color.WithAlpha(style.color.a * (1 - share));
        if (i > 0) along += glm::distance(points[i - 1].position, points[i].position);
        mesh.AddVertex(points[i].position - across * half, Axes::Up, color, Vec2(0, along));
        mesh.AddVertex(points[i].position + across * half, Axes::Up, color, Vec2(1, along));
    }
    // Point i owns vertices 2i and 2i + 1, so the loop above must add exactly two for each point.
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        const uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        mesh.AddTriangle(a, c, b);
        mesh.AddTriangle(b, c, d);
    }
    return mesh;
}

void Trail::Describe(Fields<Trail>& fields) {
    fields.Inherit<Component>();
    fields.Optional("time", &Trail::time);
    fields.Optional("startWidth", &Trail::startWidth);
    fields.Optional("endWidth", &Trail::endWidth);
    fields.Optional("minVertexDistance", &Trail::minVertexDistance);
    fields.Optional("color", &Trail::color);
    fields.Optional("material", &Trail::material);
    fields.Optional("emitting", &Trail::emitting);
}

void Trail::OnCreate() {
    _renderer = &RendererOf(Host());
    if (material) _renderer->SetMaterials({material});
}

void Trail::OnEnable() {
    // Starting empty keeps the ribbon from stretching across a gap the object crossed while
    // disabled.
    Clear();
}

void Trail::OnDisable() {
    Clear();
}

void Trail::Clear() {
    _points.clear();
    Show();
}

void Trail::OnLateFrame() {
    const float seconds = GetWorld().Time().deltaTime;
    // All points age equally and new ones enter at the front with age 0, so the oldest is at the
    // back and expiry can stop at the first live point.
    for (TrailPoint& point : _points) point.age += seconds;
    while (!_points.empty() && _points.back().age > time) _points.pop_back();
    const Vec3 here = Host().Position();
    if (emitting && (_points.empty() || glm::distance(_points.front().position, here) >= minVertexDistance))
        _points.push_front({here, 0});
    Show();
}

void Trail::Show() {
    if (!_renderer) return;
    // The ribbon reaches from the last laid point up to the object itself.
    const bool head =
        emitting && !_points.empty() && glm::distance(_points.front().position, Host().Position()) > 1e-4f;
    // The object's present place is lent to the list just for the build and taken off again below;
    // leaving between the two would keep a point that was never laid.
    if (head) _points.push_front({Host().Position(), 0});
    if (_points.size() < 2)
        _renderer->ClearMesh();
    else
        _renderer->SetMesh(BuildTrail(_points, {time, startWidth, endWidth, color}), true);
    if (head) _points.pop_front();
}
