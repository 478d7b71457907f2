/*
 * Links two wheels to one vehicle controller, shares drive torque between them and counters body
 * roll. Initialize has to come before Update, which uses the stored controller without a check.
 * Each Update compares the spring travel of both wheels and applies two opposite forces to the
 * body through the controller.
 */
#include "vehicles/physics/axle.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

void Axle::Geometry::Describe(Fields<Geometry>& fields) {
    fields.Optional("steerCoefficient", &Geometry::steerCoefficient);
    fields.Optional("antiRollBarForce", &Geometry::antiRollBarForce);
}

void Axle::Describe(Fields<Axle>& fields) {
    fields.Required("leftWheel", &Axle::leftWheel);
    fields.Required("rightWheel", &Axle::rightWheel);
    fields.Optional("bias", &Axle::bias);
    fields.Optional("geometry", &Axle::geometry);
}

void Axle::SetBias(float value) {
    bias = Clamp01(value);
}

float Axle::PowerCoefficient() const {
    // Without a controller yet, the axle counts as powered and gives 1.
    return _vc && _vc->trailer.IsTrailer() ? 0.0f : 1.0f;
}

void Axle::Initialize(VehicleController& vc) {
    _vc = &vc;
    leftWheel.Initialize(vc);
    rightWheel.Initialize(vc);
}

void Axle::Update() {
    // The bar works on the difference between two loaded springs, so it rests as soon as one wheel
    // is off the ground.
    if (geometry.antiRollBarForce == 0 || !leftWheel.IsGrounded() || !rightWheel.IsGrounded()) return;
    // Travels of 0.10 and 0.06 m at 10000 N per metre give 400 N: the left point is pushed against
    // its up axis, the right one along its own. A negative difference swaps the directions.
    const float force = (leftWheel.SpringTravel() - rightWheel.SpringTravel()) * geometry.antiRollBarForce;
    const SceneObject& left = *leftWheel.ControllerTransform();
    const SceneObject& right = *rightWheel.ControllerTransform();
    _vc->AddForceAtPoint(-force * left.Up(), left.Position());
    _vc->AddForceAtPoint(force * right.Up(), right.Position());
}

void Axle::TorqueSplit(float torque) {
    leftWheel.SetMotorTorque(torque * 0.5f);
    rightWheel.SetMotorTorque(torque * 0.5f);
}

}  // namespace Draxel::VehiclePhysics
