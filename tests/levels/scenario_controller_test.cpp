// The scenario controller: the order of a step's life in frames, the scene objects and vehicles it switches, the
// mini-scenarios around steps, and the fail, which is final.
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "foundation/kit/pool/template_pool.h"
#include "levels/scenario/mini_scenario_controller.h"
#include "presentation/announcer/announcer.h"
#include "presentation/announcer/announcer_controller.h"
#include "scenario_fixture.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

using Game::Scenario::MiniScenarioController;
using Game::Scenario::ScenarioController;
using Game::Vehicle::VehicleInfo;

// Runs scripted steps through the scenario controller and checks, frame by frame, what it does to
// states, vehicles and scene objects. SetUp makes a van, a truck and two steps; Add() queues a
// step with its vehicle, Run() starts the level and Step() advances it. The controller polls its
// steps, so a change made by Complete() shows in its state only a frame later, which is why the
// frame counts in these tests matter. The changes of state gather in states, where their order can
// be compared as a whole.
class Scenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        BuildGround(GetWorld());
        van = &Vehicle("Van", Vec3(0, 0, 0));
        truck = &Vehicle("Truck", Vec3(10, 0, 0));
        first = &MakeStep("First");
        second = &MakeStep("Second");
    }
    void Add(ScriptedStep& step, VehicleInfo& vehicle) {
        ScenarioController::ScenarioInfo info;
        info.scenarioHandler = &step;
        info.vehicle = &vehicle;
        Controller().scenarioInfos.push_back(std::move(info));
    }
    // The reference points into a vector that Add() appends to, so it must not be kept across
    // another Add().
    ScenarioController::ScenarioInfo& Info(int index) { return Controller().scenarioInfos[index]; }
    // Creates a mini-scenario without actions, which just lasts the given time.
    MiniScenarioController& Mini(const char* name, float seconds) {
        auto* mini = GetWorld().CreateObject(name).Add<MiniScenarioController>();
        mini->timeToFinishScenario = seconds;
        return *mini;
    }
    bool PhysicsActive(VehicleInfo& vehicle) {
        return vehicle.CurrentVehicleVariant()->GetVehicleController()->Active();
    }

    VehicleInfo* van = nullptr;
    VehicleInfo* truck = nullptr;
    ScriptedStep* first = nullptr;
    ScriptedStep* second = nullptr;
};

TEST_F(Scenario, OneStepStartsOnTheNextFrameAndFinishesOnceItsWindDownHasCalledBack) {
    Add(*first, *van);
    Run();
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(first->started, 0) << "not in the frame of the call";
    // One frame starts the step and the next lets the poll see it. Finishing takes three: seen
    // finished, wound down, callback handled.
    Step();
    EXPECT_EQ(first->started, 1);
    EXPECT_EQ(Controller().State().Get(), State::None) << "seen at the next poll";
    Step();
    EXPECT_EQ(Controller().State().Get(), State::StartHandler);
    EXPECT_EQ(Controller().CurrentVehicle().Get(), van);

    first->Complete();
    Step();
    EXPECT_EQ(Controller().State().Get(), State::FinishHandler);
    EXPECT_TRUE(first->finishes.empty()) << "the step winds down one frame later";
    Step();
    EXPECT_EQ(first->finishes, std::vector<bool>{true});
    Step();
    EXPECT_EQ(Controller().State().Get(), State::FinishScenario) << "one frame after the step's callback";
    // The list begins with None, so the value from before the first change is recorded too.
    EXPECT_EQ(states, (std::vector{State::None, State::StartHandler, State::FinishHandler, State::FinishScenario}));
}

TEST_F(Scenario, StepsSwitchVehiclesAndSceneObjects) {
    Add(*first, *van);
    Add(*second, *truck);
    SceneObject& shared = GetWorld().CreateObject("Shared");
    SceneObject& onlyFirst = GetWorld().CreateObject("OnlyFirst");
    SceneObject& shownAfter = GetWorld().CreateObject("ShownAfter");
    SceneObject& hiddenAfter = GetWorld().CreateObject("HiddenAfter");
    // hiddenAfter is left active, because its case is being switched off.
    for (SceneObject* object : {&shared, &onlyFirst, &shownAfter}) object->SetActive(false);
    Info(0).activeSceneObjects = {&shared, &onlyFirst};
    Info(0).activeOnFinish = {&shownAfter};
    Info(0).disableOnFinish = {&hiddenAfter};
    Info(1).activeSceneObjects = {&shared};
    Run();
    Step(2);
    EXPECT_TRUE(shared.IsActiveSelf() && onlyFirst.IsActiveSelf());
    EXPECT_TRUE(PhysicsActive(*van));

    first->Complete();
    // The finish lists are applied in the poll that sees the step finished, before its wind-down
    // and before the next step is prepared.
    Step();
    EXPECT_TRUE(shownAfter.IsActiveSelf());
    EXPECT_FALSE(hiddenAfter.IsActiveSelf());
    Step(3);
    EXPECT_EQ(Controller().CurrentVehicle().Get(), truck) << "the next step is prepared";
    EXPECT_FALSE(PhysicsActive(*van));
    EXPECT_TRUE(PhysicsActive(*truck));
    EXPECT_TRUE(onlyFirst.IsActiveSelf()) << "hidden only when the next step is seen started";
    Step(2);
    EXPECT_EQ(Controller().State().Get(), State::StartHandler);
    // Both steps list shared, so it must come out of the switch visible; onlyFirst belongs to the
    // first step alone and goes.
    EXPECT_TRUE(shared.IsActiveSelf());
    EXPECT_FALSE(onlyFirst.IsActiveSelf());

    second->Complete();
    Step(3);
    EXPECT_EQ(Controller().State().Get(), State::FinishScenario);
    EXPECT_EQ(first->finishes.size(), 1u);
    EXPECT_EQ(second->finishes.size(), 1u);
}

TEST_F(Scenario, EveryFinishedStepEarnsAPraiseAsItIsSeenFinishedAndAFailNone) {
    UseShippedContent();
    SceneObject* parent = nullptr;
    // Captures parent by reference, and so does praises, which therefore counts under the newest
    // announcer once this has been called again after Restart().
    const auto makeAnnouncer = [&] {
        parent = &GetWorld().CreateObject("Announcements");
        auto& pool = *parent->Add<ZunkPoolManager::TemplatePool>();
        pool.SetTemplate(GetWorld().Assets().Load<Template>("screens/announcer"));
        auto& announcer = *parent->Add<ScreenSystem::AnnouncerController>();
        announcer.pool = &pool;
        announcer.announcerParent = parent;
        announcer.texts = {"PraiseGreat"};
    };
    const auto praises = [&] { return parent->FindAllInChildren<ScreenSystem::Announcer>().size(); };

    makeAnnouncer();
    Add(*first, *van);
    Add(*second, *truck);
    Run();
    Step(2);
    first->Complete();
    // Complete() alone earns nothing; the praise comes from the controller's poll.
    EXPECT_EQ(praises(), 0u);
    Step();
    EXPECT_EQ(Controller().State().Get(), State::FinishHandler);
    EXPECT_EQ(praises(), 1u) << "in the poll that sees the step finished";
    Step(4);
    second->Complete();
    // Five frames, about 0.08 s, lie between the two praises, so the first is still on screen.
    Step();
    EXPECT_EQ(praises(), 2u) << "the second praise overlaps the first";
    StepSeconds(5);
    EXPECT_EQ(praises(), 0u) << "both went back to the pool";

    Restart();
    // The test framework calls SetUp only once per test, so after Restart() it is called by hand
    // to build new vehicles and steps and replace the fixture's pointers.
    SetUp();
    makeAnnouncer();
    Add(*first, *van);
    Run();
    Step(2);
    // The fail also winds the step down, but with false, and must bring no praise in the second
    // that follows.
    Controller().TryForceFail(van);
    StepSeconds(1);
    EXPECT_EQ(praises(), 0u);
}

TEST_F(Scenario, MiniScenariosPlayBeforeAndAfterStepsAndAfterTheLast) {
    Add(*first, *van);
    Info(0).startController = &Mini("Before", 0.5f);
    Info(0).finishController = &Mini("After", 0.5f);
    Controller().scenarioFinishController = &Mini("End", 1);
    Run();
    // 0.4 s is inside the 0.5 s start mini-scenario, and the next 0.2 s lead past its end.
    StepSeconds(0.4);
    EXPECT_EQ(first->started, 0);
    StepSeconds(0.2);
    EXPECT_EQ(first->started, 1);
    Step();
    first->Complete();
    Step(2);
    ASSERT_EQ(first->finishes.size(), 1u);
    // The mini-scenarios after the step play one after the other, 0.5 + 1 = 1.5 s in all. At 1.4 s
    // the level is still finishing, at 1.6 s it is done.
    StepSeconds(1.4);
    EXPECT_EQ(Controller().State().Get(), State::FinishHandler);
    StepSeconds(0.2);
    EXPECT_EQ(Controller().State().Get(), State::FinishScenario);
}

TEST_F(Scenario, FailIsFinalWhereverItComes) {
    // Each case runs the two steps up to a moment, then fails the level there.
    struct Case {
        const char* name;
        int framesAfterFirstFinished;  // -1: during the first step's start mini-scenario
        bool lastStep;                 // the step under way is the last one
        std::vector<bool> firstFinishes;
    };
    // The last column lists the results the first step is wound down with. One frame after
    // Complete() its successful wind-down is still ahead and the fail replaces it, leaving only
    // false. From the second frame on it has been told true, and the fail adds a false. In the
    // first case the step never started, yet it is wound down as well.
    for (const Case& c : std::initializer_list<Case>{
             {"during the start mini-scenario", -1, false, {false}},
             {"right after the step was seen finished", 1, false, {false}},
             {"while the step winds down", 2, false, {true, false}},
             {"while the last step winds down", 2, true, {true, false}},
             {"during the finish mini-scenario", 4, false, {true, false}},
         }) {
        SCOPED_TRACE(c.name);
        Restart();
        SetUp();
        Add(*first, *van);
        if (!c.lastStep) Add(*second, *truck);
        if (c.framesAfterFirstFinished < 0) Info(0).startController = &Mini("Before", 1);
        // Present in every case, so that four frames after the finish the controller is inside
        // this 0.5 s mini-scenario.
        Info(0).finishController = &Mini("After", 0.5f);
        Run();
        if (c.framesAfterFirstFinished < 0) {
            Step(2);
        } else {
            Step(2);
            first->Complete();
            Step(c.framesAfterFirstFinished);
        }
        Controller().TryForceFail(van);
        EXPECT_EQ(Controller().State().Get(), State::Fail);
        // Longer than both mini-scenarios, 1 s and 0.5 s, so a callback still pending at the fail
        // would have come by now and could have moved the state.
        StepSeconds(3);
        EXPECT_EQ(Controller().State().Get(), State::Fail);
        EXPECT_EQ(first->finishes, c.firstFinishes) << "the fail winds the current step down, also twice";
        EXPECT_EQ(first->started, c.framesAfterFirstFinished < 0 ? 0 : 1);
        EXPECT_EQ(second->initialized, 0) << "nothing starts behind the lose screen";
        // A late callback or a repeated wind-down must not report the fail a second time.
        EXPECT_EQ(std::count(states.begin(), states.end(), State::Fail), 1);
        Controller().TryForceFail(van);
        EXPECT_EQ(states.back(), State::Fail);
    }
}

TEST_F(Scenario, OnlyTheCurrentVehicleAndWhatItTowsCanFailTheLevel) {
    VehicleInfo& trailer = Vehicle("Trailer", Vec3(0, 0, -8));
    Add(*first, *van);
    Run();
    Step(2);
    // The truck is in no queued step and null is no vehicle, so neither may end the level.
    Controller().TryForceFail(truck);
    Controller().TryForceFail(nullptr);
    EXPECT_EQ(Controller().State().Get(), State::StartHandler);
    // Towing is what makes the trailer count: it belongs to no step itself, but once attached to
    // the van its fail is the van's.
    van->AttachVehicle(trailer);
    EXPECT_TRUE(Controller().IsCurrentVehicle(&trailer));
    Controller().TryForceFail(&trailer);
    EXPECT_EQ(Controller().State().Get(), State::Fail);
}

TEST_F(Scenario, AStepThatFailsFailsTheLevelAndAFailAfterCompletionIsIgnored) {
    Add(*first, *van);
    Run();
    Step(2);
    // Set directly on the step, without TryForceFail(), so the controller has to find it by
    // polling.
    first->State().Set(Game::Scenario::ScenarioHandlerState::Failed);
    Step(2);
    EXPECT_EQ(Controller().State().Get(), State::Fail);
    EXPECT_EQ(first->finishes, std::vector<bool>{false});

    Restart();
    SetUp();
    Add(*first, *van);
    Run();
    Step(2);
    first->Complete();
    Step(3);
    ASSERT_EQ(Controller().State().Get(), State::FinishScenario);
    // Completion is as final as a fail: whichever comes first stands.
    Controller().TryForceFail(van);
    EXPECT_EQ(Controller().State().Get(), State::FinishScenario);
}

TEST_F(Scenario, AStepStartedAndFinishedInOneFrameIsSeenOnlyFinished) {
    Add(*first, *van);
    SceneObject& marker = GetWorld().CreateObject("Marker");
    marker.SetActive(false);
    Info(0).activeSceneObjects = {&marker};
    Run();
    Step();
    // The step has started but no poll has seen it yet. The next poll finds it finished, so
    // StartHandler is skipped, and with it the switching on of the step's scene objects.
    first->Complete();
    Step(3);
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_EQ(states, (std::vector{State::None, State::FinishHandler, State::FinishScenario}));
}

class MiniScenario : public ScenarioTest {
protected:
    // The action gets an object of its own, so it outlives the mini-scenario and its counters can
    // still be read after that is destroyed.
    ProbeAction& Action(MiniScenarioController& mini, float delay) {
        auto* action = GetWorld().CreateObject("Action").Add<ProbeAction>();
        mini.handlerInfos.push_back({delay, action});
        return *action;
    }
};

TEST_F(MiniScenario, ItsEndComesAfterItsDurationWhateverItsActionsDo) {
    auto& mini = *GetWorld().CreateObject("Mini").Add<MiniScenarioController>();
    mini.timeToFinishScenario = 1;
    ProbeAction& early = Action(mini, 0);
    ProbeAction& late = Action(mini, 2);
    double endedAt = -1;
    mini.Activate(mini.Bind([&] { endedAt = GetWorld().Time().time; }));
    StepSeconds(3);
    // The tolerance is one and a half frames, 0.025 s, since the end can only fall on a frame. The
    // action due at 2 s neither delays it nor is cancelled by it.
    EXPECT_NEAR(endedAt, 1, 1.5 / 60);
    ASSERT_EQ(early.activatedAt.size(), 1u);
    EXPECT_NEAR(early.activatedAt[0], 1.0 / 60, 1e-6) << "a delay of 0 is the next frame";
    ASSERT_EQ(late.activatedAt.size(), 1u);
    EXPECT_NEAR(late.activatedAt[0], 2, 1.5 / 60) << "after the end was reported";

    // The same mini-scenario is activated again, now with no duration: its end still waits for the
    // next frame and does not come from inside Activate().
    mini.timeToFinishScenario = 0;
    endedAt = -1;
    mini.Activate(mini.Bind([&] { endedAt = GetWorld().Time().time; }));
    const double now = GetWorld().Time().time;
    Step();
    EXPECT_NEAR(endedAt, now + 1.0 / 60, 1e-6);
}

TEST_F(MiniScenario, DestroyedItEndsNothingAndForceFinishesEveryAction) {
    auto& mini = *GetWorld().CreateObject("Mini").Add<MiniScenarioController>();
    mini.timeToFinishScenario = 1;
    ProbeAction& started = Action(mini, 0);
    ProbeAction& pending = Action(mini, 0.5f);
    bool ended = false;
    mini.Activate(mini.Bind([&] { ended = true; }));
    // At 0.25 s the first action has run and the one due at 0.5 s has not, so the destruction
    // meets one of each kind.
    StepSeconds(0.25);
    GetWorld().Destroy(&mini.Host());
    // Covers both the 0.5 s action and the 1 s end, which would have come in this time.
    StepSeconds(2);
    EXPECT_FALSE(ended);
    EXPECT_EQ(started.activatedAt.size(), 1u);
    EXPECT_TRUE(pending.activatedAt.empty());
    EXPECT_EQ(started.forceFinished, 1);
    // Even an action that was never activated is force-finished, once.
    EXPECT_EQ(pending.forceFinished, 1);
}

TEST_F(MiniScenario, ABaseStepCallsBackOneFrameAfterItsFinishAndNotWhenGone) {
    ScriptedStep& step = MakeStep("Step");
    for (bool success : {true, false}) {
        int calls = 0;
        step.FinishHandler(success, step.Bind([&] { ++calls; }));
        // The callback must not come from inside FinishHandler(), so a caller can finish its own
        // work first.
        EXPECT_EQ(calls, 0);
        Step();
        EXPECT_EQ(calls, 1);
    }
    int calls = 0;
    step.FinishHandler(true, Bind(&step, [&] { ++calls; }));
    // The step goes before the frame in which its callback is due, and the callback is dropped
    // with it.
    GetWorld().Destroy(&step.Host());
    Step(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
