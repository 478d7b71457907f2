// Marks the walls that bound a level: they hold a vehicle in without counting as a crash. It has no fields and does
// nothing itself.
#pragma once

#include "engine/scene/component.h"

namespace Game::Props {

class LevelBorderCollider final : public Component {
public:
    static void Describe(Fields<LevelBorderCollider>& fields);
};

}  // namespace Game::Props
