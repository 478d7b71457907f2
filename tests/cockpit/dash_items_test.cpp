// Decorations that come alive: the weighted pick of a figure's animations and its pauses, a skull knob's bursts,
// and a charm whose lightning never comes once it is switched off.
#include "cockpit/decor/dash_items.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

using namespace Game::DashItem;
using Veltweens::VeltweenAnimation;

// Builds small decorations from Lua templates and checks them by stepping the world and watching
// the state they leave. Make writes the text as content and instantiates the template loaded from
// it, so the components run as they would in a scene. Time moves only through Step and
// StepSeconds, and each delay has equal min and max, which makes the expected moments exact.
class DashItemsTest : public GameTest {
protected:
    SceneObject& Make(std::string_view lua) {
        WriteContent("decor/item", lua);
        return GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("decor/item"));
    }
};

TEST_F(DashItemsTest, AFigurePicksByWeightAndWaitsOutWhatItPlays) {
    SceneObject& hand = Make(R"(
        local nod = VeltweenAnimation { duration = 2 }
        local sway = VeltweenAnimation { duration = 2 }
        return object { name = "Hand", components = { nod, sway, ZombieHand {
            startDelay = { min = 0, max = 0 }, betweenDelay = { min = 1, max = 1 },
            animationInfos = { { animation = nod, duration = 2, speed = 2, weight = 1 },
                               { animation = sway, duration = 2, speed = 2, weight = 3 } } } } })");
    // The second animation has 3 of the total weight 1 + 3, so it should come up in 0.75 of the
    // picks. Over 4000 picks the standard deviation is about 0.007, which leaves the 0.03
    // tolerance more than four deviations wide.
    const ZombieHand& figure = *hand.Find<ZombieHand>();
    int second = 0;
    for (int i = 0; i < 4000; ++i) second += figure.PickAnimation() == &figure.animationInfos[1];
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);

    // Each cycle waits its pause and the picked one's length at its speed, 1 + 2 / 2 seconds: starts at 0, 2, 4, 6.
    const std::vector<VeltweenAnimation*> timelines = hand.FindAll<VeltweenAnimation>();
    std::vector<Veltweens::VeltweenState> last(timelines.size(), Veltweens::VeltweenState::None);
    int starts = 0;
    // Seven seconds end midway between the start at 6 and the next at 8, so a frame of rounding
    // cannot change the count.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Step();
        for (size_t i = 0; i < timelines.size(); ++i) {
            const Veltweens::VeltweenState now = timelines[i]->CurrentState();
            // Only the frame in which a timeline enters PlayedForward counts. The pause between
            // plays lets the same timeline be counted again when it is picked twice in a row.
            starts += now == Veltweens::VeltweenState::PlayedForward && last[i] != now;
            last[i] = now;
        }
    }
    EXPECT_EQ(starts, 4);
    // The picks are random and four of them may all fall on one timeline, so the larger scale is
    // checked.
    EXPECT_EQ(std::max(timelines[0]->timeScale, timelines[1]->timeScale), 2) << "played at its speed";
}

TEST_F(DashItemsTest, AFigureWithSpeedZeroOnlyWaitsAndSaysSo) {
    LogRecorder log;
    SceneObject& hand = Make(R"(
        local nod = VeltweenAnimation { duration = 2 }
        return object { name = "Hand", components = { nod, ZombieHand {
            startDelay = { min = 0, max = 0 }, betweenDelay = { min = 1, max = 1 },
            animationInfos = { { animation = nod, duration = 2, speed = 0 } } } } })");
    // With no start delay and a pause of 1 second, the tries fall at 0, 1 and 2 seconds, hence
    // three errors in 2.5.
    StepSeconds(2.5);
    EXPECT_NE(hand.Find<VeltweenAnimation>()->CurrentState(), Veltweens::VeltweenState::PlayedForward);
    EXPECT_EQ(log.Count(Log::Level::Error), 3) << "once a second";
}

TEST_F(DashItemsTest, ACharmSwitchedOffBeforeItsLightningShowsNone) {
    SceneObject& charm = Make(R"(
        local sparks = ParticleSystem { playOnStart = false }
        return object { name = "Charm", components = { sparks, HangingFrankenstein {
            startDelay = { min = 0.5, max = 0.5 }, betweenDelay = { min = 3, max = 3 },
            lightningFx = sparks, lightningFxDelay = 1 } } })");
    ParticleSystem& sparks = *charm.Find<ParticleSystem>();
    StepSeconds(1.2);  // the cycle has started, its lightning is due at 1.5 s
    charm.SetActive(false);
    // This second runs from 1.2 to 2.2 s, past the moment the lightning was due, while the charm
    // is inactive.
    StepSeconds(1);
    charm.SetActive(true);
    EXPECT_FALSE(sparks.IsPlaying());
    // The new start needs 0.5 + 1 = 1.5 s, and the extra 0.1 s leaves room for frame rounding.
    StepSeconds(1.6);
    EXPECT_TRUE(sparks.IsPlaying()) << "a new start: 0.5 s, then the lightning after 1 s";
}

}  // namespace
