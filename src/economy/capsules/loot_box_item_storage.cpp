/*
 * Resolves a loot item id to its template by a linear search through the designer's list.
 */
#include "economy/capsules/loot_box_item_storage.h"

#include "economy/capsules/loot_box_item.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"

namespace Core::Storage {

void LootBoxItemStorage::Describe(Fields<LootBoxItemStorage>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("_templates", &LootBoxItemStorage::_templates);
}

Template* LootBoxItemStorage::GetTemplate(int32_t id) const {
    for (const Ref<Template>& item : _templates) {
        // Empty references and templates without a loot item are skipped; if two items share an
        // id, the later one is never reached.
        const LootBoxSystem::BaseLootBoxItem* loot = LootBoxSystem::LootItemOf(item.Get());
        if (loot && loot->Id() == id) return item.Get();
    }
    return nullptr;
}

}  // namespace Core::Storage
