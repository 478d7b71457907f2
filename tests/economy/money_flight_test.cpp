// The fly-to-counter effect and a summary row's count-up: bursts by size, one collect that plays every waiting burst
// into its counter and calls back after the move and 0.7 s, bursts without a counter that keep waiting, the pull of
// a burst's particles into their target one after another, and amounts written in thousands as they count.
#include "economy/progress/summary_panel.h"
#include "economy/wallet/currency_effector.h"
#include "economy/wallet/currency_manager.h"
#include "economy_fixture.h"
#include "engine/content/type_registry.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/render_system.h"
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
    // Calls back at once, so counting takes no time of its own and the tests measure the flight
    // alone.
    void UpdateValue(float, float, Callback callback) override {
        ++updates;
        callback();
    }
    int updates = 0;
};

// Builds a small interface by hand: a UI manager with a canvas, no counters until a test adds one,
// and a burst template for money alone.
class MoneyFlightTest : public EconomyTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        EconomyTest::RegisterTypes(types);
        types.AddComponent<CountingCounter>("CountingCounter");
    }
    void SetUp() override {
        EconomyTest::SetUp();
        // Five particles leave at time 0 and live for 10 s, longer than any test here steps, so
        // none expires during a check. They are simulated in local space, so a target's position
        // must be converted before it is compared with theirs.
        WriteContent("effects/money", R"(
            local burst = ParticleSystem { playOnStart = false, looping = false, rate = 0, simulationSpace = "Local",
                                           bursts = { { time = 0, count = 5 } }, maxParticles = 5, speed = { 200, 400 },
                                           spread = 90, lifetime = { 10, 10 } }
            return object { components = { UiRect {}, CurrencyEffector { currentParticles = burst } },
                            children = { object { components = { burst } } } })");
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
        // A collect finds its counters through this list; a counter that merely exists in the
        // scene would leave the bursts waiting.
        _ui->currencyCounters.push_back(&counter);
        return counter;
    }
    CurrencyManager& Money() { return CurrencyManager::Instance(); }
    /// A point of the canvas away from its centre; a screen gives the canvas its scale.
    SceneObject& Goal() {
        GetWorld().System<RenderSystem>().SetScreen({1080, 1920}, {0, 0, 1080, 1920});
        SceneObject& goal = GetWorld().CreateObject("Goal", &_ui->Host());
        goal.Add<UiRect>()->position = {300, 500};
        return goal;
    }

private:
    ScreenSystem::UiManager* _ui = nullptr;
};

TEST_F(MoneyFlightTest, OneCollectFliesEveryBurstIntoItsCounterAndCallsBackAfterTheMove) {
    // None still creates one burst. Together the sizes give 1 + 1 + 2 + 3 + 4 = 11, the number the
    // checks below rely on. The bursts pile up, which is why each round compares with the size
    // before it.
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
    // The callback is due after the 0.7 s move and a further 0.7 s, so at 1.4 s: not yet at 1.35
    // s, done at 1.45 s.
    StepSeconds(1.35);
    EXPECT_EQ(called, 0);
    StepSeconds(0.1);
    EXPECT_EQ(called, 1) << "the collect's timer runs to its end all the same";

    CountingCounter& counter = AddCounter();
    // Picks up the eleven bursts the first collect left waiting. The counter is asked during this
    // call, before any frame has passed, not when the particles land.
    Money().CollectCurrencyEffector(0.5f, true);
    EXPECT_EQ(counter.updates, 11) << "each burst asks its counter once";
    StepSeconds(3);
    EXPECT_TRUE(Money().Effectors().empty()) << "every burst removes itself once it has landed";
}

TEST_F(MoneyFlightTest, TheBurstIsPulledIntoTheTargetOneParticleAfterAnother) {
    CurrencySystem::CurrencyEffector& effector = *Money().CreateCurrencyEffector(CurrencyType::Default, Vec3(0));
    ParticleSystem& burst = *effector.currentParticles;
    SceneObject& goal = Goal();
    int called = 0;
    const double started = GetWorld().Time().time;
    effector.StartCollect(goal, 0.5f, Callback(nullptr, [&] { ++called; }));
    ASSERT_EQ(burst.Particles().size(), 5u) << "the burst leaves at once";
    StepSeconds(0.25);
    EXPECT_TRUE(burst.IsPlaying());
    // At the lowest speed of 200 a particle is about 50 from the centre after 0.25 s, so 40 leaves
    // some margin and still shows that nothing has been pulled back.
    for (const Particle& particle : burst.Particles()) EXPECT_GT(glm::length(particle.position), 40);

    // Brings the time to 0.35 s, just past the least delay of 0.3 s.
    StepSeconds(0.1);
    ASSERT_FALSE(burst.IsPlaying()) << "the pull began after the least delay, and stopped the emission";
    ASSERT_EQ(burst.Particles().size(), 5u) << "the living particles stay";
    // Held still, the particles move only by the pull. The first starts at v = 0.3, the last at v = 1: never.
    for (Particle& particle : burst.Particles()) particle.velocity = Vec3(0);
    // The goal's position is brought into the burst's own space, since the particles are stored
    // there. The two start positions are copies, so they stay put while the particles move.
    const Vec3 end = burst.ToSimulationSpace(goal.Position());
    const Vec3 first = burst.Particles().front().position, last = burst.Particles().back().position;
    // By now 0.35 s of the 1.5 s pull has passed, under a quarter, so even the first particle has
    // not set off.
    StepSeconds(0.3);
    EXPECT_EQ(burst.Particles().front().position, first) << "v has not yet passed the first start value";

    while (called == 0 && GetWorld().Time().time < 3) Step();
    // The delay of 0.3 s and the pull of 0.5 + 1 s give 1.8 s; the tolerance allows for the length
    // of a frame.
    EXPECT_NEAR(GetWorld().Time().time - started, 0.3 + (0.5 + 1), 0.05) << "after the least delay, (d + most) s";
    EXPECT_LT(glm::distance(burst.Particles().front().position, end), 1) << "arrived";
    EXPECT_GT(glm::distance(burst.Particles()[3].position, end), 1) << "on its way still when the pull ended";
    EXPECT_EQ(burst.Particles().back().position, last);
    EXPECT_EQ(Money().Effectors().size(), 1u);
    // The reference turns false when the object is destroyed. It has to be taken before the step,
    // because the effector itself is gone afterwards.
    const Ref<SceneObject> host = &effector.Host();
    Step();
    EXPECT_TRUE(Money().Effectors().empty()) << "removed the frame after";
    EXPECT_FALSE(host) << "and destroyed";
}

TEST_F(MoneyFlightTest, AForcedCollectEndsThePullAtOnceAndADestroyedEffectorCallsNoOneBack) {
    SceneObject& goal = Goal();
    int called = 0;
    CurrencySystem::CurrencyEffector* effector = Money().CreateCurrencyEffector(CurrencyType::Default, Vec3(0));
    effector->currentParticles->bursts = {{0, 1}};  // a lone particle spreads no start values
    effector->StartCollect(goal, 0.5f, Callback(nullptr, [&] { ++called; }));
    // At 0.4 s the 0.3 s delay is over and the pull is running.
    StepSeconds(0.4);
    // The callback runs inside this call, while the effector is removed on the next frame, as
    // after a pull that ends by itself.
    effector->ForceCollect();
    EXPECT_EQ(called, 1);
    Step();
    EXPECT_TRUE(Money().Effectors().empty());

    for (const float destroyedAfter : {0.1f, 0.6f}) {  // before the pull, and during it
        effector = Money().CreateCurrencyEffector(CurrencyType::Default, Vec3(0));
        effector->StartCollect(goal, 0.5f, Callback(nullptr, [&] { ++called; }));
        StepSeconds(destroyedAfter);
        GetWorld().Destroy(&effector->Host());
        // Two more seconds go past the 1.8 s at which the callback would have come. The count
        // stays at the 1 left by the forced collect above.
        StepSeconds(2);
        EXPECT_EQ(called, 1) << destroyedAfter;
    }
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
    // Sets the full reward on its label at once, while the counting text waits at 0 until the
    // animation is started.
    row.Initialize(false, "summary_level_time", 1500);
    EXPECT_EQ(row.rewardLabel->text, "1.5K");
    EXPECT_EQ(row.moneyText->text, "0");
    EXPECT_FALSE(row.IsGetStart());
    row.TryStartAdditionalAnimation(0);
    StepSeconds(0.5);
    // Halfway through the one-second animation the amount is 750, which is under a thousand and so
    // written out in full.
    EXPECT_EQ(row.moneyText->text, "750");
    // At 1.1 s the animation is over, and the count stays at the reward without running past it.
    StepSeconds(0.6);
    EXPECT_EQ(row.moneyText->text, "1.5K");
}

}  // namespace
