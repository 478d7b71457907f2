// The vehicle controller's handle on one wheel controller: it writes motor torque, brake torque and steer angle,
// and switches the wheel between its ground scan and a single ray. Torques in N·m, angles in degrees.
#pragma once

#include "engine/core/ref.h"

template <class T>
class Fields;
class SceneObject;

namespace Draxel::VehiclePhysics {

class VehicleController;
class WheelController;

class Wheel {
public:
    static void Describe(Fields<Wheel>& fields);

    Ref<Draxel::VehiclePhysics::WheelController> wheelController;

    Draxel::VehiclePhysics::WheelController* GetWheelController() const { return wheelController.Get(); }
    float MotorTorque() const;
    void SetMotorTorque(float torque);
    float SteerAngle() const;
    void SetSteerAngle(float degrees);
    float BrakeTorque() const;
    bool IsGrounded() const;
    SceneObject* ControllerTransform() const;
    /// The spring's current length, m.
    float SpringTravel() const;

    /// A share of the brakes' maximum torque, added to what the wheel already has.
    void SetBrakeIntensity(float percent);
    void AddBrakeTorque(float torque);
    void ResetBrakes(float value);
    /// Single-ray ground contact, for parked vehicles.
    void Suspend();
    /// The full ground scan again.
    void Activate();
    void Initialize(VehicleController& vc) { _vc = &vc; }

private:
    VehicleController* _vc = nullptr;
};

}  // namespace Draxel::VehiclePhysics
