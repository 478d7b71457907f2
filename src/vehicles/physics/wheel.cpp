/*
 * Passes torque, steering and contact calls straight to the wheel controller and turns brake
 * requests into torque within the vehicle's brake maximum. Initialize must have set the vehicle
 * before a brake request arrives.
 */
#include "vehicles/physics/wheel.h"

#include "engine/content/fields.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"

namespace Draxel::VehiclePhysics {

void Wheel::Describe(Fields<Wheel>& fields) {
    fields.Required("wheelController", &Wheel::wheelController);
}

float Wheel::MotorTorque() const {
    return wheelController->MotorTorque();
}

void Wheel::SetMotorTorque(float torque) {
    wheelController->SetMotorTorque(torque);
}

float Wheel::SteerAngle() const {
    return wheelController->SteerAngle();
}

void Wheel::SetSteerAngle(float degrees) {
    wheelController->SetSteerAngle(degrees);
}

float Wheel::BrakeTorque() const {
    return wheelController->BrakeTorque();
}

bool Wheel::IsGrounded() const {
    return wheelController->IsGrounded();
}

SceneObject* Wheel::ControllerTransform() const {
    return &wheelController->Host();
}

float Wheel::SpringTravel() const {
    // SpringCompression() is 1 at full extension, so 0.75 times a 0.3 m spring gives 0.225 m.
    return wheelController->SpringCompression() * wheelController->SpringLength();
}

void Wheel::SetBrakeIntensity(float percent) {
    AddBrakeTorque(std::abs(std::min(std::abs(percent), 1.0f) * _vc->brakes.maxTorque));
}

void Wheel::AddBrakeTorque(float torque) {
    WheelController& controller = *wheelController;
    // Requests add up to the cap: 800 held plus 300 asked, with a maximum of 1000, stores 1000. A
    // negative request adds nothing but still marks the brakes active.
    controller.SetBrakeTorque(Clamp(controller.BrakeTorque() + std::max(torque, 0.0f), 0, _vc->brakes.maxTorque));
    _vc->brakes.SetActive(true);
}

void Wheel::ResetBrakes(float value) {
    // Replaces the stored torque instead of adding to it.
    wheelController->SetBrakeTorque(std::abs(value));
}

void Wheel::Suspend() {
    wheelController->SetSingleRay(true);
}

void Wheel::Activate() {
    wheelController->SetSingleRay(false);
}

}  // namespace Draxel::VehiclePhysics
