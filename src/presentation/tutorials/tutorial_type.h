// The tutorials there are, one per lesson of the dashboard; designer data and the remote records name them by their
// number.
#pragma once

#include "engine/content/named_enum.h"

namespace TutorialSystem {

NAMED_ENUM(TutorialType, None = 0, Driving = 1, Steering = 2, Shifting = 3, Joystick = 4, CraneJoystick = 5,
           CraneButton = 6, CraneDashboard = 7, ForkliftUp = 8, ForkliftDown = 9, ForkliftDashboard = 10, Stop = 11);

}  // namespace TutorialSystem
