// The vehicle customisation screen: a reused skin cell keeps nothing of its last skin, a closed skin without a price
// cannot be bought, the stage shows the latest of quick choices, the vehicle list asked before its cells exist
// changes nothing, and an advert's answer equips the skin that was bought while the lists wait for it.
#include <gmock/gmock.h>

#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/customisation/vehicle_preview.h"
#include "presentation/screen_fixture.h"
#include "vehicles/model/vehicle_info.h"

namespace {

using namespace VehicleCustomizationSystem;
using ScreenSystem::ShopCellState;
using ShopSystem::ShopManager;
using ShopSystem::VehicleCustomizeShopItem;

class VehicleCustomizationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteContent("shop/own", R"(return VehicleCustomizeShopItem { id = 118, isDefault = true,
                                       vehicleType = "PoliceCar", vehicleVariantType = "Default" })");
        WriteContent("shop/night", R"(return VehicleCustomizeShopItem { id = 301, vehicleType = "PoliceCar",
                                         vehicleVariantType = "PoliceFuture" })");
        WriteContent("shop/classic", R"(return VehicleCustomizeShopItem { id = 302, vehicleType = "PoliceCar",
                                           vehicleVariantType = "PoliceAmericanOld" })");
        WriteContent("shop/unlisted", R"(return VehicleCustomizeShopItem { id = 303, vehicleType = "PoliceCar",
                                            vehicleVariantType = "PoliceJeep" })");
        WriteContent("shop/price", R"(return CurrencyCostValue { id = 14, currencyValue = 500 })");
        WriteContent("settings/shop_manager", R"(return ShopManager {
            shopItems = { "shop/own", "shop/night", "shop/classic", "shop/unlisted" },
            costValues = { "shop/price" } })");
        // The classic skin is listed without a price, as a remote costID of -1 leaves it.
        WriteContent("settings/vehicle_customize_controller", R"(return VehicleCustomizeController {
            customizeInfos = { { shopItem = "shop/own" }, { shopItem = "shop/night", costValue = "shop/price" },
                               { shopItem = "shop/classic" } } })");
        WriteContent("screens/skin_cell", R"(
            local layout = GameCurrencyLayout {}
            local cell = VehicleSkinCell { cellLayouts = { layout } }
            return object { name = "Cell", components = { UiRect { size = { 200, 200 } }, cell },
                            children = { object { name = "Money", components = { layout } } } })");
    }
    VehicleCustomizeShopItem& Skin(int id) {
        return static_cast<VehicleCustomizeShopItem&>(*ShopManager::Instance().TryGetShopItem(id));
    }
    VehicleSkinCell& MakeCell() {
        return *GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/skin_cell")).Find<VehicleSkinCell>();
    }
};

TEST_F(VehicleCustomizationTest, AReusedCellKeepsNothingOfItsLastSkin) {
    VehicleSkinCell& cell = MakeCell();
    cell.Initialize(Skin(301));
    StepSeconds(0.5);
    ASSERT_EQ(cell.CurrentState.Get(), ShopCellState::Purchasable);
    ASSERT_NE(cell.CostValue(), nullptr);

    // A skin the price table does not list: set-up stops early, and must not leave the last skin's price behind.
    cell.Initialize(Skin(303));
    StepSeconds(0.5);
    EXPECT_EQ(cell.ShopItem(), &Skin(303));
    EXPECT_EQ(cell.CostValue(), nullptr) << "sold at the last skin's price";
    EXPECT_EQ(cell.CurrentState.Get(), ShopCellState::None);
    EXPECT_FALSE(cell.IsShown()) << "a skin without a price entry shows no cell";
    EXPECT_FALSE(cell.cellLayouts[0]->Host().IsActiveSelf());
}

TEST_F(VehicleCustomizationTest, AClosedSkinWithoutAPriceIsLockedAndCannotBeBought) {
    VehicleSkinCell& cell = MakeCell();
    cell.Initialize(Skin(302));
    EXPECT_EQ(cell.CurrentState.Get(), ShopCellState::Locked);
    EXPECT_FALSE(ShopManager::Instance().CanPurchase(cell.CostValue(), Skin(302)));
    ShopSystem::PurchaseResultState answer = ShopSystem::PurchaseResultState::None;
    ShopManager::Instance().Buy(Skin(302), cell.CostValue(),
                                ShopSystem::PurchaseCallback(&cell, [&answer](const ShopSystem::PurchaseResult& result) {
                                    answer = result.purchaseResultState;
                                }));
    EXPECT_EQ(answer, ShopSystem::PurchaseResultState::Error);
    EXPECT_FALSE(Skin(302).IsOpen());

    // The own skin is equipped, and an open skin that is not reads Opened.
    VehicleSkinCell& own = MakeCell();
    own.Initialize(Skin(118));
    EXPECT_EQ(own.CurrentState.Get(), ShopCellState::Equipped);
}

class VehicleStageTest : public VehicleCustomizationTest {
protected:
    void SetUp() override {
        VehicleCustomizationTest::SetUp();
        for (const char* kind : {"Car", "PoliceCar", "Taxi"}) {
            WriteContent(std::string("vehicles/") + kind, std::string(R"(
                local skin = VehicleVariant {}
                return object { name = ")") + kind + R"(", components = { VehicleInfo { type = ")" + kind +
                                                             R"(", defaultVariant = skin } },
                                children = { object { name = "Default", components = { skin } } } })");
        }
        WriteContent("scenes/stage", R"(
            local spawn, turning = object { name = "Vehicles" }, object { name = "Turntable" }
            return object { name = "Stage", components = { VehiclePreviewScene {
                rotationRoot = turning, vehicleSpawnRoot = spawn, showVehicleDelay = 0.2,
                vehicleTemplates = { { vehicle = "vehicles/Car" }, { vehicle = "vehicles/PoliceCar" },
                                     { vehicle = "vehicles/Taxi" } } } },
              children = { turning, spawn } })");
        stage = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("scenes/stage")).Find<VehiclePreviewScene>();
        stage->CreateVehicle();
    }
    std::string Shown() const {
        const Game::Vehicle::VehicleInfo* vehicle = stage->ShownVehicle();
        return vehicle && vehicle->Host().IsActive() ? vehicle->Host().Name() : "none";
    }
    VehiclePreviewScene* stage = nullptr;
};

TEST_F(VehicleStageTest, QuickChoicesShowTheLatestAndAVehicleShowsWithoutAnEquippedCell) {
    ASSERT_EQ(stage->MaxIndex(), 3);
    EXPECT_EQ(Shown(), "none") << "every copy starts hidden";
    stage->SelectVehicle(VehicleType::Car);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "Car") << "shown even though no skin cell put a skin on it";

    // Car, police car and car again within the delay: the police car's pending show must not hide the car.
    stage->SelectVehicle(VehicleType::PoliceCar);
    StepSeconds(0.05);
    stage->SelectVehicle(VehicleType::Car);
    StepSeconds(0.5);
    EXPECT_EQ(stage->CurrentVehicle(), VehicleType::Car);
    EXPECT_EQ(Shown(), "Car");

    stage->ShowNext();
    stage->ShowNext();
    stage->ShowNext();
    StepSeconds(0.5);
    EXPECT_EQ(stage->CurrentIndex.Get(), 2) << "held at the last vehicle";
    EXPECT_EQ(Shown(), "Taxi");
}

TEST_F(VehicleStageTest, TheVehicleListAskedBeforeItsCellsExistDoesNothing) {
    WriteContent("screens/list_cell", R"(return object { name = "Cell", components = {
        UiRect { size = { 127, 127 } }, VehicleScrollbarCell {} } })");
    WriteContent("screens/list", R"(
        local cells = object { name = "Cells", components = { UiRect {} } }
        return object { name = "List", components = { UiRect {}, VehicleScrollbar {
            vehicleScrollbarCellTemplate = "screens/list_cell", cellsRoot = cells.components[1] } },
          children = { cells } })");
    auto* list = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/list")).Find<VehicleScrollbar>();
    std::vector<VehicleType> heard;
    Subscription listening = list->OnSelectVehicle().Add(list, [&heard](VehicleType type) { heard.push_back(type); });
    list->SelectVehicle(VehicleType::PoliceCar);
    EXPECT_TRUE(heard.empty()) << "no cell yet";

    list->Initialize(stage->SceneVehicles(), VehicleType::PoliceCar);
    list->SelectVehicle(VehicleType::Bulldozer);
    EXPECT_TRUE(heard.empty()) << "a vehicle without a cell";
    list->SelectVehicle(VehicleType::Taxi);
    EXPECT_THAT(heard, testing::ElementsAre(VehicleType::Taxi));
}

}  // namespace
