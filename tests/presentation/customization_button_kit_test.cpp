// The action area of the customisation screens: which one button a cell's state and price show, the money advert
// beside an unaffordable price, the waiting look while no advert is ready, the level progress and its fault for a
// target of 0, how a cell shows its price, and the garage button's reward.
#include <gmock/gmock.h>

#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "economy/wallet/currency_data.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/customisation/customization_button_kit.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/dashboard_offer_button.h"
#include "presentation/customisation/garage_rewarded_button.h"
#include "presentation/screen_fixture.h"
#include "publisher/sdk.h"

namespace {

using namespace ScreenSystem;
using namespace ScreenSystem::Customization;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;

/// Adverts that are ready or not as the test says, and answer at once as the test says.
class AdvertSdk final : public Publisher::LocalSdk {
public:
    using LocalSdk::LocalSdk;
    // The button kit keeps asking this while it waits, so a test can flip ready in the middle and
    // watch the kit react.
    bool IsRewardedAvailable(std::string_view) const override { return ready; }
    // The answer comes inside the call, with no queue. It pays only when an advert is ready and
    // paysOut is set, so an advert that is shown but not rewarded can be played too.
    void ShowRewarded(std::string_view, Delegate<bool> closed) override { closed(ready && paysOut); }
    bool ready = true;
    bool paysOut = true;
};

// Builds a button kit from a script, with four prices to show on it. Each price type has its own
// buy button, and the tests tell the buttons apart by their object names.
class ButtonKitTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto sdk = std::make_unique<AdvertSdk>(GetWorld());
        adverts = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
        // The tests work with 300 in the wallet, between this price of 500 and the cheap one of
        // 100, which gives one price out of reach and one within it.
        WriteContent("shop/money", R"(return CurrencyCostValue { id = 1, currencyValue = 500 })");
        WriteContent("shop/cheap", R"(return CurrencyCostValue { id = 2, currencyValue = 100 })");
        WriteContent("shop/video", R"(return RewardCostValue { id = 3, rewardID = "ad_rewarded_decoration" })");
        WriteContent("shop/level", R"(return LevelCompletedCostValue { id = 4, targetLevelIndex = 10 })");
        // The helper returns the object for the tree and the view for the controller's fields. Lua
        // counts from 1, so components[2] is the second component of the button object, and the
        // view needs it to receive clicks. The order of buyButtons matters, because one test
        // removes the advert button by its index.
        WriteContent("screens/kit", R"(
            local ui = require "interface"
            local function button(name, kind)
              local view = ui.view { as = kind, look = "pop", time = 0.2 }
              local root = ui.button { name = name, label = name, view = view }
              view.button = root.components[2]
              return root, view
            end
            local equip, equipView = button("Equip", AnimatedButton)
            local unequip, unequipView = button("Unequip", AnimatedButton)
            local money, moneyView = button("Money", GameCurrencyCustomizationBuyButton)
            local advert, advertView = button("Advert", RewardCustomizationBuyButton)
            local level, levelView = button("Level", LevelCompletedCustomizationBuyButton)
            local reward, rewardView = button("Reward", GarageRewardedButton)
            local waiting = VeltweenAnimation { duration = 0.2 }
            return object { name = "Kit", components = { waiting, CustomizationButtonController {
                equipButton = equipView, unEquipButton = unequipView, rewardButton = rewardView,
                buyButtons = { moneyView, advertView, levelView }, waitRewardedAnimation = waiting } },
              children = { equip, unequip, money, advert, level, reward } })");
        kit = GetWorld()
                  .Instantiate(*GetWorld().Assets().Load<Template>("screens/kit"))
                  .Find<CustomizationButtonController>();
        // Called by hand once the whole tree has been made, so the controller's buttons already
        // exist.
        kit->Initialize();
    }
    ShopSystem::CostValue* Cost(const char* path) { return GetWorld().Assets().Load<ShopSystem::CostValue>(path); }
    // Gives the object name of the button in use, or "none" when there is none or it is hidden. A
    // button that is still current but no longer shown therefore counts as gone.
    std::string Shown() {
        AnimatedButton* current = kit->CurrentButton();
        return current && current->IsShown() ? current->Host().Name() : "none";
    }
    bool RewardShown() { return kit->rewardButton->IsShown(); }
    CustomizationButtonController* kit = nullptr;
    AdvertSdk* adverts = nullptr;
};

TEST_F(ButtonKitTest, EachStateAndPriceShowsItsOneButton) {
    // 300 pays for the price of 100 but not for 500, and that is the only difference between the
    // two money cases below.
    CurrencyData::Instance().Set(CurrencyType::Default, 300);
    struct Case {
        ShopCellState state;
        const char* cost;
        const char* button;
        bool reward;
    };
    // The same kit goes through all cases in turn, so each one also checks that the button before
    // it makes way. At 500 the money button still shows, with the reward beside it. The level and
    // advert prices bring no reward button, since money would not help there.
    for (const Case& c : {Case{ShopCellState::Opened, nullptr, "Equip", false},
                          Case{ShopCellState::Equipped, nullptr, "Unequip", false},
                          Case{ShopCellState::Purchasable, "shop/cheap", "Money", false},
                          Case{ShopCellState::Purchasable, "shop/money", "Money", true},
                          Case{ShopCellState::Purchasable, "shop/level", "Level", false},
                          Case{ShopCellState::Purchasable, "shop/video", "Advert", false}}) {
        kit->ShowButton(c.state, c.cost ? Cost(c.cost) : nullptr);
        // Outlasts the 0.2 second animation of the buttons, so the old one has left and the new
        // one has arrived.
        StepSeconds(0.5);
        // The cost is null for the first two cases. The test framework prints a null character
        // pointer as "(null)", so streaming it into the message is fine.
        EXPECT_EQ(Shown(), c.button) << c.cost;
        EXPECT_EQ(RewardShown(), c.reward) << c.cost << ": the money advert beside an unaffordable price only";
    }
    kit->HideButtons(false);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "none");
}

TEST_F(ButtonKitTest, APriceWithoutItsButtonLeavesNoButtonLive) {
    // A live money button comes first, so that there is something the next price could wrongly
    // leave on screen.
    kit->ShowButton(ShopCellState::Purchasable, Cost("shop/cheap"));
    StepSeconds(0.5);
    // The order is money, advert, level, so index 1 is the advert button.
    kit->buyButtons.erase(kit->buyButtons.begin() + 1);  // no advert button
    LogRecorder log;
    kit->ShowButton(ShopCellState::Purchasable, Cost("shop/video"));
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "none") << "the money button would buy the advert's item";
    // The missing button is reported as an error as well, so broken content shows up in the log
    // and not only as an empty area.
    EXPECT_TRUE(log.Has(Log::Level::Error, "No buy button"));
}

TEST_F(ButtonKitTest, AnAdvertThatIsNotReadyShowsTheWaitingLookUntilItIs) {
    // Set before the price is shown, so the kit finds no advert from its first look.
    adverts->ready = false;
    Veltweens::VeltweenAnimation& waiting = *kit->waitRewardedAnimation;
    kit->ShowButton(ShopCellState::Purchasable, Cost("shop/video"));
    StepSeconds(2.5);
    // EndState is the waiting look and BeginState the normal one. The animation is played forward
    // to wait and back again when an advert is ready.
    EXPECT_EQ(waiting.CurrentState(), Veltweens::VeltweenState::EndState);
    adverts->ready = true;
    // ShowButton is not called again, so the kit has to notice the change itself. The 1.5 seconds
    // allow for about a second until it looks, plus the 0.2 second animation back.
    StepSeconds(1.5);
    EXPECT_EQ(waiting.CurrentState(), Veltweens::VeltweenState::BeginState) << "back within about a second";
}

TEST_F(ButtonKitTest, LevelProgressReadsCurrentOverTargetAndATargetOfZeroIsReached) {
    EXPECT_EQ(LevelProgressText(3, 10), "3 / 10");
    EXPECT_FLOAT_EQ(LevelProgress(3, 10), 0.3f);
    // A target of zero or less counts as reached and gives 1. Dividing 0 by 0 would give a fill
    // amount that is not a number.
    for (int target : {0, -2}) EXPECT_EQ(LevelProgress(0, target), 1) << target << ": no division by it";
}

TEST_F(ButtonKitTest, TheLevelPriceShowsWhatIsDoneOnTheCellAndWhatIsLeftOnTheButton) {
    // Three levels done against the target of 10 in shop/level gives the 0.3 and 0.7 used below.
    Statistics::Instance().LevelIndex().Set(3);
    // Each UI piece gets its own object with a UiRect, which is added before the text, image or
    // layout that goes on it.
    auto make = [this](const char* name) -> SceneObject& {
        SceneObject& object = GetWorld().CreateObject(name);
        object.Add<UiRect>();
        return object;
    };
    Text& cellText = *make("CellText").Add<Text>();
    UiImage& done = *make("Done").Add<UiImage>();
    UiImage& left = *make("Left").Add<UiImage>();
    LevelCompleteLayout& cell = *make("Cell").Add<LevelCompleteLayout>();
    cell.progressTexts = {&cellText};
    cell.progressImage = &done;
    cell.inversedImage = &left;
    cell.Initialize(Cost("shop/level"));
    EXPECT_EQ(cellText.text, "3 / 10");
    EXPECT_FLOAT_EQ(done.fillAmount, 0.3f);
    // The inverted image holds what is left, 1 - 0.3, so the two images together always fill one
    // bar.
    EXPECT_FLOAT_EQ(left.fillAmount, 0.7f);

    // Takes the button from the kit but gives it new text and image objects, since the script
    // leaves those fields unset.
    auto& button = *kit->Host().FindInChildren<LevelCompletedCustomizationBuyButton>();
    Text& buttonText = *make("ButtonText").Add<Text>();
    UiImage& bar = *make("Bar").Add<UiImage>();
    button.progressTexts = {&buttonText};
    button.progressImage = &bar;
    button.Initialize(Cost("shop/level"));
    EXPECT_EQ(buttonText.text, "3 / 10");
    // The same price reads the other way round here: the cell's main image fills with what is
    // done, the button's with what remains.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.7f) << "the part still to go";

    PriceLabel& price = *make("Price").Add<PriceLabel>();
    Text& amount = *make("Amount").Add<Text>();
    SceneObject& money = make("MoneyIcon");
    SceneObject& gears = make("GearsIcon");
    price.textLabel = &amount;
    // Each currency has its own icon object. For a price in gears the gears icon must be active
    // and the money icon switched off.
    price.icons = {{CurrencyType::Default, &money}, {CurrencyType::Gears, &gears}};
    GameCurrencyLayout& layout = *make("Layout").Add<GameCurrencyLayout>();
    layout.priceLabel = &price;
    WriteContent("shop/gears", R"(return CurrencyCostValue { id = 5, currencyType = "Gears", currencyValue = 1250 })");
    layout.Initialize(Cost("shop/gears"));
    // Amounts from a thousand up are shortened to one decimal, and 1250 reads 1.2K and not 1.3K,
    // so the label does not overstate the price.
    EXPECT_EQ(amount.text, "1.2K");
    EXPECT_FALSE(money.IsActiveSelf());
    EXPECT_TRUE(gears.IsActiveSelf());
}

TEST_F(ButtonKitTest, TheGarageButtonPaysForEachAdvertThatPaidOut) {
    GarageRewardedButton& garage = *kit->rewardButton;
    CurrencyData::Instance().Set(CurrencyType::Default, 0);
    // Shown directly and not through ShowButton, so no price or balance decides whether the button
    // is there.
    garage.Show(false);
    StepSeconds(0.5);
    Button& press = *garage.Host().FindInChildren<Button>();
    for (int i = 0; i < 2; ++i) {
        press.Click();
        // The second between presses lets the button finish with one advert before it is pressed
        // again.
        StepSeconds(1);
    }
    // Two paid adverts make 1000, so each one is worth 500. Paying only once per showing would
    // stop at 500.
    EXPECT_EQ(CurrencyData::Instance().Get(CurrencyType::Default), 1000) << "the garage reward twice";
    // ready stays true, so the advert is still offered and played. Only its answer changes, and
    // the balance must not move.
    adverts->paysOut = false;
    press.Click();
    StepSeconds(1);
    EXPECT_EQ(CurrencyData::Instance().Get(CurrencyType::Default), 1000) << "an advert that did not pay out";
}

TEST_F(ButtonKitTest, AnOfferDrawsItsMarkerAndLineToThePointAndAPriceWithoutALayoutShowsNone) {
    WriteContent("shop/pumpkin", R"(return DashboardDecorationShopItem { id = 2237, decorationType = "Pumpkin" })");
    // The rects and views are made as locals first because each is used twice: as a component of
    // an object and as a field of the offer. The line has its pivot at the lower end, so a change
    // of height lets it grow upwards from the button, and its fill starts at 0.
    WriteContent("screens/offer", R"(
        local ui = require "interface"
        local buttonRect = UiRect { size = { 300, 120 } }
        local pointRect = UiRect { size = { 30, 30 } }
        local lineRect = UiRect { pivot = { 0.5, 0 }, size = { 8, 10 } }
        local lineImage = UiImage { fill = "Vertical", fillAmount = 0 }
        local flagRect = UiRect { size = { 40, 40 } }
        local flagView = ui.view { time = 0.1 }
        local money = CurrencyButtonLayout {}
        local view = ui.view { as = DashboardOfferButton, time = 0.2, with = {
          buttonLayouts = { money }, buttonRectTransform = buttonRect, point = pointRect, line = lineRect,
          lineImage = lineImage, flag = flagRect, flagView = flagView } }
        view.button = Button {}
        return ui.canvas { children = { object { name = "Offer", components = ui.withView({ buttonRect, view.button },
          view), children = {
            object { name = "Money", active = false, components = { UiRect {}, money } },
            object { name = "Point", components = { pointRect, UiImage {} } },
            object { name = "Line", components = { lineRect, lineImage } },
            object { name = "Flag", components = ui.withView({ flagRect, UiImage {} }, flagView) } } } } })");
    SceneObject& made = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/offer"));
    auto& offer = *made.FindInChildren<DashboardOfferSystem::DashboardOfferButton>();
    // One frame lets the canvas lay out the rects before their positions are read.
    Step();
    const UiRect& rect = *offer.buttonRectTransform;
    // A point 200 units above the middle of the button, in the button's own coordinates.
    const Vec2 above = rect.GetRect().Center() + Vec2(0, 200);
    // Initialize takes a screen position, so the point is converted first. Getting (0, 200) back
    // on the marker shows that the offer undoes the conversion correctly.
    const Vec2 screen = *GetWorld().System<UiSystem>().LocalToScreen(rect, above);
    auto& pumpkin = *GetWorld().Assets().Load<ShopSystem::ShopItemBase>("shop/pumpkin");

    // The only layout listed is for currency, so an advert price finds none. Marker, line and
    // decoration type must still be set up.
    offer.Initialize(pumpkin, *Cost("shop/video"), screen);
    EXPECT_EQ(offer.CurrentLayout(), nullptr) << "no layout for an advert price";
    EXPECT_FALSE(offer.Host().FindChild("Money")->IsActive());
    EXPECT_EQ(offer.CurrentType(), DashboardDecorSystem::DashboardDecorationType::Pumpkin);
    EXPECT_NEAR(offer.point->position.x, 0, 0.5f);
    EXPECT_NEAR(offer.point->position.y, 200, 0.5f);
    EXPECT_NEAR(offer.line->size.y, 200, 0.5f) << "the line reaches the point";
    offer.Show(false);
    // Longer than the 0.2 seconds of the view, so the line has been drawn from fill 0 to 1.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(offer.lineImage->fillAmount, 1) << "drawn in after the show began";

    // The same button is used again with a currency price. Its layout was inactive in the script
    // and must be switched on now.
    offer.Initialize(pumpkin, *Cost("shop/money"), screen);
    EXPECT_TRUE(offer.Host().FindChild("Money")->IsActive());
    // The type goes back to None inside the call, while the flag and the hiding of the offer take
    // time.
    offer.SetCompleteBuyState(screen);
    EXPECT_EQ(offer.CurrentType(), DashboardDecorSystem::DashboardDecorationType::None);
    // Enough for the flag to show in 0.1 seconds and the offer to leave in 0.2, with the fill of
    // the line back at 0.
    StepSeconds(0.3);
    EXPECT_TRUE(offer.flagView->IsShown());
    EXPECT_FALSE(offer.IsShown());
    EXPECT_FLOAT_EQ(offer.lineImage->fillAmount, 0);
    // At 0.9 seconds in all, the flag has had its 0.1 to show, its half second on screen and
    // another 0.1 to go, which makes about 0.7.
    StepSeconds(0.6);
    EXPECT_FALSE(offer.flagView->IsShown()) << "half a second after it showed";
}

}  // namespace
