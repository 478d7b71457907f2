/*
 * Makes a decoration from the shop usable as capsule loot. The model is spawned on creation;
 * GiveItem opens the shop item and stores the category that ShowCollect later equips it in. The
 * two must run in that order on the same object, because until GiveItem has run the category is
 * None and ShowCollect equips nothing.
 */
#include "economy/capsules/dashboard_loot_box_item.h"

#include <algorithm>

#include "economy/decor/dashboard_decor_collection.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "economy/decor/dashboard_decoration_storage.h"
#include "economy/shop/content_item.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"

namespace LootBoxSystem {

using DashboardDecorSystem::DashboardDecorCategory;

void DashboardLootBoxItem::Describe(Fields<DashboardLootBoxItem>& fields) {
    fields.Inherit<BaseLootBoxItem>();
    fields.Optional("itemRoot", &DashboardLootBoxItem::itemRoot);
    fields.Optional("shopItem", &DashboardLootBoxItem::shopItem);
}

void DashboardLootBoxItem::OnCreate() {
    SpawnItem();
}

void DashboardLootBoxItem::SpawnItem() {
    const ShopSystem::DashboardDecorationShopItem* item = shopItem.Get();
    if (!item) return;
    DashboardDecorSystem::DashboardDecoration* decoration =
        DashboardDecorSystem::DashboardDecorationStorage::Instance().GetAsset(item->DecorationType());
    if (!decoration) return;
    // Without an `itemRoot` the model hangs directly under this component's own object.
    SceneObject* root = itemRoot ? itemRoot.Get() : &Host();
    SceneObject& made = GetWorld().Instantiate(decoration->Host(), root);
    // Clears any offset the template's root carries, so the model sits exactly at the parent's
    // origin.
    made.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    // Kinematic bodies are not moved by gravity or contacts, so the parts stay in place relative
    // to the capsule.
    for (Body* body : made.FindAllInChildren<Body>(true)) body->SetKinematic(true);
}

bool DashboardLootBoxItem::CheckAvailable() const {
    const ShopSystem::DashboardDecorationShopItem* item = shopItem.Get();
    return item && !item->IsOpen();
}

void DashboardLootBoxItem::GiveItem(ShopSystem::OpenItemMethodType method) {
    ShopSystem::DashboardDecorationShopItem* item = shopItem.Get();
    if (!item) return;
    item->Open(method);
    const std::vector<DashboardDecorCategory> categories =
        DashboardDecorSystem::DashboardDecorCollection::Instance().GetCategoriesOfDecoration(item->DecorationType());
    // A catalogue that dropped the decoration leaves it owned, without a place.
    _itemCategory = categories.empty() ? DashboardDecorCategory::None : categories.front();
}

void DashboardLootBoxItem::ShowCollect(Callback callback) {
    const ShopSystem::DashboardDecorationShopItem* item = shopItem.Get();
    auto* decorations = DashboardDecorSystem::DashboardDecorManager::Instance();
    // The manager may be absent, in which case the decoration stays owned and is not equipped.
    if (item && decorations && _itemCategory != DashboardDecorCategory::None) {
        const std::vector<DashboardDecorSystem::DashboardDecorationType> equipped =
            decorations->GetEquippedTypesOfCategory(_itemCategory);
        // Given twice (an owned or twice-listed preset), it would take a second saved slot.
        if (std::find(equipped.begin(), equipped.end(), item->DecorationType()) == equipped.end())
            decorations->EquipDecoration(_itemCategory, item->DecorationType());
    }
    // Runs on every path, including those where nothing was equipped, so a caller waiting for it
    // can go on.
    if (callback) callback();
}

}  // namespace LootBoxSystem
