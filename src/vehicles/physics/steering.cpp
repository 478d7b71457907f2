/*
 * Turns the driver's horizontal input into wheel angles on each physics step of an active vehicle.
 * Initialize must come first, because the other methods reach the vehicle through `_vc`. Steer
 * moves the kept angle a limited amount towards its target, and AdjustGeometry then straightens
 * the wheel mounts.
 */
#include "vehicles/physics/steering.h"

#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

void Steering::Describe(Fields<Steering>& fields) {
    fields.Optional("lowSpeedAngle", &Steering::lowSpeedAngle);
    fields.Optional("highSpeedAngle", &Steering::highSpeedAngle);
    fields.Optional("crossoverSpeed", &Steering::crossoverSpeed);
}

void Steering::Initialize(VehicleController& vc) {
    _vc = &vc;
    const Draxel::VehiclePhysics::SteeringData& data = GlobalVehicleSettings::Instance().GetSteeringData();
    _steeringPower = data.curve;
    _degreesPerSecondLimit = data.speed;
}

// With the defaults, 17.5 m/s gives a share of 0.5 and so 22 degrees. Reversing narrows the angle
// just as driving forward does.
float Steering::GetMaxAngle() const {
    const float share = Clamp01(std::abs(_vc->ForwardVelocity()) / crossoverSpeed);
    return std::abs(lowSpeedAngle + (highSpeedAngle - lowSpeedAngle) * share);
}

void Steering::Steer() {
    const float horizontal = _vc->Input().Horizontal();
    // The curve sees only the size of the input and the sign is put back after it, so left and
    // right steer alike.
    _targetAngle = GetMaxAngle() * _steeringPower.Evaluate(std::abs(horizontal)) * Sign(horizontal);
    _angle = MoveTowards(_angle, _targetAngle, _degreesPerSecondLimit * FrameTime::FixedDeltaTime);
    for (Axle& axle : _vc->axles) {
        // The coefficient scales the already limited angle: 0 keeps an axle straight, a negative
        // one turns it the other way.
        axle.leftWheel.SetSteerAngle(_angle * axle.geometry.steerCoefficient);
        axle.rightWheel.SetSteerAngle(_angle * axle.geometry.steerCoefficient);
    }
}

void Steering::AdjustGeometry() {
    for (Axle& axle : _vc->axles) {
        for (Wheel* wheel : {&axle.leftWheel, &axle.rightWheel}) {
            SceneObject& mount = *wheel->ControllerTransform();
            const Vec3 euler = mount.LocalEulerAngles();
            // Written only when really off: moving the mount moves the rim collider on it, which wakes the body.
            if (std::abs(DeltaAngle(0, euler.x)) > 0.01f || std::abs(DeltaAngle(0, euler.y)) > 0.01f)
                mount.SetLocalEulerAngles({0, 0, euler.z});
        }
    }
}

}  // namespace Draxel::VehiclePhysics
