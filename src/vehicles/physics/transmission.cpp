/*
 * Picks the gear and carries engine torque to the axles. Each step AutomaticShift runs first, then
 * TransmitTorque applies the ratio without a sign, and TorqueSplit adds the direction and shares
 * it out. Gears count from neutral, so a gear's place in `_gears` is the gear plus the number of
 * reverse gears.
 */
#include "vehicles/physics/transmission.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

void Transmission::Describe(Fields<Transmission>& fields) {
    fields.Optional("forwardGears", &Transmission::forwardGears);
    fields.Optional("reverseGears", &Transmission::reverseGears);
}

int Transmission::ClampGear(int gear) const {
    return Clamp(gear, -static_cast<int>(reverseGears.size()), ForwardGearCount());
}

int Transmission::Gear() const {
    // Clamped on reading too, since the gear lists can change after SetGear.
    return ClampGear(_gear);
}

void Transmission::SetGear(int gear) {
    _gear = ClampGear(gear);
}

int Transmission::ForwardGearCount() const {
    // The default table has 9 entries: less 1 reverse and neutral, 7 remain. Before Initialize it
    // is empty and this gives 0.
    return std::max(0, static_cast<int>(_gears.size()) - static_cast<int>(reverseGears.size()) - 1);
}

float Transmission::GearRatio() const {
    // With the defaults gear -1 reads index 0 (-5), neutral index 1 (0) and first index 2 (8).
    const int index = Gear() + static_cast<int>(reverseGears.size());
    return index >= 0 && index < static_cast<int>(_gears.size()) ? _gears[index] : 0;
}

void Transmission::Initialize(VehicleController& vc) {
    _vc = &vc;
    ReconstructGearList();
}

void Transmission::ReconstructGearList() {
    std::reverse(reverseGears.begin(), reverseGears.end());
    _gears = reverseGears;
    _gears.push_back(0);
    _gears.insert(_gears.end(), forwardGears.begin(), forwardGears.end());
}

void Transmission::AutomaticShift() {
    const float v = _vc->Input().Vertical();
    const float s = _vc->ForwardVelocity();
    const int gear = Gear();
    if (gear == 0) {
        if (v > 0 && s >= -1) {
            SetGear(1);
        } else if (v < 0 && s <= 1) {
            SetGear(-1);
        }
    } else if (gear > 0) {
        // Holding reverse at 10 m/s keeps the forward gear, without drive, until the speed is down
        // to 0.2 m/s.
        if (s <= 0.2f) {
            if (v < -0.05f) {
                SetGear(-1);
            } else if (v == 0) {
                SetGear(0);
            }
        }
    } else if (std::abs(s) < 1) {
        if (v > 0) {
            SetGear(1);
        } else if (v == 0) {
            SetGear(0);
        }
    }
}

void Transmission::TorqueSplit(float torque) {
    const float v = _vc->Input().Vertical();
    const int gear = Gear();
    // Input against the gear drives nothing; slowing down is left to the brakes.
    if ((gear < 0 && v > 0) || (gear >= 0 && v < 0) || gear == 0) torque = 0;
    torque *= gear >= 0 ? 1.0f : -1.0f;

    float sum = 0;
    for (const Axle& axle : _vc->axles) sum += axle.PowerCoefficient();
    for (Axle& axle : _vc->axles) {
        // Power coefficients 1 and 3 split 400 N·m into 100 and 300.
        axle.SetBias(sum > 0 ? axle.PowerCoefficient() / sum : 0);
        if (axle.IsPowered()) axle.TorqueSplit(torque * axle.Bias());
    }
}

float Transmission::TransmitTorque(float inputTorque) const {
    const float ratio = GearRatio();
    return ratio != 0 ? std::abs(inputTorque * ratio) : 0;
}

}  // namespace Draxel::VehiclePhysics
