// The shared widgets: the button that answers only while fully shown, the grid's cell positions, the counters'
// count-up, and the UI manager's look-ups and loading screen.
#include <gmock/gmock.h>

#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "foundation/shell/loading_screen.h"
#include "presentation/screen_fixture.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"
#include "presentation/widgets/grid_builder.h"

using namespace ScreenSystem;
using CurrencySystem::CurrencyType;
using testing::ElementsAre;

namespace {

/// A counter of any currency that counts to a value the test sets.
class ProbeCounter final : public BaseCurrencyCounter {
public:
    static void Describe(Fields<ProbeCounter>& fields) { fields.Inherit<BaseCurrencyCounter>(); }
    CurrencyType Type() const override { return currency; }
    void ForceUpdateValue() override { JumpTo(target); }
    void UpdateValue(float delay, float duration, Callback callback) override {
        CountUpTo([this] { return target; }, delay, duration, callback);
    }

    CurrencyType currency = CurrencyType(1);
    int target = 0;
};

class WidgetsTest : public ScreenTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        ScreenTest::RegisterTypes(types);
        types.AddComponent<ProbeCounter>("ProbeCounter");
    }
    ProbeCounter& MakeCounter(CurrencyType currency) {
        ProbeCounter& counter = *GetWorld().CreateObject("Counter").Add<ProbeCounter>();
        counter.currency = currency;
        return counter;
    }
};

TEST_F(WidgetsTest, AButtonClicksOnlyBetweenTheEndOfItsShowAndTheStartOfItsHide) {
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

    animated.Show(false);
    inner.Click();
    StepSeconds(0.1);
    inner.Click();
    EXPECT_TRUE(log.empty()) << "still showing";
    StepSeconds(0.3);
    inner.Click();
    EXPECT_THAT(log, ElementsAre("click"));

    animated.Hide(false);
    inner.Click();
    EXPECT_THAT(log, ElementsAre("click"));
    StepSeconds(0.4);
    EXPECT_FALSE(object.IsActive()) << "it goes inactive once hidden";
    animated.Show(true);
    EXPECT_TRUE(object.IsActive());
}

TEST(GridBuilderTest, CellsAreCentredAndFillLeftToRightFromTheTop) {
    const GridBuilder grid({3, 2}, {100, 50}, {10, 10});
    EXPECT_EQ(grid.GridCapacity(), 6);
    const std::vector<std::pair<int, Vec2>> cells{{0, {-110, 30}}, {1, {0, 30}}, {2, {110, 30}}, {4, {0, -30}}};
    for (const auto& [index, position] : cells) EXPECT_EQ(grid.GetCellPosition(index), position) << index;
    EXPECT_EQ(GridBuilder({2, 2}, 40, 0).GetCellPosition(3), Vec2(20, -20));
}

TEST_F(WidgetsTest, ACounterCountsUpAfterItsDelayAndAJumpCancelsTheCount) {
    ProbeCounter& counter = MakeCounter(CurrencyType(1));
    counter.SetValue(100);
    counter.target = 300;
    counter.UpdateValue(0.5f, 1, Note("landed"));
    StepSeconds(0.45);
    EXPECT_EQ(counter.Value(), 100) << "waiting out the delay";
    StepSeconds(0.55);
    EXPECT_NEAR(counter.Value(), 200, 10) << "half way";
    StepSeconds(0.55);
    EXPECT_EQ(counter.Value(), 300);
    EXPECT_TRUE(log.empty()) << "the callback comes 0.3 s after the count";
    StepSeconds(0.3);
    EXPECT_THAT(log, ElementsAre("landed"));

    log.clear();
    counter.target = 900;
    counter.UpdateValue(0, 1, Note("lost"));
    StepSeconds(0.5);
    counter.target = 1000;
    counter.ForceUpdateValue();
    EXPECT_EQ(counter.Value(), 1000);
    StepSeconds(2);
    EXPECT_EQ(counter.Value(), 1000);
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetsTest, TheUiManagerFindsTheFirstCounterAndRemovesTheLoadingScreenOnce) {
    UiManager& manager = *UiManager::Instance();
    ProbeCounter& first = MakeCounter(CurrencyType(1));
    ProbeCounter& second = MakeCounter(CurrencyType(1));
    ProbeCounter& gears = MakeCounter(CurrencyType(2));
    manager.currencyCounters = {&first, &second, &gears};
    BaseCurrencyCounter* found = nullptr;
    EXPECT_TRUE(manager.TryGetCurrencyCounter(CurrencyType(1), found));
    EXPECT_EQ(found, &first);
    EXPECT_TRUE(manager.TryGetCurrencyCounter(CurrencyType(2), found));
    EXPECT_EQ(found, &gears);
    EXPECT_FALSE(manager.TryGetCurrencyCounter(CurrencyType(3), found));
    EXPECT_EQ(found, nullptr);
    ProbeCounter* typed = nullptr;
    EXPECT_TRUE(manager.TryGetCurrencyCounter(typed));
    EXPECT_EQ(typed, &first);

    manager.ShowCurrencyCounters(true);
    EXPECT_TRUE(second.IsShown());
    manager.HideCurrencyCounters(true);
    EXPECT_FALSE(second.IsShown());

    SceneObject& loading = GetWorld().CreateObject("Loading");
    manager.loadingScreen = loading.Add<LoadingSystem::LoadingScreen>();
    manager.HideLoadingScreen();
    Step();
    EXPECT_EQ(manager.loadingScreen.Get(), nullptr);
    manager.HideLoadingScreen();
}

}  // namespace
