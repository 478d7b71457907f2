// A pair of wheels: how much it steers, its anti-roll bar, and its share of the drive torque. The vehicle controller
// steps the anti-roll bar every physics step while active.
#pragma once

#include "vehicles/physics/wheel.h"

namespace Draxel::VehiclePhysics {

class Axle {
public:
    static void Describe(Fields<Axle>& fields);

    struct Geometry {
        static void Describe(Fields<Geometry>& fields);

        float steerCoefficient = 0;  // 1 steers fully, 0 not at all, negative counter-steers
        float antiRollBarForce = 0;  // N per metre of travel difference between the two wheels
    };

    Wheel leftWheel;
    Wheel rightWheel;
    float bias = 0;  // share of the drive torque, 0 to 1
    Geometry geometry;

    float Bias() const { return bias; }
    void SetBias(float value);
    /// 0 on a trailer, 1 otherwise.
    float PowerCoefficient() const;
    bool IsPowered() const { return PowerCoefficient() > 0; }

    void Initialize(VehicleController& vc);
    void Update();
    void TorqueSplit(float torque);

private:
    VehicleController* _vc = nullptr;
};

}  // namespace Draxel::VehiclePhysics
