// Small helpers of the vehicle physics: the input dead zone that the brakes read as "no input".
#pragma once

namespace Draxel::VehiclePhysics {

struct Utility {
    /// Inputs closer to 0 than this count as released.
    static constexpr float Deadzone = 0.025f;

    static constexpr bool IsDeadzoneZero(float value) { return -Deadzone < value && value < Deadzone; }
};

}  // namespace Draxel::VehiclePhysics
