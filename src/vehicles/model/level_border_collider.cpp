/*
 * Registers the wall marker, which adds no content fields of its own.
 */
#include "vehicles/model/level_border_collider.h"

#include "engine/content/fields.h"

namespace Game::Props {

void LevelBorderCollider::Describe(Fields<LevelBorderCollider>& fields) {
    fields.Inherit<Component>();
}

}  // namespace Game::Props
