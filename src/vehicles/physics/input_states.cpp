/*
 * Stores steering and throttle input clamped to -1 to 1 and hands out 0 while the vehicle is
 * inactive or has no controller.
 */
#include "vehicles/physics/input_states.h"

#include "engine/core/math.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

float InputStates::Horizontal() const {
    return _vc && _vc->Active() ? _horizontal : 0;
}

void InputStates::SetHorizontal(float value) {
    _horizontal = Clamp(value, -1, 1);
}

float InputStates::Vertical() const {
    // The stored value is kept while inactive and counts again on activation.
    return _vc && _vc->Active() ? _vertical : 0;
}

void InputStates::SetVertical(float value) {
    _vertical = Clamp(value, -1, 1);
}

}  // namespace Draxel::VehiclePhysics
