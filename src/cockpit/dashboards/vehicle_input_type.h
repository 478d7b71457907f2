// What kind of input a dashboard sends its work mode: the drive dashboard steers and drives, the crane and
// joystick dashboards move a joystick. Nothing branches on it yet; it names a dashboard's kind.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::Input {

NAMED_ENUM(VehicleInputType, None = 0, SteeringInput = 1, JoystickInput = 2, DoubleJoystick = 3);

}  // namespace Game::Input
