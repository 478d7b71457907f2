// The catalogue of cockpit decorations: for each category, how many may be equipped at once and which decorations
// it offers, in display order, each with the shop item that says whether the player owns it and the price that
// opens it. Designers fill it; the remote record `dashboardDecorCollectionJson` may rebuild it at boot, by item and
// price ids, for the run. Every look-up takes the first entry of a category.
// content/settings/dashboard_decor_collection.
//
// A category allows an equip only with a maximum above 0: a remote maximum of 0 or below refuses every equip in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cockpit/decor/dashboard_decor_types.h"
#include "foundation/kit/asset_singleton.h"

namespace ShopSystem {
class CostValue;
class ShopItemBase;
}  // namespace ShopSystem

namespace DashboardDecorSystem {

struct DashboardDecorationInfo {
    static void Describe(Fields<DashboardDecorationInfo>& fields);
    DashboardDecorationType type = DashboardDecorationType::None;
    Ref<ShopSystem::ShopItemBase> shopItem;
    Ref<ShopSystem::CostValue> costValue;
};

class DashboardDecorCollection final : public AssetSingleton<DashboardDecorCollection> {
public:
    struct DashboardDecorationCategoryInfo {
        static void Describe(Fields<DashboardDecorationCategoryInfo>& fields);
        DashboardDecorCategory category = DashboardDecorCategory::None;
        int maxEquipped = 1;
        std::vector<DashboardDecorationInfo> decorations;
    };

    static void Describe(Fields<DashboardDecorCollection>& fields);

    std::vector<DashboardDecorationCategoryInfo> categoryInfos;
    std::string dataJson;  // an authoring copy of the catalogue in its remote form

    /// The first decoration of the type, searching the categories in order.
    bool TryGetInfo(DashboardDecorationType type, DashboardDecorationInfo& info) const;
    std::vector<DashboardDecorCategory> GetCategoriesOfDecoration(DashboardDecorationType type) const;
    /// 0 when no entry has the category.
    int GetMaxEquipAmount(DashboardDecorCategory category) const;
    /// The live list; empty for a category without an entry.
    const std::vector<DashboardDecorationInfo>& GetInfosInCategory(DashboardDecorCategory category) const;
    bool IsCategoryContainType(DashboardDecorCategory category, DashboardDecorationType type) const;
    /// Some decoration of the category's first entry is priced in a currency, not owned, and affordable.
    bool CanPurchaseAnyInCategory(DashboardDecorCategory category) const;
    bool CanPurchaseAnyDecoration() const;
    /// Asks the shop about every level-priced decoration, which opens those whose level has been reached.
    void CheckLevelCompletedDecoration() const;
    /// {"serializableCategoryInfos": [{"category": 1, "maxEquipped": 1, "decorations": [{"type": 3, "shopItemId":
    /// 400, "costValueId": 40}]}]}: the catalogue rebuilt in that order; a decoration whose item or price id the
    /// shop does not hold is dropped, and a category without `maxEquipped` allows none. A blank or unreadable text,
    /// or one without the list, changes nothing.
    void DeserializeData(std::string_view json);
    /// The catalogue in the form `DeserializeData` reads.
    std::string SerializeData() const;

private:
    const DashboardDecorationCategoryInfo* FindCategory(DashboardDecorCategory category) const;
};

}  // namespace DashboardDecorSystem
