/*
 * Tells the type registry which economy enums, records, components and assets exist, each under a
 * string name, and supplies two game services from economy singletons. The public function runs
 * one private function per area; these hand nothing to each other and share the registry passed by
 * reference. The names are literals, so renaming a C++ type leaves its registered name as it was,
 * and some already differ, such as "DecorationTemplateInfo" for TemplateInfo.
 */
#include "economy/economy_types.h"

#include "cockpit/decor/dashboard_decoration.h"
#include "economy/capsules/dashboard_loot_box_item.h"
#include "economy/capsules/gachapon_controller.h"
#include "economy/capsules/loot_box_item.h"
#include "economy/capsules/loot_box_item_storage.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "economy/decor/dashboard_decoration_storage.h"
#include "economy/progress/reward_panel.h"
#include "economy/progress/summary_panel.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/progress/unlock_vehicle_progress.h"
#include "economy/progress/unlock_vehicle_screen.h"
#include "economy/progress/unlock_vehicle_screen_variant.h"
#include "economy/progress/unlock_vehicle_view.h"
#include "economy/progress/unlock_vehicle_win_screen_variant.h"
#include "economy/progress/unlocked_vehicle.h"
#include "economy/progress/vehicle_offer_controller.h"
#include "economy/progress/vehicle_unlock_preview.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/custom_scroll_rect.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "economy/wallet/currency_effector.h"
#include "economy/wallet/currency_manager.h"
#include "engine/content/type_registry.h"

namespace {

// The using directive opens the namespace for this function only, so equal short names in the
// other areas cannot clash here.
void RegisterWallet(TypeRegistry& types) {
    using namespace CurrencySystem;
    types.AddEnum<CurrencyType>("CurrencyType");
    types.AddEnum<MoneyEffectType>("MoneyEffectType");
    types.AddRecord<CurrencyManager::CurrencyInfo>("CurrencyInfo");
    types.AddComponent<CurrencyEffector>("CurrencyEffector");
    types.AddAsset<CurrencyManager>("CurrencyManager");
}

// The cost values are added as assets, whereas the gachapon's CapsulesCostValue in
// RegisterCapsules is a record.
void RegisterShop(TypeRegistry& types) {
    using namespace ShopSystem;
    types.AddEnum<ItemType>("ItemType");
    types.AddEnum<CostType>("CostType");
    types.AddEnum<OpenItemMethodType>("OpenItemMethodType");
    types.AddAsset<ContentItemBase>("ContentItemBase");
    types.AddAsset<ShopItemBase>("ShopItemBase");
    types.AddAsset<CurrencyShopItem>("CurrencyShopItem");
    types.AddAsset<VehicleCustomizeShopItem>("VehicleCustomizeShopItem");
    types.AddAsset<DashboardDecorationShopItem>("DashboardDecorationShopItem");
    types.AddAsset<CostValue>("CostValue");
    types.AddAsset<CurrencyCostValue>("CurrencyCostValue");
    types.AddAsset<RewardCostValue>("RewardCostValue");
    types.AddAsset<LevelCompletedCostValue>("LevelCompletedCostValue");
    types.AddAsset<ShopManager>("ShopManager");
}

void RegisterSkins(TypeRegistry& types) {
    using namespace VehicleCustomizationSystem;
    types.AddRecord<VehicleCustomizeController::CustomizeInfo>("CustomizeInfo");
    types.AddAsset<VehicleCustomizeController>("VehicleCustomizeController");
    // The controller is looked up inside the lambda, so it is resolved when the lambda is called
    // rather than captured here. Instance() gives a reference, hence the address-of; the written
    // return type makes the lambda give out the service interface instead of the controller's own
    // type.
    Provided<Game::Services::EquippedSkins>::Register(
        []() -> Game::Services::EquippedSkins* { return &VehicleCustomizeController::Instance(); });
    types.AddComponent<CustomScrollRect>("CustomScrollRect");
}

void RegisterProgress(TypeRegistry& types) {
    using namespace UnlockVehicleSystem;
    types.AddEnum<UnlockVehiclePanelType>("UnlockVehiclePanelType");
    types.AddRecord<UnlockVehicleController::FlowData>("FlowData");
    types.AddAsset<UnlockVehicleController>("UnlockVehicleController");
    types.AddComponent<RewardPanel>("RewardPanel");
    // This component sits on the object made from the row template, where SummaryPanel::Initialize
    // searches for it. RewardInfo, in contrast, is plain data in the panel's own list and goes in
    // as a record.
    types.AddComponent<SummaryPanelInfo>("SummaryPanelInfo");
    types.AddEnum<SummaryPanel::RewardType>("RewardType");
    // The string adds "Summary" to the C++ name RewardInfo, while the enum before it keeps its
    // short name.
    types.AddRecord<SummaryPanel::RewardInfo>("SummaryRewardInfo");
    types.AddComponent<SummaryPanel>("SummaryPanel");
    types.AddComponent<UnlockedVehicle>("UnlockedVehicle");
    types.AddComponent<UnlockVehicleProgress>("UnlockVehicleProgress");
    types.AddRecord<BaseUnlockVehicleScreenVariant::StarInfo>("StarInfo");
    types.AddComponent<BaseUnlockVehicleScreenVariant>("BaseUnlockVehicleScreenVariant");
    types.AddComponent<ComingSoonUnlockVehicleVariant>("ComingSoonUnlockVehicleVariant");
    types.AddComponent<SummaryUnlockVehicleVariant>("SummaryUnlockVehicleVariant");
    types.AddComponent<UnlockVehicleWinScreenVariant>("UnlockVehicleWinScreenVariant");
    types.AddComponent<UnlockVehicleScreen>("UnlockVehicleScreen");
    types.AddComponent<UnlockVehicleView>("UnlockVehicleView");
    types.AddRecord<VehicleOfferController::VehicleScreenInfo>("VehicleScreenInfo");
    types.AddAsset<VehicleOfferController>("VehicleOfferController");
    // This type belongs to LootBoxSystem, not to the namespace opened above, so it needs its
    // qualifier.
    types.AddComponent<LootBoxSystem::VehicleUnlockPreview>("VehicleUnlockPreview");
}

// The types here come from several namespaces, so they are qualified where needed instead of
// opening one namespace for all. The using declaration just shortens the gachapon controller's
// nested records.
void RegisterCapsules(TypeRegistry& types) {
    using GachaSystem::GachaponController;
    types.AddEnum<GachaSystem::GachaOpenType>("GachaOpenType");
    types.AddEnum<GachaCapsuleButtonType>("GachaCapsuleButtonType");
    types.AddEnum<LootBoxSystem::LootBoxItemTier>("LootBoxItemTier");
    types.AddEnum<LootBoxSystem::LootBoxItemType>("LootBoxItemType");
    types.AddEnum<LootBoxSystem::LootBoxType>("LootBoxType");
    types.AddComponent<LootBoxSystem::BaseLootBoxItem>("BaseLootBoxItem");
    types.AddComponent<LootBoxSystem::CurrencyLootBoxItem>("CurrencyLootBoxItem");
    types.AddComponent<LootBoxSystem::DashboardLootBoxItem>("DashboardLootBoxItem");
    types.AddAsset<Core::Storage::LootBoxItemStorage>("LootBoxItemStorage");
    types.AddRecord<GachaponController::CapsulesCostValue>("CapsulesCostValue");
    types.AddRecord<GachaponController::PresetRewardInfo>("PresetRewardInfo");
    types.AddRecord<GachaponController::CycleRewardInfo>("CycleRewardInfo");
    types.AddRecord<GachaponController::CachaponRewardInfo>("CachaponRewardInfo");
    types.AddRecord<GachaponController::VisualTierInfo>("VisualTierInfo");
    types.AddRecord<GachaponController::ItemPanelInfos>("ItemPanelInfos");
    types.AddRecord<GachaponController::CurrencyItemInfo>("CurrencyItemInfo");
    types.AddRecord<GachaponController::DashboardItemInfo>("DashboardItemInfo");
    types.AddRecord<GachaponController::GachaItemInfoData>("GachaItemInfoData");
    types.AddAsset<GachaponController>("GachaponController");
}

void RegisterDecorations(TypeRegistry& types) {
    using namespace DashboardDecorSystem;
    types.AddRecord<DashboardDecorationInfo>("DashboardDecorationInfo");
    types.AddRecord<DashboardDecorCollection::DashboardDecorationCategoryInfo>("DashboardDecorationCategoryInfo");
    types.AddAsset<DashboardDecorCollection>("DashboardDecorCollection");
    types.AddRecord<DashboardDecorationStorage::TemplateInfo>("DecorationTemplateInfo");
    types.AddAsset<DashboardDecorationStorage>("DashboardDecorationStorage");
    types.AddComponent<DashboardDecorManager>("DashboardDecorManager");
    // Here Instance() already yields a pointer, so no address is taken, unlike for the skins
    // controller. EquippedDecorations is the manager's second base, and converting to the declared
    // return type makes the pointer refer to that part of the object.
    Provided<Game::Services::EquippedDecorations>::Register(
        []() -> Game::Services::EquippedDecorations* { return DashboardDecorManager::Instance(); });
}

}  // namespace

// The skins and decorations groups also set up the service providers, so leaving one of them out
// drops more than type names.
void RegisterEconomyTypes(TypeRegistry& types) {
    RegisterWallet(types);
    RegisterShop(types);
    RegisterSkins(types);
    RegisterProgress(types);
    RegisterDecorations(types);
    RegisterCapsules(types);
}
