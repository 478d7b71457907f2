// The fly-to-counter effect and a summary row's count-up: bursts by size, one collect that plays every waiting burst
// into its counter and calls back after the move and 0.7 s, bursts without a counter that keep waiting, and amounts
// written in thousands as they count.
#include "economy/progress/summary_panel.h"
#include "economy/wallet/currency_effector.h"
#include "economy/wallet/currency_manager.h"
#include "economy_fixture.h"
#include "engine/content/type_registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/base_currency_counter.h"

namespace {

using CurrencySystem::CurrencyManager;
using CurrencySystem::CurrencyType;
using CurrencySystem::MoneyEffectType;

/// A money counter that notes how often it is asked to count.
class CountingCounter final : public ScreenSystem::BaseCurrencyCounter {
public:
    static void Describe(Fields<CountingCounter>& fields) { fields.Inherit<BaseCurrencyCounter>(); }
    CurrencyType Type() const override { return CurrencyType::Default; }
    void ForceUpdateValue() override {}
    void UpdateValue(float, float, Callback callback) override {
        ++updates;
        callback();
    }
    int updates = 0;
};

class MoneyFlightTest : public EconomyTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        EconomyTest::RegisterTypes(types);
        types.AddComponent<CountingCounter>("CountingCounter");
    }
    void SetUp() override {
        EconomyTest::SetUp();
        WriteContent("effects/coin", "return object { components = { UiRect { size = { 40, 40 } } } }");
        WriteContent("effects/money", R"(return object { components = { UiRect {},
            CurrencyEffector { coinTemplate = "effects/coin", coinCount = 5 } } })");
        WriteContent("settings/currency_manager",
                     R"(return CurrencyManager { currencyEffectors = { "effects/money" } })");
        SceneObject& interface = GetWorld().CreateObject("Interface");
        interface.Add<UiRect>();
        _ui = interface.Add<ScreenSystem::UiManager>();
        _ui->canvas = interface.Add<Canvas>();
    }
    CountingCounter& AddCounter() {
        SceneObject& object = GetWorld().CreateObject("Money", &_ui->Host());
        object.Add<UiRect>();
        CountingCounter& counter = *object.Add<CountingCounter>();
        _ui->currencyCounters.push_back(&counter);
        return counter;
    }
    CurrencyManager& Money() { return CurrencyManager::Instance(); }

private:
    ScreenSystem::UiManager* _ui = nullptr;
};

TEST_F(MoneyFlightTest, OneCollectFliesEveryBurstIntoItsCounterAndCallsBackAfterTheMove) {
    for (const auto& [size, bursts] : {std::pair{MoneyEffectType::None, 1},
                                       {MoneyEffectType::Small, 1},
                                       {MoneyEffectType::Medium, 2},
                                       {MoneyEffectType::Big, 3},
                                       {MoneyEffectType::Huge, 4}}) {
        const size_t before = Money().Effectors().size();
        Money().CreateMoneyEffector(size, Vec3(0));
        EXPECT_EQ(Money().Effectors().size() - before, size_t(bursts));
    }
    EXPECT_EQ(Money().CreateCurrencyEffector(CurrencyType::Gears, Vec3(0)), nullptr) << "no template for Gears";

    int called = 0;
    Money().CollectCurrencyEffector(0.7f, false, Callback(nullptr, [&] { ++called; }));
    EXPECT_EQ(Money().Effectors().size(), 11u) << "without a counter every burst waits";
    StepSeconds(1.35);
    EXPECT_EQ(called, 0);
    StepSeconds(0.1);
    EXPECT_EQ(called, 1) << "the collect's timer runs to its end all the same";

    CountingCounter& counter = AddCounter();
    Money().CollectCurrencyEffector(0.5f, true);
    EXPECT_EQ(counter.updates, 11) << "each burst asks its counter once";
    StepSeconds(3);
    EXPECT_TRUE(Money().Effectors().empty()) << "every burst removes itself once it has landed";
}

TEST_F(MoneyFlightTest, ASummaryRowCountsItsRewardUpInThousands) {
    WriteContent("parts/row", R"(
        local money = Text {}
        local full = Text {}
        return object { components = { UiRect {}, SummaryPanelInfo { moneyText = money, rewardLabel = full,
                                                                     rewardAnimationDuration = 1 } },
          children = { object { components = { UiRect {}, money } }, object { components = { UiRect {}, full } } } })");
    auto& row = *GetWorld()
                     .Instantiate(*GetWorld().Assets().Load<Template>("parts/row"))
                     .Find<UnlockVehicleSystem::SummaryPanelInfo>();
    row.Initialize(false, "summary_level_time", 1500);
    EXPECT_EQ(row.rewardLabel->text, "1.5K");
    EXPECT_EQ(row.moneyText->text, "0");
    EXPECT_FALSE(row.IsGetStart());
    row.TryStartAdditionalAnimation(0);
    StepSeconds(0.5);
    EXPECT_EQ(row.moneyText->text, "750");
    StepSeconds(0.6);
    EXPECT_EQ(row.moneyText->text, "1.5K");
}

}  // namespace
