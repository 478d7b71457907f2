// The shared widgets: the button that answers only while fully shown, the grid's cell positions, the money counter
// and the currency panel over the wallet, and the UI manager's look-ups and loading screen.
#include <gmock/gmock.h>

#include "economy/wallet/currency_data.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/shell/loading_screen.h"
#include "presentation/screen_fixture.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"
#include "presentation/widgets/currency_panel.h"
#include "presentation/widgets/grid_builder.h"
#include "presentation/widgets/money_currency_counter.h"

using namespace ScreenSystem;
using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;
using testing::ElementsAre;

namespace {

/// A counter of any currency.
class ProbeCounter final : public BaseCurrencyCounter {
public:
    // Inherit brings in the fields the base class describes; the probe's own currency is set from
    // code and is not described.
    static void Describe(Fields<ProbeCounter>& fields) { fields.Inherit<BaseCurrencyCounter>(); }
    // The currency is read from a field, so one class can stand in for a counter of any currency.
    CurrencyType Type() const override { return currency; }
    void ForceUpdateValue() override {}
    // Never calls the callback, so the probe suits look-up and show or hide tests, but not one
    // that waits for a count to finish.
    void UpdateValue(float, float, Callback) override {}

    CurrencyType currency = CurrencyType::Default;
};

class WidgetsTest : public ScreenTest {
protected:
    // The base call has to stay: this override replaces ScreenTest's registration, and without the
    // call the types registered there would be missing.
    void RegisterTypes(TypeRegistry& types) override {
        ScreenTest::RegisterTypes(types);
        types.AddComponent<ProbeCounter>("ProbeCounter");
    }
    // The currency is assigned after the component is added, so until then the counter reports
    // Default.
    ProbeCounter& MakeCounter(CurrencyType currency) {
        ProbeCounter& counter = *GetWorld().CreateObject("Counter").Add<ProbeCounter>();
        counter.currency = currency;
        return counter;
    }
};

TEST_F(WidgetsTest, AButtonClicksOnlyBetweenTheEndOfItsShowAndTheStartOfItsHide) {
    // The view must exist before ui.button can take it, and the button exists only once ui.button
    // has built the root, so view.button is filled in last.
    WriteContent("screens/button", R"(
        local ui = require "interface"
        local view = ui.view { as = AnimatedButton, look = "pop", time = 0.3, with = { setObjectActive = true } }
        local root = ui.button { name = "Go", label = "GO", view = view }
        view.button = root.components[2]
        return root)");
    SceneObject& object = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/button"));
    auto& animated = *object.Find<AnimatedButton>();
    Button& inner = *object.Find<Button>();
    animated.OnClick().Add(&object, [this] { log.push_back("click"); });

    // An animated show of 0.3 s. The clicks at 0 s and 0.1 s fall inside it and are dropped; the
    // one at 0.4 s is the first to count.
    animated.Show(false);
    inner.Click();
    StepSeconds(0.1);
    inner.Click();
    EXPECT_TRUE(log.empty()) << "still showing";
    StepSeconds(0.3);
    inner.Click();
    EXPECT_THAT(log, ElementsAre("click"));

    animated.Hide(false);
    // Clicked with no frame run since Hide, so the button must stop answering when the hide starts
    // and not when it ends.
    inner.Click();
    EXPECT_THAT(log, ElementsAre("click"));
    StepSeconds(0.4);
    EXPECT_FALSE(object.IsActive()) << "it goes inactive once hidden";
    animated.Show(true);
    EXPECT_TRUE(object.IsActive());
}

TEST(GridBuilderTest, CellsAreCentredAndFillLeftToRightFromTheTop) {
    // A step is cell size plus spacing, 110 across and 60 down. Three columns centred on zero lie
    // at -110, 0 and 110, two rows at 30 and -30. Index 4 is row 1, column 1, hence (0, -30).
    const GridBuilder grid({3, 2}, {100, 50}, {10, 10});
    EXPECT_EQ(grid.GridCapacity(), 6);
    const std::vector<std::pair<int, Vec2>> cells{{0, {-110, 30}}, {1, {0, 30}}, {2, {110, 30}}, {4, {0, -30}}};
    for (const auto& [index, position] : cells) EXPECT_EQ(grid.GetCellPosition(index), position) << index;
    // The short form uses one size and one spacing for both axes. With steps of 40 the centres lie
    // at -20 and 20, and index 3 is the right column of the lower row.
    EXPECT_EQ(GridBuilder({2, 2}, 40, 0).GetCellPosition(3), Vec2(20, -20));
}

TEST_F(WidgetsTest, TheMoneyCounterCountsUpToTheWalletLessTheLevelsMoneyAndAJumpCancelsTheCount) {
    CurrencyData& wallet = CurrencyData::Instance();
    wallet.Set(CurrencyType::Default, 100);
    // The wallet holds 100, of which 40 counts as the level's, so the counter starts at 100 - 40 =
    // 60.
    wallet.IncreaseTemporary(CurrencyType::Default, 40, false);
    SceneObject& object = GetWorld().CreateObject("Money");
    Text& text = *object.Add<Text>();
    auto& counter = *object.Add<MoneyCurrencyCounter>();
    counter.currencyText = &text;
    Step();
    EXPECT_EQ(text.text, "60") << "the level's money is not shown yet";

    // Once the temporary amount is cleared nothing is held back, and the count aims at the full
    // 300.
    wallet.ResetTemporaryCurrency();
    wallet.Set(CurrencyType::Default, 300);
    // A delay of 0.5 s, then a count of 1 s. The checks fall at 0.45 s, still waiting; at 1.0 s,
    // half way from 60 to 300, which is 180; at 1.55 s, arrived; and at 1.85 s, past the callback
    // due at 1.8 s. The tolerance of 10 allows for where the frames fall.
    counter.UpdateValue(0.5f, 1, Note("landed"));
    StepSeconds(0.45);
    EXPECT_EQ(text.text, "60") << "waiting out the delay";
    StepSeconds(0.55);
    EXPECT_NEAR(counter.Value(), 180, 10) << "half way";
    StepSeconds(0.55);
    EXPECT_EQ(text.text, "300");
    EXPECT_TRUE(log.empty()) << "the callback comes 0.3 s after the count";
    StepSeconds(0.3);
    EXPECT_THAT(log, ElementsAre("landed"));

    log.clear();
    wallet.Set(CurrencyType::Default, 1250);
    counter.UpdateValue(0, 1, Note("lost"));
    StepSeconds(0.5);
    wallet.Set(CurrencyType::Default, 12345);
    // Jumps in the middle of the running count. The 2 s after it outlast the rest of that count
    // and its 0.3 s pause, so a count not cancelled would have overwritten the text or logged
    // "lost" by then.
    counter.ForceUpdateValue();
    StepSeconds(2);
    EXPECT_EQ(text.text, "12.3K");
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetsTest, ACurrencyPanelShowsWalletAndLevelTogetherAndHidesAfterACollect) {
    CurrencyData& wallet = CurrencyData::Instance();
    wallet.Set(CurrencyType::Gears, 12);
    wallet.IncreaseTemporary(CurrencyType::Gears, 3, false);
    SceneObject& object = GetWorld().CreateObject("Gears");
    Text& label = *object.Add<Text>();
    auto& panel = *object.Add<CurrencyPanel>();
    panel.currencyType = CurrencyType::Gears;
    panel.currencyCountLabel = &label;
    panel.temporaryCollectHideDelay = 1;
    // The wallet was filled before the panel existed, so the panel is told to read it now: 12 + 3
    // = 15. Unlike the money counter, it adds the level's amount.
    panel.Recalculate();
    EXPECT_EQ(label.text, "15");
    EXPECT_TRUE(panel.IsShown());

    panel.Hide(true);
    // The last argument is true here, and the label follows with no frame run and no Recalculate:
    // 12 + 5 = 17.
    wallet.IncreaseTemporary(CurrencyType::Gears, 2, true);
    EXPECT_EQ(label.text, "17");
    EXPECT_TRUE(panel.IsShown()) << "a collect shows it";
    // The hide delay was set to 1 s, so 1.2 s is enough for the panel to close itself.
    StepSeconds(1.2);
    EXPECT_FALSE(panel.IsShown()) << "and it hides again";

    // With tracking off the 10 gears neither change the label, which would otherwise read 27, nor
    // bring the panel back.
    panel.SetTrackCountUpdate(false);
    wallet.Increase(CurrencyType::Gears, 10);
    EXPECT_EQ(label.text, "17");
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(WidgetsTest, TheUiManagerFindsTheFirstCounterAndRemovesTheLoadingScreenOnce) {
    UiManager& manager = *UiManager::Instance();
    ProbeCounter& first = MakeCounter(CurrencyType::Default);
    ProbeCounter& second = MakeCounter(CurrencyType::Default);
    ProbeCounter& gears = MakeCounter(CurrencyType::Gears);
    // The order matters: two counters share the Default currency, and the look-up must return the
    // earlier one.
    manager.currencyCounters = {&first, &second, &gears};
    BaseCurrencyCounter* found = nullptr;
    EXPECT_TRUE(manager.TryGetCurrencyCounter(CurrencyType::Default, found));
    EXPECT_EQ(found, &first);
    EXPECT_TRUE(manager.TryGetCurrencyCounter(CurrencyType::Gears, found));
    EXPECT_EQ(found, &gears);
    EXPECT_FALSE(manager.TryGetCurrencyCounter(CurrencyType::Energy, found));
    // A failed look-up clears the out parameter; found still pointed at the gears counter from the
    // call before.
    EXPECT_EQ(found, nullptr);
    ProbeCounter* typed = nullptr;
    // This overload searches by the pointer's type and not by currency. All three counters match,
    // so the first in the list wins.
    EXPECT_TRUE(manager.TryGetCurrencyCounter(typed));
    EXPECT_EQ(typed, &first);

    manager.ShowCurrencyCounters(true);
    // The second counter is checked because look-ups never return it: showing and hiding must
    // reach the whole list.
    EXPECT_TRUE(second.IsShown());
    manager.HideCurrencyCounters(true);
    EXPECT_FALSE(second.IsShown());

    SceneObject& loading = GetWorld().CreateObject("Loading");
    manager.loadingScreen = loading.Add<LoadingSystem::LoadingScreen>();
    manager.HideLoadingScreen();
    // Runs a frame before the check, so the removal need not be complete when HideLoadingScreen
    // returns.
    Step();
    EXPECT_EQ(manager.loadingScreen.Get(), nullptr);
    // A repeated call with no loading screen left must pass without effect.
    manager.HideLoadingScreen();
}

}  // namespace
