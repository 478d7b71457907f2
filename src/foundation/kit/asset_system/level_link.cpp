/*
 * Binds the level id to an optional content field named "id".
 */
#include "foundation/kit/asset_system/level_link.h"

#include "engine/content/fields.h"

namespace Bralkit::AssetSystem {

void LevelLink::Describe(Fields<LevelLink>& fields) {
    fields.Optional("id", &LevelLink::id);
}

}  // namespace Bralkit::AssetSystem
