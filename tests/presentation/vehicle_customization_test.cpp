// The vehicle customisation screen: a reused skin cell keeps nothing of its last skin, a closed skin without a price
// cannot be bought, the stage shows the latest of quick choices, the vehicle list asked before its cells exist
// changes nothing, and an advert's answer equips the skin that was bought while the lists wait for it.
#include <gmock/gmock.h>

#include "economy/shop/shop_manager.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/customisation/vehicle_preview.h"
#include "presentation/screen_fixture.h"
#include "publisher/sdk.h"
#include "vehicles/model/vehicle_info.h"

namespace {

using namespace VehicleCustomizationSystem;
using ScreenSystem::ShopCellState;
using ShopSystem::ShopManager;
using ShopSystem::VehicleCustomizeShopItem;

// Writes a small shop and price table afresh for each test. Skins 118 and 117 are the defaults of
// the police car and the taxi, 301 costs an advert, 305 costs 500, 302 is listed without a cost,
// and 303 is missing from the price table. The tests rely on these ids and on which cost belongs
// to which skin, so changing a row here changes what they prove.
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
        // Skin 303 is among the shop manager's items, so Skin(303) finds it, but no customizeInfos
        // row names it. That gap is the case the reused cell is tested with.
        WriteContent("shop/unlisted", R"(return VehicleCustomizeShopItem { id = 303, vehicleType = "PoliceCar",
                                            vehicleVariantType = "PoliceJeep" })");
        WriteContent("shop/taxi_own", R"(return VehicleCustomizeShopItem { id = 117, isDefault = true,
                                            vehicleType = "Taxi", vehicleVariantType = "Default" })");
        WriteContent("shop/taxi_cab", R"(return VehicleCustomizeShopItem { id = 305, vehicleType = "Taxi",
                                            vehicleVariantType = "TaxiFuture" })");
        WriteContent("shop/price", R"(return CurrencyCostValue { id = 14, currencyValue = 500 })");
        WriteContent("shop/video", R"(return RewardCostValue { id = 15, rewardID = "ad_rewarded_vehicle_skin" })");
        WriteContent("settings/shop_manager", R"(return ShopManager {
            shopItems = { "shop/own", "shop/night", "shop/classic", "shop/unlisted", "shop/taxi_own",
                          "shop/taxi_cab" },
            costValues = { "shop/price", "shop/video" } })");
        // The classic skin is listed without a price, as a remote costID of -1 leaves it.
        WriteContent("settings/vehicle_customize_controller", R"(return VehicleCustomizeController {
            customizeInfos = { { shopItem = "shop/own" }, { shopItem = "shop/night", costValue = "shop/video" },
                               { shopItem = "shop/classic" }, { shopItem = "shop/taxi_own" },
                               { shopItem = "shop/taxi_cab", costValue = "shop/price" } } })");
        // The locals are made first because the same button and layouts are needed twice: as
        // components in the object tree and as fields of the cell. In cellLayouts the money layout
        // has index 0 and the video layout index 1.
        WriteContent("screens/skin_cell", R"(
            local layout, video, press = GameCurrencyLayout {}, RewardLayout {}, Button {}
            local cell = VehicleSkinCell { cellLayouts = { layout, video }, button = press }
            return object { name = "Cell", components = { UiRect { size = { 200, 200 } }, press, cell },
                            children = { object { name = "Money", components = { layout } },
                                         object { name = "Video", components = { video } } } })");
    }
    // The look-up result is dereferenced unchecked and the cast is static, so the id must be in
    // shopItems and its item must be a VehicleCustomizeShopItem, as all six written in SetUp are.
    VehicleCustomizeShopItem& Skin(int id) {
        return static_cast<VehicleCustomizeShopItem&>(*ShopManager::Instance().TryGetShopItem(id));
    }
    // Each call instantiates the template again, so a test can hold several independent cells at
    // once.
    VehicleSkinCell& MakeCell() {
        return *GetWorld()
                    .Instantiate(*GetWorld().Assets().Load<Template>("screens/skin_cell"))
                    .Find<VehicleSkinCell>();
    }
};

TEST_F(VehicleCustomizationTest, AReusedCellKeepsNothingOfItsLastSkin) {
    VehicleSkinCell& cell = MakeCell();
    // Skin 301 is priced with the video cost, so the cell ends up with a cost and the Purchasable
    // state. The two asserts below make sure there is something to leave behind before the cell is
    // reused.
    cell.Initialize(Skin(301));
    StepSeconds(0.5);
    ASSERT_EQ(cell.CurrentState.Get(), ShopCellState::Purchasable);
    ASSERT_NE(cell.CostValue(), nullptr);

    // A skin the price table does not list: set-up stops early, and must not leave the last skin's price behind.
    cell.Initialize(Skin(303));
    StepSeconds(0.5);
    // The cell must already point at the new skin although its set-up stops early; otherwise a
    // click would still concern skin 301.
    EXPECT_EQ(cell.ShopItem(), &Skin(303));
    EXPECT_EQ(cell.CostValue(), nullptr) << "sold at the last skin's price";
    EXPECT_EQ(cell.CurrentState.Get(), ShopCellState::None);
    EXPECT_FALSE(cell.IsShown()) << "a skin without a price entry shows no cell";
    // Index 0 is the layout on the "Money" child, which must not stay active on a cell that has no
    // price to show.
    EXPECT_FALSE(cell.cellLayouts[0]->Host().IsActiveSelf());
}

TEST_F(VehicleCustomizationTest, AClosedSkinWithoutAPriceIsLockedAndCannotBeBought) {
    VehicleSkinCell& cell = MakeCell();
    // Skin 302 has a price row but no costValue in it. That differs from 303, which has no row at
    // all: here the cell gets a state, Locked, where 303 leaves it at None.
    cell.Initialize(Skin(302));
    EXPECT_EQ(cell.CurrentState.Get(), ShopCellState::Locked);
    EXPECT_FALSE(ShopManager::Instance().CanPurchase(cell.CostValue(), Skin(302)));
    // Starting from None means that the Error expected below can only have come from the callback.
    ShopSystem::PurchaseResultState answer = ShopSystem::PurchaseResultState::None;
    // The purchase is tried directly at the shop manager, past the cell, so the refusal has to
    // come from the manager itself. The lambda writes to a local by reference and no frame is run
    // before the check, so the answer is expected before Buy returns.
    ShopManager::Instance().Buy(
        Skin(302), cell.CostValue(),
        ShopSystem::PurchaseCallback(
            &cell, [&answer](const ShopSystem::PurchaseResult& result) { answer = result.purchaseResultState; }));
    EXPECT_EQ(answer, ShopSystem::PurchaseResultState::Error);
    EXPECT_FALSE(Skin(302).IsOpen());

    // The own skin is equipped, and an open skin that is not reads Opened.
    VehicleSkinCell& own = MakeCell();
    // Skin 118 has isDefault set and nothing in this test equips it, so Equipped here comes from
    // the default alone.
    own.Initialize(Skin(118));
    EXPECT_EQ(own.CurrentState.Get(), ShopCellState::Equipped);
}

// Adds a stage with three vehicles to the shop content. The stage is driven directly, with no
// screen, list or skin cell around it, so a test sees what the stage does by itself.
class VehicleStageTest : public VehicleCustomizationTest {
protected:
    void SetUp() override {
        VehicleCustomizationTest::SetUp();
        // The kind serves as template path, object name and VehicleInfo type alike. Because the
        // object carries that name, Shown() can be compared with plain text such as "Taxi".
        for (const char* kind : {"Car", "PoliceCar", "Taxi"}) {
            WriteContent(std::string("vehicles/") + kind, std::string(R"(
                local skin = VehicleVariant {}
                return object { name = ")") + kind + R"(", components = { VehicleInfo { type = ")" +
                                                              kind +
                                                              R"(", defaultVariant = skin } },
                                children = { object { name = "Default", components = { skin } } } })");
        }
        // The order of vehicleTemplates gives the indices: Car 0, PoliceCar 1, Taxi 2. The delay
        // of 0.2 s is what the waits in the tests are measured against: 0.05 s falls inside it and
        // 0.5 s well past it.
        WriteContent("scenes/stage", R"(
            local spawn, turning = object { name = "Vehicles" }, object { name = "Turntable" }
            return object { name = "Stage", components = { VehiclePreviewScene {
                rotationRoot = turning, vehicleSpawnRoot = spawn, showVehicleDelay = 0.2,
                vehicleTemplates = { { vehicle = "vehicles/Car" }, { vehicle = "vehicles/PoliceCar" },
                                     { vehicle = "vehicles/Taxi" } } } },
              children = { turning, spawn } })");
        stage = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("scenes/stage")).Find<VehiclePreviewScene>();
        // The vehicle copies must exist before a test selects one, and no screen is there to ask
        // for them, so the fixture does it.
        stage->CreateVehicle();
    }
    // Reads "none" both when the stage has no shown vehicle and when that vehicle's object is
    // inactive, so a vehicle that is chosen but still waiting out its delay does not count as
    // shown.
    std::string Shown() const {
        const Game::Vehicle::VehicleInfo* vehicle = stage->ShownVehicle();
        return vehicle && vehicle->Host().IsActive() ? vehicle->Host().Name() : "none";
    }
    VehiclePreviewScene* stage = nullptr;
};

TEST_F(VehicleStageTest, QuickChoicesShowTheLatestAndAVehicleShowsWithoutAnEquippedCell) {
    // MaxIndex is the number of vehicles, not the last index: with three of them CurrentIndex
    // stops at 2.
    ASSERT_EQ(stage->MaxIndex(), 3);
    EXPECT_EQ(Shown(), "none") << "every copy starts hidden";
    stage->SelectVehicle(VehicleType::Car);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "Car") << "shown even though no skin cell put a skin on it";

    // Car, police car and car again within the delay: the police car's pending show must not hide the car.
    stage->SelectVehicle(VehicleType::PoliceCar);
    // Only 0.05 s of the 0.2 s delay passes, so the police car's show still has 0.15 s to go when
    // the car is chosen again. The 0.5 s that follow outlast both delays, so a show that was not
    // cancelled would have fired by the check.
    StepSeconds(0.05);
    stage->SelectVehicle(VehicleType::Car);
    StepSeconds(0.5);
    EXPECT_EQ(stage->CurrentVehicle(), VehicleType::Car);
    EXPECT_EQ(Shown(), "Car");

    // From the car at index 0 the three calls go to 1, to 2, and then have nowhere to go. Without
    // the hold the third would leave the range or wrap round to the car. As no time passes between
    // them, they also test quick choices through the arrows' path.
    stage->ShowNext();
    stage->ShowNext();
    stage->ShowNext();
    StepSeconds(0.5);
    EXPECT_EQ(stage->CurrentIndex.Get(), 2) << "held at the last vehicle";
    EXPECT_EQ(Shown(), "Taxi");
}

TEST_F(VehicleStageTest, TheVehicleListAskedBeforeItsCellsExistDoesNothing) {
    // The cell has no button because this test calls SelectVehicle on the list and never clicks.
    WriteContent("screens/list_cell", R"(return object { name = "Cell", components = {
        UiRect { size = { 127, 127 } }, VehicleScrollbarCell {} } })");
    // Lua counts from 1, so components[1] is the UiRect of the "Cells" object, the parent under
    // which the list puts its cells.
    WriteContent("screens/list", R"(
        local cells = object { name = "Cells", components = { UiRect {} } }
        return object { name = "List", components = { UiRect {}, VehicleScrollbar {
            vehicleScrollbarCellTemplate = "screens/list_cell", cellsRoot = cells.components[1] } },
          children = { cells } })");
    auto* list = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/list")).Find<VehicleScrollbar>();
    std::vector<VehicleType> heard;
    // Records each type the list announces, so an empty vector means that no listener was called
    // at all, not merely that the choice stayed the same.
    Subscription listening = list->OnSelectVehicle().Add(list, [&heard](VehicleType type) { heard.push_back(type); });
    list->SelectVehicle(VehicleType::PoliceCar);
    EXPECT_TRUE(heard.empty()) << "no cell yet";

    // The list takes its vehicles from the stage: Car, PoliceCar and Taxi. Bulldozer is a valid
    // type without a vehicle there, so it gets no cell. The check after it also shows that
    // Initialize announced nothing for the police car it was given.
    list->Initialize(stage->SceneVehicles(), VehicleType::PoliceCar);
    list->SelectVehicle(VehicleType::Bulldozer);
    EXPECT_TRUE(heard.empty()) << "a vehicle without a cell";
    list->SelectVehicle(VehicleType::Taxi);
    // Exactly one entry: the earlier requests for the police car and the bulldozer were dropped,
    // not kept back and announced once cells existed.
    EXPECT_THAT(heard, testing::ElementsAre(VehicleType::Taxi));
}

}  // namespace

namespace {

/// Adverts whose answer waits until the test gives it.
class LateAdvertSdk final : public Publisher::LocalSdk {
public:
    using LocalSdk::LocalSdk;
    // Adverts are reported as available for every placement, so availability never blocks the
    // purchase under test.
    bool IsRewardedAvailable(std::string_view) const override { return true; }
    // Keeps the callback instead of calling it, which leaves the purchase open for as many frames
    // as the test wants. There is one slot, so a second advert shown before Answer would replace
    // the first callback.
    void ShowRewarded(std::string_view, Delegate<bool> closed) override { pending = closed; }
    // The callback is moved out of the slot before it is called. If it showed another advert, that
    // advert's callback would land in an empty slot; clearing afterwards would wipe it.
    void Answer(bool paid) {
        Delegate<bool> closed = pending;
        pending = {};
        closed(paid);
    }
    // Empty while no advert is waiting, so testing it as a condition tells whether ShowRewarded
    // was called.
    Delegate<bool> pending;
};

// Builds the whole screen with its own stage, vehicle list, skin list and action buttons, and puts
// the delayed advert SDK beneath it. The inherited stage still exists but is not the one the
// screen shows, so these tests ask OnStage() and not Shown().
class GarageScreenTest : public VehicleStageTest {
protected:
    void SetUp() override {
        VehicleStageTest::SetUp();
        auto sdk = std::make_unique<LateAdvertSdk>(GetWorld());
        // The raw pointer has to be taken before the move below, which hands ownership to Install
        // and leaves sdk empty.
        adverts = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
        // The camera and the light are what the preview demands of a stage; the last test shows
        // one being refused without them. Only the police car and the taxi are here, so the list
        // gets two cells.
        WriteContent("scenes/lit_stage", R"(
            local spawn, turning = object { name = "Vehicles" }, object { name = "Turntable" }
            return object { name = "Stage", components = { VehiclePreviewScene {
                rotationRoot = turning, vehicleSpawnRoot = spawn, showVehicleDelay = 0.1,
                vehicleTemplates = { { vehicle = "vehicles/PoliceCar" }, { vehicle = "vehicles/Taxi" } } } },
              children = { turning, spawn, object { name = "Camera", components = { Camera {} } },
                           object { name = "Sun", components = { Light {} } } } })");
        // Unlike the bare cell of the list test, this one has a button, because the purchase test
        // clicks the vehicle cells.
        WriteContent("screens/list_cell", R"(
            local press = Button {}
            return object { name = "Cell", components = { UiRect { size = { 127, 127 } }, press,
                                                          VehicleScrollbarCell { cellButton = press } } })");
        // The helper returns two values, the object and its view: objects go into the tree, views
        // into the fields of the controller and the screen. The object names matter, since
        // ActionButton() returns them.
        WriteContent("screens/garage", R"(
            local function button(name, kind)
              local press = Button {}
              local view = kind { button = press }
              return object { name = name, components = { UiRect {}, press, view } }, view
            end
            local equip, equipView = button("Equip", AnimatedButton)
            local unequip, unequipView = button("Unequip", AnimatedButton)
            local money, moneyView = button("Money", GameCurrencyCustomizationBuyButton)
            local advert, advertView = button("Advert", RewardCustomizationBuyButton)
            local exit, exitView = button("Exit", AnimatedButton)
            local kit = CustomizationButtonController { equipButton = equipView, unEquipButton = unequipView,
                                                        buyButtons = { moneyView, advertView } }
            local vehicleCells = object { name = "VehicleCells", components = { UiRect {} } }
            local list = VehicleScrollbar { vehicleScrollbarCellTemplate = "screens/list_cell",
                                            cellsRoot = vehicleCells.components[1] }
            local preview = VehiclePreview { sceneTemplate = "scenes/lit_stage", scrollbar = list }
            local skinCells = object { name = "SkinCells", components = { UiRect {} } }
            local skins = VehicleSkinScrollbar { cellsRoot = skinCells.components[1],
                                                 skinCellTemplate = "screens/skin_cell" }
            return object { name = "Garage", components = { Canvas {}, UiRect {},
                VehicleCustomizationScreen { exitButton = exitView, preview = preview, buttonController = kit,
                                             vehicleSkinScrollbar = skins } },
              children = { object { name = "Preview", components = { UiRect {}, preview } },
                           object { name = "List", components = { UiRect {}, list }, children = { vehicleCells } },
                           object { name = "Skins", components = { UiRect {}, skins }, children = { skinCells } },
                           object { name = "Kit", components = { UiRect {}, kit },
                                    children = { equip, unequip, money, advert } }, exit } })");
        garage = GetWorld()
                     .Instantiate(*GetWorld().Assets().Load<Template>("screens/garage"))
                     .Find<VehicleCustomizationScreen>();
        garage->Show(true);
        garage->Initialize(VehicleType::PoliceCar);
        // Gives the stage time to load and to pass its 0.1 s delay, so each test begins with the
        // police car on stage and the skin cells built.
        StepSeconds(1);
    }
    // Cells without a skin are passed over. Null means that no cell in the list holds this skin
    // now, so the tests assert the result before using it.
    VehicleSkinCell* CellOf(int id) const {
        for (VehicleSkinCell* cell : garage->vehicleSkinScrollbar->Cells()) {
            if (cell->ShopItem() && cell->ShopItem()->Id() == id) return cell;
        }
        return nullptr;
    }
    // Raises the inner button's event directly, with no pointer or hit test involved. Skin cells
    // are passed here too, as they are animated buttons themselves.
    void Click(ScreenSystem::AnimatedButton& button) { button.button->onClick.Raise(); }
    // A current button that is hidden counts as "none", the same as no current button, because the
    // player could press neither.
    std::string ActionButton() const {
        const ScreenSystem::AnimatedButton* current = garage->buttonController->CurrentButton();
        return current && current->IsShown() ? current->Host().Name() : "none";
    }
    // Scene() is null when the preview has refused its stage, so this may only be called while a
    // stage is loaded.
    VehicleType OnStage() const { return garage->preview->Scene()->CurrentVehicle(); }

    VehicleCustomizationScreen* garage = nullptr;
    // Not owned: the installed SDK belongs to the world's set-up, and this pointer is good only
    // while that SDK stays installed.
    LateAdvertSdk* adverts = nullptr;
};

TEST_F(GarageScreenTest, ChangingVehicleLeavesNoSkinChosenAndNoButtonLive) {
    ASSERT_EQ(OnStage(), VehicleType::PoliceCar);
    VehicleSkinCell* night = CellOf(301);
    ASSERT_NE(night, nullptr);
    Click(*night);
    StepSeconds(0.5);
    ASSERT_EQ(garage->SelectedCell(), night);
    // Skin 301 costs a reward, so of the two buy buttons the controller must offer the advert one
    // and not the money one.
    ASSERT_EQ(ActionButton(), "Advert");

    garage->preview->scrollbar->SelectVehicle(VehicleType::Taxi);
    StepSeconds(1);
    EXPECT_EQ(OnStage(), VehicleType::Taxi);
    EXPECT_EQ(ActionButton(), "none") << "the police skin's advert would still buy it over the taxi's skins";
    // The taxi's own skin is equipped, and chosen by its cell as the list is built.
    ASSERT_NE(garage->SelectedCell(), nullptr);
    // Skin 117 is the taxi's default, so the selection comes from the new list and is not left
    // over from skin 301.
    EXPECT_EQ(garage->SelectedCell()->ShopItem()->Id(), 117);
}

TEST_F(GarageScreenTest, AnAdvertAwaitedHoldsTheListsAndItsAnswerEquipsWhatWasBought) {
    VehicleSkinCell* night = CellOf(301);
    ASSERT_NE(night, nullptr);
    Click(*night);
    StepSeconds(0.5);
    // The current button is the advert's, so this click starts the purchase and ends in
    // ShowRewarded, where the callback is kept.
    Click(*garage->buttonController->CurrentButton());
    ASSERT_TRUE(adverts->pending);
    EXPECT_TRUE(garage->IsPurchasePending());

    // While the answer is awaited, the vehicle list and the arrows change nothing.
    for (const auto& cell : garage->preview->scrollbar->Cells()) cell->cellButton->onClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(OnStage(), VehicleType::PoliceCar);
    // Leaving is held back as well: closing now would take the screen away while the purchase
    // still has an answer to come.
    Click(*garage->exitButton);
    StepSeconds(0.5);
    EXPECT_TRUE(garage->Host().IsActive()) << "still open";

    // A paid answer has to carry through the whole chain: the skin opens, the controller records
    // PoliceFuture, the variant of skin 301, for the police car, and the cell clicked at the start
    // turns to Equipped.
    adverts->Answer(true);
    StepSeconds(0.5);
    EXPECT_FALSE(garage->IsPurchasePending());
    EXPECT_TRUE(Skin(301).IsOpen());
    EXPECT_EQ(VehicleCustomizeController::Instance().GetCurrentVehicleVariantType(VehicleType::PoliceCar),
              VehicleVariantType::PoliceFuture);
    EXPECT_EQ(night->CurrentState.Get(), ShopCellState::Equipped);
}

TEST_F(GarageScreenTest, AStageWithoutItsCameraOrLightIsRefused) {
    WriteContent("scenes/dark_stage", R"(
        local spawn, turning = object { name = "Vehicles" }, object { name = "Turntable" }
        return object { name = "Stage", components = { VehiclePreviewScene { rotationRoot = turning,
                                                                             vehicleSpawnRoot = spawn } },
                        children = { turning, spawn } })");
    VehiclePreview& preview = *garage->preview;
    // The preview is switched off before its template is swapped and on again afterwards, so that
    // it sets up its stage anew from the dark one. The log recorder is created in between and so
    // listens to the second set-up.
    preview.Host().SetActive(false);
    preview.sceneTemplate = GetWorld().Assets().Load<Template>("scenes/dark_stage");
    LogRecorder log;
    preview.Host().SetActive(true);
    StepSeconds(0.5);
    // Null means both that the former lit stage is gone and that the refused one was not kept.
    EXPECT_EQ(preview.Scene(), nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "a camera and a light"));
}

}  // namespace
