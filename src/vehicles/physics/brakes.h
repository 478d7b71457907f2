// The brakes: every physics step they first clear every wheel's brake torque, then hold a vehicle at rest at full
// torque, and brake along the global stop curve when the input opposes the gear or the direction of travel, is
// released, or the vehicle is above its speed limit. Torques in N·m.
#pragma once

#include "engine/tween/curve.h"

namespace Draxel::VehiclePhysics {

class VehicleController;

class Brakes {
public:
    static void Describe(Fields<Brakes>& fields);

    float maxTorque = 5000;  // N·m per wheel

    /// Some brake torque was added this step.
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    void Initialize(VehicleController& vc);
    void Update();
    /// Braking has run its whole stop curve: held at rest, each update now gives the same torques.
    bool IsSettled() const { return _stopTimer >= _stopDuration; }

private:
    void BrakeWithIntensity();

    VehicleController* _vc = nullptr;
    Curve _stopCurve = Curve::Linear();
    float _stopDuration = 1;  // s
    float _stopTimer = 0;     // s
    bool _active = false;
};

}  // namespace Draxel::VehiclePhysics
