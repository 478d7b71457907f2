// The steering: the angle narrows from its low-speed to its high-speed value as the speed rises to the crossover
// speed (the driver mode sets that to its top speed), follows |horizontal input| along the global curve, and turns
// at a limited rate. Angles in degrees, positive to the right.
#pragma once

#include "engine/tween/curve.h"

namespace Draxel::VehiclePhysics {

class VehicleController;

class Steering {
public:
    static void Describe(Fields<Steering>& fields);

    float lowSpeedAngle = 30;   // degrees, at standstill
    float highSpeedAngle = 14;  // degrees, at the crossover speed and above
    float crossoverSpeed = 35;  // m/s

    float Angle() const { return _angle; }
    float TargetAngle() const { return _targetAngle; }
    float GetMaxAngle() const;

    void Initialize(VehicleController& vc);
    void Steer();
    /// Takes any pitch or yaw a designer left on the wheels off them.
    void AdjustGeometry();

private:
    VehicleController* _vc = nullptr;
    Curve _steeringPower = Curve::Linear();
    float _degreesPerSecondLimit = 180;
    float _angle = 0;
    float _targetAngle = 0;
};

}  // namespace Draxel::VehiclePhysics
