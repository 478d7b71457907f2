// One translucent strip on the ground that shows where the vehicle will go with its current steer angle: a cubic
// curve in the line's own space, starting at its origin and heading along +z (forward line) or -z (reverse line).
// It bends by the steer angle: the front axle's arc has radius wheelbase / sin(angle), the rear axle's
// wheelbase / tan(angle); below the settings' `minAngle` it blends towards a straight line. Its drawn length and
// opacity follow the steering's share of its maximum angle through the settings' curves; it fades in over 0.15 s
// when it appears and vanishes at once. Metres and degrees.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "vehicles/model/vehicle_type.h"

class MeshRenderer;
class PathStrip;

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::MovementTrajectorySystem {

class TrajectoryLine final : public Component {
public:
    static void Describe(Fields<TrajectoryLine>& fields);

    static constexpr float FadeInTime = 0.15f;  // s
    /// Puts a quarter circle's handles on a cubic.
    static constexpr float ArcHandle = 0.5528f;

    float lineWidth = 0.05f;  // m
    /// Builds the strip along the path.
    Ref<PathStrip> meshCreator;

    bool IsForward() const { return _isForward; }
    void SetIsForward(bool forward) { _isForward = forward; }

    /// Track and wheelbase in metres; the vehicle's kind is the VehicleInfo's above the controller. Leaves the line
    /// invisible.
    void Initialize(Draxel::VehiclePhysics::VehicleController& controller, float track, float wheelbase);
    /// Rebuilds the strip for a steer angle, degrees, positive to the right.
    void UpdateLine(float steerAngle);
    void SetLineVisible(bool visible);
    bool IsVisible() const;

    /// The curve's four points for a steer angle, in the line's space.
    std::array<Vec3, 4> ControlPoints(float steerAngle) const;
    /// What is drawn for a steer angle, m: the length from the settings, no longer than the whole curve.
    float DrawnLength(float steerAngle, float curveLength) const;
    float Opacity(float steerAngle) const;

private:
    float SteeringShare(float steerAngle) const;

    Ref<Draxel::VehiclePhysics::VehicleController> _vc;
    VehicleType _vehicleType = VehicleType::None;
    Ref<MeshRenderer> _meshRenderer;
    float _distanceBetweenWheels = 0;
    float _distanceBetweenAxles = 0;
    float _mainAlpha = 0;
    TweenHandle _mainAlphaTween;
    bool _isForward = true;
};

}  // namespace Game::MovementTrajectorySystem
