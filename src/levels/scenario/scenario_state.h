#pragma once

#include "engine/content/named_enum.h"

namespace Game::Scenario {

/// How far a level's scenario has got. FinishScenario and Fail are final.
NAMED_ENUM(ScenarioState, None = 0, StartHandler = 1, FinishHandler = 2, FinishScenario = 3, Fail = 4);

}  // namespace Game::Scenario
