// The registry of loot item templates, by the id of the item on each template's root: remote records name rewards by
// these ids. content/settings/loot_box_item_storage.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/kit/asset_singleton.h"

class Template;

namespace Core::Storage {

class LootBoxItemStorage final : public AssetSingleton<LootBoxItemStorage> {
public:
    static void Describe(Fields<LootBoxItemStorage>& fields);

    /// The first template whose item has this id, or none.
    Template* GetTemplate(int32_t id) const;

    std::vector<Ref<Template>> _templates;
};

}  // namespace Core::Storage
