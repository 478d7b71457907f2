// The states a crane work mode and its footprint go through. The footprint under the hook says whether the action
// button would act now: Neutral over nothing to act on, Correct when a press would take or drop, Incorrect over a
// zone that refuses the load. A crane reports which press it is ready for as its prepared state, which the crane
// button's tutorial reads.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::CraneSystem {

NAMED_ENUM(ProjectorState, None = 0, Neutral = 1, Correct = 2, Incorrect = 3);

NAMED_ENUM(CraneControllerState, None = 0, Initialize = 1, Movement = 2, TransferCargo = 3, TakeCargo = 4,
           DropCargo = 5, Finish = 6, AutoMoving = 7);

}  // namespace Game::CraneSystem

namespace Game::Vehicle {

/// WithCargo while an empty hook stands over something it can take, Empty while a loaded hook stands over a place
/// where it can drop.
NAMED_ENUM(PreparedCraneState, None = 0, Empty = 1, WithCargo = 2);

}  // namespace Game::Vehicle
