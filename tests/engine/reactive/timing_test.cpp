// Timers, streams and routines: when they run, and that they end with their owner.
#include <gmock/gmock.h>

#include "engine/reactive/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

class Owner : public Component {
public:
    std::vector<std::string> heard;

    // Runs up to its first wait when started, so "step 0" is heard at once, and "done" comes one
    // frame after the last step.
    Routine Count(int steps) {
        for (int i = 0; i < steps; ++i) {
            heard.push_back("step " + std::to_string(i));
            co_await Wait::Frame();
        }
        heard.push_back("done");
    }
    Routine Outer() {
        heard.push_back("outer");
        // Outer goes on only when Count has ended, and the half second begins to run from then.
        co_await Count(1);
        co_await Wait::Seconds(0.5);
        heard.push_back("outer done");
    }
    Routine Fails() {
        // The wait puts the failure below into a later frame, when the scheduler resumes the
        // routine, and not into the call to Start.
        co_await Wait::Frame();
        Ref<SceneObject>()->SetActive(false);
    }
};

class TimingTest : public WorldTest {
protected:
    Owner& MakeOwner() { return *GetWorld().CreateObject("owner").Add<Owner>(); }
};

TEST_F(TimingTest, ADueTimeOfZeroMeansTheNextFrameEvenWhenTimeStandsStill) {
    Owner& owner = MakeOwner();
    GetWorld().SetTimeScale(0);
    owner.After(0, [&] { owner.heard.push_back("zero"); });
    owner.After(-1, [&] { owner.heard.push_back("negative"); });
    owner.After(0.1f, [&] { owner.heard.push_back("scaled"); });
    owner.After(
        0.1f, [&] { owner.heard.push_back("unscaled"); }, Clock::Unscaled);
    // Even a due time of zero or less must not run the callback inside After.
    EXPECT_TRUE(owner.heard.empty());
    Step();
    EXPECT_THAT(owner.heard, ElementsAre("zero", "negative"));
    Step(10);
    EXPECT_THAT(owner.heard, ElementsAre("zero", "negative", "unscaled"));
}

TEST_F(TimingTest, StreamsRunInSubscriptionOrderAndAssigningAHandleCancelsTheOldOne) {
    Owner& owner = MakeOwner();
    owner.EveryFrame([&] { owner.heard.push_back("first"); });
    owner.NextFrame([&] { owner.heard.push_back("next"); });
    owner.EveryFrame([&] { owner.heard.push_back("second"); });
    Subscription timer = owner.After(0, [&] { owner.heard.push_back("cancelled"); });
    // The assignment cancels the timer the handle held before, so only "kept" is heard.
    timer = owner.After(0, [&] { owner.heard.push_back("kept"); });
    owner.EveryNthFrame(2, [&] { owner.heard.push_back("even"); });
    Step(2);
    // The first four entries are frame one and the last three frame two, where the one-time
    // callbacks are gone and the every-second-frame one comes due.
    EXPECT_THAT(owner.heard, ElementsAre("first", "next", "second", "kept", "first", "second", "even"));
}

TEST_F(TimingTest, PollingGivesItsFirstValueAtOnceAndThenOnlyChanges) {
    Owner& owner = MakeOwner();
    int source = 1;
    std::vector<int> seen;
    owner.WhenChanged([&] { return source; }, [&](int value) { seen.push_back(value); });
    EXPECT_THAT(seen, ElementsAre(1));
    Step();
    source = 2;
    // The value 2 is overwritten before the next poll, so it is never seen.
    source = 3;
    Step(2);
    EXPECT_THAT(seen, ElementsAre(1, 3)) << "several changes within a frame give one reaction";
}

TEST_F(TimingTest, TimersEndWithTheirOwnersDestructionNotItsDeactivation) {
    Owner& owner = MakeOwner();
    int ticks = 0;
    owner.Every(0.05f, [&] { ++ticks; });
    owner.Host().SetActive(false);
    StepSeconds(0.5);
    // Half a second holds about ten periods of 0.05 s; the bound is loose so that rounding of
    // frame times does not matter.
    EXPECT_GT(ticks, 5) << "deactivation ends no timer";
    GetWorld().Destroy(&owner.Host());
    const int before = ticks;
    StepSeconds(0.5);
    EXPECT_EQ(ticks, before);
}

TEST_F(TimingTest, ARoutineRunsItsFirstStepAtOnceAndEndsWhenItsOwnerIsDisabled) {
    Owner& owner = MakeOwner();
    owner.Start(owner.Count(3));
    EXPECT_THAT(owner.heard, ElementsAre("step 0"));
    Step();
    EXPECT_THAT(owner.heard, ElementsAre("step 0", "step 1"));
    owner.SetEnabled(false);
    // Enabling the owner again before the next frame must not bring the routine back. Otherwise
    // the five frames below would add "step 2" and "done".
    owner.SetEnabled(true);
    Step(5);
    EXPECT_THAT(owner.heard, ElementsAre("step 0", "step 1"));
}

TEST_F(TimingTest, ARoutineMayWaitForAnotherAndForTime) {
    Owner& owner = MakeOwner();
    owner.Start(owner.Outer());
    EXPECT_THAT(owner.heard, ElementsAre("outer", "step 0"));
    Step();
    EXPECT_THAT(owner.heard, ElementsAre("outer", "step 0", "done"));
    // 0.45 s falls short of the half second; the further 0.1 s below brings the total to 0.55 s
    // and passes it.
    StepSeconds(0.45);
    EXPECT_EQ(owner.heard.size(), 3u);
    StepSeconds(0.1);
    EXPECT_EQ(owner.heard.back(), "outer done");
    EXPECT_EQ(GetWorld().GetScheduler().RoutineCount(), 0u);
}

TEST_F(TimingTest, AFailingRoutineIsLoggedAndEnds) {
    Owner& owner = MakeOwner();
    LogRecorder log;
    owner.Start(owner.Fails());
    Step(3);
    EXPECT_TRUE(log.Has(Log::Level::Error, "owner (Owner) in a routine")) << log.All();
    // A failed routine must also be removed, not just logged, or it would stay in the scheduler's
    // count.
    EXPECT_EQ(GetWorld().GetScheduler().RoutineCount(), 0u);
}

TEST_F(TimingTest, PhysicsStepsFollowScaledTimeAtFiftyASecond) {
    Owner& owner = MakeOwner();
    int steps = 0;
    owner.EveryPhysicsStep([&] { ++steps; });
    StepSeconds(1);
    EXPECT_EQ(steps, 50);
    GetWorld().SetTimeScale(0.5f);
    // One second at half speed is 0.5 s of scaled time, so 25 more steps.
    StepSeconds(1);
    EXPECT_EQ(steps, 75);
    // The argument is one frame's length in seconds, not a number of frames. It is cut to 0.1 s
    // and halved to 0.05 s, which holds two whole steps of 0.02 s.
    GetWorld().Step(5);
    EXPECT_EQ(steps, 77) << "a frame advances at most 0.1 s";
}

}  // namespace
