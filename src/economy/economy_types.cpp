#include "economy/economy_types.h"

#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "economy/wallet/currency_manager.h"
#include "engine/content/type_registry.h"

namespace {

void RegisterWallet(TypeRegistry& types) {
    using namespace CurrencySystem;
    types.AddEnum<CurrencyType>("CurrencyType", {{"None", CurrencyType::None},
                                                 {"Default", CurrencyType::Default},
                                                 {"Gears", CurrencyType::Gears},
                                                 {"Energy", CurrencyType::Energy},
                                                 {"XP", CurrencyType::XP}});
    types.AddRecord<CurrencyManager::CurrencyInfo>("CurrencyInfo");
    types.AddAsset<CurrencyManager>("CurrencyManager");
}

void RegisterShop(TypeRegistry& types) {
    using namespace ShopSystem;
    types.AddEnum<ItemType>("ItemType", {{"None", ItemType::None},
                                         {"Coins", ItemType::Coins},
                                         {"Currency", ItemType::Currency},
                                         {"Gears", ItemType::Gears},
                                         {"DashboardDecoration", ItemType::DashboardDecoration},
                                         {"VehicleDecoration", ItemType::VehicleDecoration},
                                         {"VehicleSkin", ItemType::VehicleSkin}});
    types.AddEnum<CostType>("CostType", {{"None", CostType::None},
                                         {"Currency", CostType::Currency},
                                         {"RewardedVideo", CostType::RewardedVideo},
                                         {"LevelCompleted", CostType::LevelCompleted}});
    types.AddEnum<OpenItemMethodType>("OpenItemMethodType", {{"None", OpenItemMethodType::None},
                                                             {"Free", OpenItemMethodType::Free},
                                                             {"Ads", OpenItemMethodType::Ads},
                                                             {"SoftCurrency", OpenItemMethodType::SoftCurrency},
                                                             {"HardCurrency", OpenItemMethodType::HardCurrency},
                                                             {"LevelCompleted", OpenItemMethodType::LevelCompleted}});
    types.AddAsset<ContentItemBase>("ContentItemBase");
    types.AddAsset<ShopItemBase>("ShopItemBase");
    types.AddAsset<CurrencyShopItem>("CurrencyShopItem");
    types.AddAsset<VehicleCustomizeShopItem>("VehicleCustomizeShopItem");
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
}

void RegisterProgress(TypeRegistry& types) {
    using namespace UnlockVehicleSystem;
    types.AddEnum<UnlockVehiclePanelType>("UnlockVehiclePanelType", {{"None", UnlockVehiclePanelType::None},
                                                                     {"ComingSoon", UnlockVehiclePanelType::ComingSoon},
                                                                     {"Summary", UnlockVehiclePanelType::Summary}});
    types.AddAsset<UnlockVehicleController>("UnlockVehicleController");
}

}  // namespace

void RegisterEconomyTypes(TypeRegistry& types) {
    RegisterWallet(types);
    RegisterShop(types);
    RegisterSkins(types);
    RegisterProgress(types);
}
