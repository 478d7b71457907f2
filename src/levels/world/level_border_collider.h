// Marks the colliders that bound a level, so that code and tools can tell them from the rest of the scene. It has
// no fields and does nothing.
#pragma once

#include "engine/scene/component.h"

namespace Game::Props {

class LevelBorderCollider final : public Component {
public:
    static void Describe(Fields<LevelBorderCollider>& fields) { fields.Inherit<Component>(); }
};

}  // namespace Game::Props
