// Components that designers drop onto objects: timeline starters, static batching, trigger relays, scale setters and
// self-destruct timers; the id source and the switchable debug log.
#include "engine/content/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "foundation/kit/debug_system/custom_debug.h"
#include "foundation/kit/scene_utilities/id_creator.h"
#include "foundation/kit/scene_utilities/scene_helpers.h"
#include "foundation/kit/scene_utilities/tween_starters.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

using namespace Utils;
using Veltweens::VeltweenAnimation;
using Veltweens::VeltweenState;

namespace {

class SceneUtilitiesTest : public GameTest {
protected:
    void SetUp() override { Step(); }

    /// A timeline of half a second on an inactive object, with the starter `T` beside it.
    template <class T>
    T& MakeStarter(VeltweenAnimation*& timeline) {
        SceneObject& object = GetWorld().CreateObject("Starter");
        // Kept off so that the caller can set the delays first; the caller then switches the host
        // on, and that first enable starts the wait.
        object.SetActive(false);
        timeline = object.Add<VeltweenAnimation>();
        timeline->duration = 0.5f;
        T& starter = *object.Add<T>();
        starter.tweenAnimation = timeline;
        return starter;
    }
    /// A start leaves the timeline playing from 0 in the frame it happens.
    static bool JustStarted(const VeltweenAnimation& timeline) {
        // The state alone holds for the whole half second of play. Asking for time 0 as well picks
        // out the one frame of the start, which is what lets a test count starts.
        return timeline.CurrentState() == VeltweenState::PlayedForward && timeline.CurrentTime() == 0;
    }
};

TEST_F(SceneUtilitiesTest, ATimelineStartsAfterTheDelayOfEachEnablingUnlessDisabledMeanwhile) {
    VeltweenAnimation* timeline = nullptr;
    PlayTweenOnEnable& starter = MakeStarter<PlayTweenOnEnable>(timeline);
    starter.delay = 1;
    starter.Host().SetActive(true);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::BeginState);
    StepSeconds(0.5);
    starter.Host().SetActive(false);
    // The first wait would have ended 1 s after the enabling. By now 1.5 s have passed, so a wait
    // that lived on through the disabling would have started the timeline.
    StepSeconds(1);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::BeginState) << "never started";

    // Put at its end by hand, so that the begin state seen after the next enabling can only come
    // from the starter resetting it.
    timeline->SetEndState();
    starter.Host().SetActive(true);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::BeginState) << "enabled again, from the begin state";
    StepSeconds(0.9);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::BeginState) << "the delay starts again";
    // Together 1.05 s, just past the delay of 1 s. The timeline lasts 0.5 s, so it is still
    // playing when it is looked at.
    StepSeconds(0.15);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::PlayedForward);

    starter.SetEnabled(false);
    starter.delay = 0;
    // Here the component is switched and not its object; that counts as an enabling too. No frame
    // runs before the check, so the start happens inside this call.
    starter.SetEnabled(true);
    EXPECT_TRUE(JustStarted(*timeline)) << "without a delay, at once";
    // With no timeline set, enabling has nothing to start and must simply get through; there is no
    // result to check.
    starter.tweenAnimation = nullptr;
    starter.SetEnabled(false);
    starter.SetEnabled(true);
}

TEST_F(SceneUtilitiesTest, ALoopingStarterRestartsItsTimelineEveryPeriodFromEachStart) {
    VeltweenAnimation* timeline = nullptr;
    LoopTween& looper = MakeStarter<LoopTween>(timeline);
    looper.startDelay = 1;
    looper.delay = 2;
    looper.Host().SetActive(true);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::BeginState);
    std::vector<int> starts;
    // Six seconds at 60 frames each. Starts are due after 1, 3 and 5 s, near frames 60, 180 and
    // 300; the next would fall at 420, after the loop. One frame either way is allowed for
    // rounding.
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        Step();
        if (JustStarted(*timeline)) starts.push_back(frame);
    }
    ASSERT_EQ(starts.size(), 3u);
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 60 + 120 * int(i), 1) << i;

    // Now shorter than the timeline's 0.5 s, so every restart comes before the end. Two seconds
    // are enough for the old 2 s period to run out and the short ones to take over.
    looper.delay = 0.2f;
    StepSeconds(2);
    looper.SetEnabled(false);
    Step();
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::PlayedForward) << "restarted before it could end";
    StepSeconds(1);
    EXPECT_EQ(timeline->CurrentState(), VeltweenState::EndState) << "a timeline already playing plays on to its end";
    // Sixty frames are a second, room for five periods of 0.2 s, so a loop still running would be
    // noticed.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_FALSE(JustStarted(*timeline)) << "no more starts once disabled";
    }
}

TEST_F(SceneUtilitiesTest, DesignersWireTriggersBatchingScalesAndLifetimes) {
    // The sign and the kept object are locals so that they can be both referred to and placed as
    // children. The pit's trigger calls the sign's scale setter with 2 when something enters, and
    // the ball starts above the pit to fall into it.
    WriteContent("props/yard", R"(
        local sign = object { name = "Sign", components = { SetGlobalScale {} } }
        local kept = object { name = "Kept", components = { MeshRenderer {} } }
        return object { name = "Yard", children = {
            object { name = "Pit", components = {
                BoxCollider { trigger = true, size = {4, 1, 4} },
                TriggerEnterHandler { onEnter = { call(sign.components[1], "Invoke", 2) } },
            } },
            object { name = "Ball", position = {0, 3, 0}, components = { Body {}, SphereCollider { radius = 0.3 } } },
            object { name = "Crates", components = { StaticBatcher {}, MeshRenderer {} }, children = {
                object { name = "Crate", components = { MeshRenderer {} } },
            } },
            object { name = "Fence", components = { StaticBatcher { objects = { kept } } }, children = {
                kept, object { name = "Loose", components = { MeshRenderer {} } },
            } },
            object { name = "Flash", components = { Destroyer { lifeTime = 0.5 } } },
            sign,
        } })");
    SceneObject& yard = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("props/yard"));
    // This pointer is used only while the object still exists. After its life time the test looks
    // it up by name again, since the object has been freed by then.
    SceneObject* flash = yard.FindChild("Flash");
    std::vector<std::string> entered;
    // A listener added in code beside the one wired in the content; both have to be called.
    yard.FindChild("Pit")->Find<TriggerEnterHandler>()->OnEnter.Add(
        yard.FindChild("Pit"), [&](Collider& collider) { entered.push_back(collider.Host().Name()); });
    Step();
    // Without a list the batcher takes its own object and those below it. With a list, as on the
    // fence, it marks the listed ones and leaves the other child alone.
    EXPECT_TRUE(yard.FindChild("Crates")->Find<MeshRenderer>()->isStatic);
    EXPECT_TRUE(yard.FindChild("Crates/Crate")->Find<MeshRenderer>()->isStatic);
    EXPECT_TRUE(yard.FindChild("Fence/Kept")->Find<MeshRenderer>()->isStatic);
    EXPECT_FALSE(yard.FindChild("Fence/Loose")->Find<MeshRenderer>()->isStatic) << "only the listed objects";

    // With the step before it this is still short of the 0.5 s life time.
    StepSeconds(0.45);
    EXPECT_FALSE(flash->IsDestroying());
    StepSeconds(1.5);
    EXPECT_EQ(yard.FindChild("Flash"), nullptr) << "destroyed after its life time";
    EXPECT_EQ(entered, std::vector<std::string>{"Ball"});
    // Shows that the call wired in the content arrived: the ball's entry scaled the sign to 2 on
    // every axis.
    EXPECT_EQ(yard.FindChild("Sign")->LossyScale(), Vec3(2));
}

TEST_F(SceneUtilitiesTest, IdsAreNewAndTheDebugLogFollowsItsSwitch) {
    IdCreator ids;
    std::vector<int> given;
    for (int i = 0; i < 200; ++i) {
        const int id = ids.GetId();
        EXPECT_TRUE(id >= 1 && id < 1000000) << id;
        EXPECT_FALSE(ids.AddId(id)) << "taken";
        given.push_back(id);
    }
    // Sorting puts equal ids next to each other, so finding no equal neighbours means that all 200
    // differ.
    std::sort(given.begin(), given.end());
    EXPECT_EQ(std::adjacent_find(given.begin(), given.end()), given.end());
    EXPECT_TRUE(ids.AddId(1000000)) << "given ids are taken whatever their range";
    ids.Clear();
    EXPECT_TRUE(ids.AddId(given.front()));

    using Bralkit::DebugSystem::CustomDebug;
    LogRecorder log;
    SceneObject& crate = GetWorld().CreateObject("Crate");
    EXPECT_TRUE(CustomDebug::IsEnabled());
    CustomDebug::LogWarning("slipping", &crate);
    CustomDebug::LogException(std::runtime_error("broken"));
    CustomDebug::SetIsEnabled(false);
    CustomDebug::LogError("hidden");
    // The whole log is compared, so the hidden error must leave nothing at all. An object given
    // along with a message adds its name in brackets.
    EXPECT_EQ(log.All(), "slipping (Crate)\nbroken\n");
    Relaunch();
    EXPECT_TRUE(CustomDebug::IsEnabled()) << "on again in a new run";
}

}  // namespace
