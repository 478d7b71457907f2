/*
 * Draws the predicted path as a strip and fades it in. Initialize has to come first, since it
 * stores the wheel distances, sizes the strip and finds the renderer that the other methods switch
 * and colour. UpdateLine then runs the whole chain for one steer angle: control points, arc
 * length, cut to the drawn length, strip, colour. SetLineVisible only starts the fade value
 * moving; Opacity multiplies it in, so the fade shows on screen only while UpdateLine keeps being
 * called.
 */
#include "cockpit/guidance/trajectory_line.h"

#include <vector>

#include "cockpit/guidance/movement_trajectory_settings.h"
#include "engine/content/fields.h"
#include "engine/path/bezier_path.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/path_strip.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::MovementTrajectorySystem {
namespace {

/// The first `length` metres of a one-segment path, as a cubic of its own: de Casteljau's split at the parameter
/// that the arc length reaches there.
std::vector<Vec3> FirstPart(const std::array<Vec3, 4>& p, float length, float total) {
    if (length >= total) return {p.begin(), p.end()};
    constexpr int Samples = 64;
    const auto at = [&p](float t) {
        const float s = 1 - t;
        return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
    };
    // Chords are never longer than the curve, so the samples may end just short of `length`; u
    // then stays 1 and the whole curve is kept.
    float u = 1, walked = 0;
    Vec3 previous = p[0];
    for (int i = 1; i <= Samples; ++i) {
        const float t = float(i) / Samples;
        const Vec3 point = at(t);
        const float step = glm::distance(previous, point);
        if (walked + step >= length) {
            // Places the cut inside the step that crosses `length`. With 1.9 m walked, a step of
            // 0.2 m and 2 m wanted at i = 10, u is (9 + 0.5) / 64, about 0.148. A zero step would
            // divide by zero, so it counts as no advance.
            u = (float(i - 1) + (step > 0 ? (length - walked) / step : 0)) / Samples;
            break;
        }
        walked += step;
        previous = point;
    }
    const Vec3 a = Lerp(p[0], p[1], u), b = Lerp(p[1], p[2], u), c = Lerp(p[2], p[3], u);
    const Vec3 ab = Lerp(a, b, u), bc = Lerp(b, c, u);
    return {p[0], a, ab, Lerp(ab, bc, u)};
}

}  // namespace

void TrajectoryLine::Describe(Fields<TrajectoryLine>& fields) {
    fields.Inherit<Component>();
    fields.Optional("lineWidth", &TrajectoryLine::lineWidth);
    fields.Required("meshCreator", &TrajectoryLine::meshCreator);
}

void TrajectoryLine::Initialize(Draxel::VehiclePhysics::VehicleController& controller, float track, float wheelbase) {
    _vc = &controller;
    const auto* vehicle = controller.Host().FindInParents<Game::Vehicle::VehicleInfo>(true);
    _vehicleType = vehicle ? vehicle->Type() : VehicleType::None;
    _distanceBetweenWheels = track;
    _distanceBetweenAxles = wheelbase;
    const MovementTrajectoryData& data = MovementTrajectorySettings::Instance().Data();
    // A track of 1.5 m with a factor of 1.2 gives 0.9 m; a factor of 0 or less keeps the
    // component's own width.
    if (data.singleLineWidthFactor > 0) lineWidth = data.singleLineWidthFactor * track * 0.5f;
    meshCreator->width = lineWidth;
    _meshRenderer = &RendererOf(meshCreator->Host());
    SetLineVisible(false);
}

std::array<Vec3, 4> TrajectoryLine::ControlPoints(float steerAngle) const {
    const MovementTrajectorySettings& settings = MovementTrajectorySettings::Instance();
    const Vec3 dir = _isForward ? Axes::Forward : -Axes::Forward;
    const Vec3 side = steerAngle > 0 ? Axes::Right : -Axes::Right;
    // The floor keeps the sine and tangent away from zero when the wheels are nearly straight.
    const float angle = std::max(std::abs(steerAngle), settings.minAngle) * DegreesToRadians;
    // With a wheelbase of 2.5 m and 30 degrees, the radius is 5 m forward and about 4.33 m in
    // reverse, before the correction factor.
    float radius = _isForward ? _distanceBetweenAxles / std::sin(angle) : _distanceBetweenAxles / std::tan(angle);
    if (settings.Data().useHalfDelta)
        radius += 0.5f * _distanceBetweenWheels * (_isForward ? std::cos(angle) + 1 : 1.0f);
    radius = Clamp(radius * settings.radiusFixCoeff, 0.0f, settings.maxLength);

    // The arc is a quarter circle ending one radius ahead and one aside. The first handle leaves
    // along `dir`, the second lies beside the end, so the curve arrives moving sideways.
    const Vec3 end = dir * radius + side * radius;
    const Vec3 handleOut = ArcHandle * dir * radius;
    const Vec3 handleIn = end + ArcHandle * (dir * radius - end);
    const Vec3 straight = dir * settings.straightLength;
    // At 1 degree with a minAngle of 2 the blend is 0.5; from 2 degrees on it is 1 and only the
    // arc counts.
    const float blend = settings.minAngle == 0 ? 0 : std::min(std::abs(steerAngle) / settings.minAngle, 1.0f);
    return {Vec3(0), Slerp(0.49f * straight, handleOut, blend), Slerp(0.51f * straight, handleIn, blend),
            Slerp(straight, end, blend)};
}

float TrajectoryLine::SteeringShare(float steerAngle) const {
    const auto* vc = _vc.Get();
    const float maxAngle = vc ? vc->steering.GetMaxAngle() : 0;
    // The sign is dropped, so left and right look alike: 15 degrees either way of a maximum of 30
    // gives 0.5. Without a controller the share is 0.
    return maxAngle > 0 ? Clamp01(std::abs(steerAngle) / maxAngle) : 0;
}

float TrajectoryLine::DrawnLength(float steerAngle, float curveLength) const {
    const float length =
        MovementTrajectorySettings::Instance().Data().GetLength(_vehicleType, SteeringShare(steerAngle), _isForward);
    return std::min(length, curveLength);
}

float TrajectoryLine::Opacity(float steerAngle) const {
    return MovementTrajectorySettings::Instance().Data().GetAlpha(SteeringShare(steerAngle)) * _mainAlpha;
}

void TrajectoryLine::UpdateLine(float steerAngle) {
    const std::array<Vec3, 4> points = ControlPoints(steerAngle);
    const float total = BezierPath({points.begin(), points.end()}).Length();
    // The strip is built only as far as it is drawn, and the opacity goes per draw, so the material stays shared.
    meshCreator->SetPoints(FirstPart(points, DrawnLength(steerAngle, total), total));
    if (MeshRenderer* renderer = _meshRenderer.Get())
        renderer->Properties().SetColor("color", Color(1, 1, 1, Opacity(steerAngle)));
}

bool TrajectoryLine::IsVisible() const {
    const MeshRenderer* renderer = _meshRenderer.Get();
    return renderer && renderer->IsEnabled();
}

void TrajectoryLine::SetLineVisible(bool visible) {
    MeshRenderer* renderer = _meshRenderer.Get();
    // Repeating the current state must do nothing, or a call on each frame would restart the fade
    // from zero.
    if (!renderer || renderer->IsEnabled() == visible) return;
    renderer->SetEnabled(visible);
    // The running tween has to stop before the reset, because it would go on writing to
    // `_mainAlpha`.
    _mainAlphaTween.Kill();
    _mainAlpha = 0;
    if (visible) _mainAlphaTween = Tween(this, &_mainAlpha, 1.0f, FadeInTime).SetEase(Ease::InOutSine);
}

}  // namespace Game::MovementTrajectorySystem
