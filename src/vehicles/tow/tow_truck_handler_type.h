// The tow truck's job, which its step chooses and its work mode keeps: lift a car onto the jaw frame, or set the
// carried car down on a marked spot.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::Vehicle {

NAMED_ENUM(TowTruckHandlerType, None = 0, LoadCar = 1, UnloadCar = 2);

}  // namespace Game::Vehicle
