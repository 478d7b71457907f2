/*
 * Answers look-ups over the decoration catalogue, asks the shop which entries can be bought or
 * opened, and turns the catalogue to and from its remote form. Look-ups by category stop at the
 * first entry that has it, while searches by type and the checks over the whole catalogue can go
 * through all entries. The remote form holds plain numbers, and its ids are resolved against the
 * shop while it is read, so the shop must hold its items and prices by then.
 */
#include "economy/decor/dashboard_decor_collection.h"

#include <optional>

#include "economy/remote_text.h"
#include "economy/shop/shop_manager.h"
#include "engine/content/fields.h"
#include "engine/storage/json.h"

namespace DashboardDecorSystem {
namespace {

using ShopSystem::CostType;
using ShopSystem::ShopManager;

// One decoration in remote form: the type and both shop references as plain numbers. A field left
// out stays 0.
struct SerializableDecorationInfo {
    static void Describe(Fields<SerializableDecorationInfo>& fields) {
        fields.Optional("type", &SerializableDecorationInfo::type);
        fields.Optional("shopItemId", &SerializableDecorationInfo::shopItemId);
        fields.Optional("costValueId", &SerializableDecorationInfo::costValueId);
    }
    int type = 0;
    int shopItemId = 0;
    int costValueId = 0;
};

struct SerializableCategoryInfo {
    static void Describe(Fields<SerializableCategoryInfo>& fields) {
        fields.Optional("category", &SerializableCategoryInfo::category);
        fields.Optional("maxEquipped", &SerializableCategoryInfo::maxEquipped);
        fields.Optional("decorations", &SerializableCategoryInfo::decorations);
    }
    int category = 0;
    int maxEquipped = 0;
    std::vector<SerializableDecorationInfo> decorations;
};

struct CollectionData {
    static void Describe(Fields<CollectionData>& fields) {
        fields.Optional("serializableCategoryInfos", &CollectionData::serializableCategoryInfos);
    }
    // Optional so that a record without the list can be told from one with an empty list: the
    // first changes nothing, the second empties the catalogue.
    std::optional<std::vector<SerializableCategoryInfo>> serializableCategoryInfos;
};

// Gives `GetInfosInCategory` something to return by reference for a missing category. The list is
// static because a local one would leave the caller with a dangling reference.
const std::vector<DashboardDecorationInfo>& NoDecorations() {
    static const std::vector<DashboardDecorationInfo> none;
    return none;
}

bool CanPurchaseAny(const DashboardDecorCollection::DashboardDecorationCategoryInfo& entry) {
    ShopManager& shop = ShopManager::Instance();
    for (const DashboardDecorationInfo& info : entry.decorations) {
        // Currency prices alone are asked about: asking the shop about a level price can open the
        // item, which a mere query must not do. Entries without an item or a price are passed
        // over.
        if (!info.costValue || !info.shopItem || info.costValue->CostType() != CostType::Currency) continue;
        if (!info.shopItem->IsOpen() && shop.CanPurchase(info.costValue.Get(), *info.shopItem)) return true;
    }
    return false;
}

}  // namespace

void DashboardDecorationInfo::Describe(Fields<DashboardDecorationInfo>& fields) {
    fields.Optional("type", &DashboardDecorationInfo::type);
    fields.Optional("shopItem", &DashboardDecorationInfo::shopItem);
    fields.Optional("costValue", &DashboardDecorationInfo::costValue);
}

void DashboardDecorCollection::DashboardDecorationCategoryInfo::Describe(
    Fields<DashboardDecorationCategoryInfo>& fields) {
    fields.Optional("category", &DashboardDecorationCategoryInfo::category);
    fields.Optional("maxEquipped", &DashboardDecorationCategoryInfo::maxEquipped);
    fields.Optional("decorations", &DashboardDecorationCategoryInfo::decorations);
}

void DashboardDecorCollection::Describe(Fields<DashboardDecorCollection>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("categoryInfos", &DashboardDecorCollection::categoryInfos);
    fields.Optional("dataJson", &DashboardDecorCollection::dataJson);
}

const DashboardDecorCollection::DashboardDecorationCategoryInfo* DashboardDecorCollection::FindCategory(
    DashboardDecorCategory category) const {
    for (const DashboardDecorationCategoryInfo& entry : categoryInfos) {
        if (entry.category == category) return &entry;
    }
    return nullptr;
}

// `info` receives a copy, and is left untouched when no entry has the type.
bool DashboardDecorCollection::TryGetInfo(DashboardDecorationType type, DashboardDecorationInfo& info) const {
    for (const DashboardDecorationCategoryInfo& entry : categoryInfos) {
        for (const DashboardDecorationInfo& decoration : entry.decorations) {
            if (decoration.type != type) continue;
            info = decoration;
            return true;
        }
    }
    return false;
}

std::vector<DashboardDecorCategory> DashboardDecorCollection::GetCategoriesOfDecoration(
    DashboardDecorationType type) const {
    std::vector<DashboardDecorCategory> categories;
    for (const DashboardDecorationCategoryInfo& entry : categoryInfos) {
        for (const DashboardDecorationInfo& decoration : entry.decorations) {
            if (decoration.type != type) continue;
            categories.push_back(entry.category);
            // One hit settles this entry, so a type listed twice in it adds the category once; two
            // entries of the same category would still add it twice.
            break;
        }
    }
    return categories;
}

int DashboardDecorCollection::GetMaxEquipAmount(DashboardDecorCategory category) const {
    const DashboardDecorationCategoryInfo* entry = FindCategory(category);
    return entry ? entry->maxEquipped : 0;
}

const std::vector<DashboardDecorationInfo>& DashboardDecorCollection::GetInfosInCategory(
    DashboardDecorCategory category) const {
    const DashboardDecorationCategoryInfo* entry = FindCategory(category);
    return entry ? entry->decorations : NoDecorations();
}

bool DashboardDecorCollection::IsCategoryContainType(DashboardDecorCategory category,
                                                     DashboardDecorationType type) const {
    // Looks in the category's first entry alone, so a type that sits in a later entry of the same
    // category is not found here, although `TryGetInfo` finds it.
    for (const DashboardDecorationInfo& decoration : GetInfosInCategory(category)) {
        if (decoration.type == type) return true;
    }
    return false;
}

bool DashboardDecorCollection::CanPurchaseAnyInCategory(DashboardDecorCategory category) const {
    const DashboardDecorationCategoryInfo* entry = FindCategory(category);
    return entry && CanPurchaseAny(*entry);
}

bool DashboardDecorCollection::CanPurchaseAnyDecoration() const {
    for (const DashboardDecorationCategoryInfo& entry : categoryInfos) {
        if (CanPurchaseAny(entry)) return true;
    }
    return false;
}

void DashboardDecorCollection::CheckLevelCompletedDecoration() const {
    ShopManager& shop = ShopManager::Instance();
    for (const DashboardDecorationCategoryInfo& entry : categoryInfos) {
        for (const DashboardDecorationInfo& info : entry.decorations) {
            if (!info.costValue || !info.shopItem || info.costValue->CostType() != CostType::LevelCompleted) continue;
            // The level shop opens a reached item as it answers.
            shop.CanPurchase(info.costValue.Get(), *info.shopItem);
        }
    }
}

void DashboardDecorCollection::DeserializeData(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    CollectionData record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::General) || !record.serializableCategoryInfos) return;
    const ShopManager& shop = ShopManager::Instance();
    // The new catalogue is built aside and moved in at the end, so the live one is never half
    // filled while the shop is being asked.
    std::vector<DashboardDecorationCategoryInfo> catalogue;
    for (const SerializableCategoryInfo& category : *record.serializableCategoryInfos) {
        // The entry is added before its decorations are resolved, so a category whose decorations
        // are all dropped stays as an empty one, and hides a later entry of the same category from
        // look-ups.
        DashboardDecorationCategoryInfo& entry = catalogue.emplace_back();
        entry.category = static_cast<DashboardDecorCategory>(category.category);
        entry.maxEquipped = category.maxEquipped;
        for (const SerializableDecorationInfo& decoration : category.decorations) {
            ShopSystem::ShopItemBase* item = shop.TryGetShopItem(decoration.shopItemId);
            ShopSystem::CostValue* cost = shop.TryGetCostValue(decoration.costValueId);
            // If the shop holds items 400 and 401 but only price 40, the pairs 400/40, 401/99 and
            // 402/40 leave just the first.
            if (!item || !cost) continue;
            entry.decorations.push_back({static_cast<DashboardDecorationType>(decoration.type), item, cost});
        }
    }
    // Replaces the whole vector, so list references from `GetInfosInCategory` and entry pointers
    // taken earlier are no longer valid.
    categoryInfos = std::move(catalogue);
}

std::string DashboardDecorCollection::SerializeData() const {
    CollectionData record;
    // The list is created even for an empty catalogue, so that reading the text back empties the
    // catalogue instead of changing nothing.
    record.serializableCategoryInfos.emplace();
    for (const DashboardDecorationCategoryInfo& entry : categoryInfos) {
        SerializableCategoryInfo& category = record.serializableCategoryInfos->emplace_back();
        category.category = static_cast<int>(entry.category);
        category.maxEquipped = entry.maxEquipped;
        for (const DashboardDecorationInfo& info : entry.decorations) {
            // A missing item or price is written as id 0; reading that back drops the decoration
            // unless the shop holds something under 0.
            category.decorations.push_back({static_cast<int>(info.type), info.shopItem ? info.shopItem->Id() : 0,
                                            info.costValue ? info.costValue->Id() : 0});
        }
    }
    return Json::Write(WriteRecord(record, DataForm::General));
}

}  // namespace DashboardDecorSystem
