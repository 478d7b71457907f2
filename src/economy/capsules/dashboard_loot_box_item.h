// A capsule's dashboard decoration: its model stands in the capsule, and giving it opens (owns) its shop item;
// showing the giving equips it in the first category of the catalogue that lists it, unless it is equipped already.
// A decoration the catalogue no longer lists is still given, and neither equipped nor pictured.
#pragma once

#include "cockpit/decor/dashboard_decor_types.h"
#include "economy/capsules/loot_box_item.h"

namespace ShopSystem {
class DashboardDecorationShopItem;
}

namespace LootBoxSystem {

class DashboardLootBoxItem final : public BaseLootBoxItem {
public:
    static void Describe(Fields<DashboardLootBoxItem>& fields);

    LootBoxItemType Type() const override { return LootBoxItemType::Dashboard; }
    /// Set, and not owned yet.
    bool CheckAvailable() const override;
    void GiveItem(ShopSystem::OpenItemMethodType method) override;
    void ShowCollect(Callback callback) override;

    ShopSystem::DashboardDecorationShopItem* ShopItem() const { return shopItem.Get(); }
    DashboardDecorSystem::DashboardDecorCategory ItemCategory() const { return _itemCategory; }

    Ref<SceneObject> itemRoot;
    Ref<ShopSystem::DashboardDecorationShopItem> shopItem;

protected:
    void OnCreate() override;

private:
    /// The decoration's model under `itemRoot`, kept still.
    void SpawnItem();

    DashboardDecorSystem::DashboardDecorCategory _itemCategory = DashboardDecorSystem::DashboardDecorCategory::None;
};

}  // namespace LootBoxSystem
