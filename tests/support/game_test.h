// The fixture for the game's tests: a world with every type of the game registered.
#pragma once

#include "app/setup/game_types.h"
#include "support/world_test.h"

class GameTest : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
};
