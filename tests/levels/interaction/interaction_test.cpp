// Scripted reactions: objects that show a state and pass it to their children, zones that set them or start events
// once for the first vehicle, the stuck tracker held off meanwhile, and effects that blink.
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/veltweens/pose_tweens.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "levels/interaction/effect_flicker.h"
#include "levels/interaction/event_handlers.h"
#include "levels/interaction/interaction_object.h"
#include "levels/interaction/interaction_triggers.h"
#include "levels/level_fixture.h"
#include "presentation/tutorials/stuck_tracker.h"
#include "vehicles/model/damage_object.h"
#include "vehicles/model/vehicle_info.h"

namespace {

using namespace Game::Interaction;
using State = InteractionObjectState;

/// A handler that counts its starts.
class CountingHandler final : public EventHandlerBase {
public:
    static void Describe(Fields<CountingHandler>& fields) { fields.Inherit<EventHandlerBase>(); }
    void StartEvent() override { ++started; }
    int started = 0;
};

class InteractionTest : public Levels {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        Levels::RegisterTypes(types);
        types.AddComponent<CountingHandler>("CountingHandler");
    }
    void SetUp() override {
        Levels::SetUp();
        Step();
    }

    /// A component set up before its creation hook runs, as designer data would be.
    template <class T, class Setup>
    T* Made(const char* name, Setup setup) {
        SceneObject& object = GetWorld().CreateObject(name);
        // Activation is what runs the creation hook, so `setup` has to fill the fields before it.
        // Set any later, an initial state or a list of bodies to freeze would come too late for
        // the hook.
        object.SetActive(false);
        T* made = object.Add<T>();
        setup(*made);
        object.SetActive(true);
        return made;
    }
    // Hands the object back hidden, so when a test finds it active, the state that lists it must
    // have shown it.
    SceneObject& Shown(const char* name) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.SetActive(false);
        return object;
    }
    /// A timeline that slides its object along x from 0 to 1 in a second.
    Veltweens::VeltweenAnimation* Slide(const char* name) {
        // The tween sits on the timeline's own object and starts at 0, so the x of that object
        // tells how far the timeline has come.
        auto* timeline = GetWorld().CreateObject(name).Add<Veltweens::VeltweenAnimation>();
        auto* slide = timeline->Host().Add<Veltweens::VeltweenPosition>();
        slide->duration = 1;
        slide->endPosition = {1, 0, 0};
        timeline->duration = 1;
        timeline->tweensInfos.push_back({0, slide});
        return timeline;
    }
    /// What a collider of a vehicle, or of something else, sends as it enters a zone.
    TriggerContact Entering(bool vehicle) {
        // Each call makes a new object, so two calls with true are two different vehicles and not
        // one that comes back.
        SceneObject& car = GetWorld().CreateObject(vehicle ? "Car" : "Crate");
        // This component is the sole difference between a car and a crate here, since both have a
        // collider.
        if (vehicle) car.Add<Game::Vehicle::VehicleInfo>();
        TriggerContact contact;
        contact.other = car.Add<BoxCollider>();
        return contact;
    }
    static float X(const Veltweens::VeltweenAnimation& timeline) { return timeline.Host().LocalPosition().x; }
};

TEST_F(InteractionTest, AStateShowsItsOwnObjectsAloneAndPassesToChildrenThatDoNotHoldIt) {
    SceneObject& green = Shown("Green");
    SceneObject& red = Shown("Red");
    Veltweens::VeltweenAnimation* rise = Slide("Rise");
    SceneObject& childLamp = Shown("ChildLamp");
    // The child has no initial state of its own. It is made before its parent because the parent
    // passes its state down as soon as it is activated.
    auto* child = Made<InteractionObject>("Child", [&](InteractionObject& made) {
        made.stateInfos = {{State::Activated, {}, {&childLamp}}};
    });
    auto* light = Made<InteractionObject>("Light", [&](InteractionObject& made) {
        made.initialState = State::Activated;
        made.stateInfos = {{State::Activated, {rise}, {&green}}, {State::Deactivated, {}, {&red}}};
        made.childObjects = {child};
    });
    EXPECT_TRUE(green.IsActive()) << "the initial state shows from the first frame";
    EXPECT_FALSE(red.IsActive());
    // No frame has passed since Made(), so the slide can only have jumped to its end.
    EXPECT_FLOAT_EQ(X(*rise), 1) << "its timeline at its end, not played";
    EXPECT_TRUE(childLamp.IsActive());
    EXPECT_EQ(child->CurrentState(), State::Activated);

    // With false the timelines of the new state are played, as the end of this test shows, but the
    // objects still swap at once.
    light->SetState(State::Deactivated, false);
    EXPECT_FALSE(green.IsActive());
    EXPECT_TRUE(red.IsActive());
    EXPECT_FALSE(childLamp.IsActive()) << "the child took the state too and has nothing for it";

    // The child shows its own state, and the parent repeating its own changes nothing below it.
    child->SetState(State::Activated, true);
    light->SetState(State::Deactivated, false);
    EXPECT_TRUE(childLamp.IsActive());

    // The child has no info for None either. What the parent showed before is hidden rather than
    // left standing.
    light->SetState(State::None, false);
    EXPECT_FALSE(green.IsActive()) << "a state without an info leaves every state's objects hidden";
    EXPECT_FALSE(red.IsActive());
    light->SetState(State::Activated, false);
    // Thirty frames bring the slide of one second to about its middle. It stood at 1 since the
    // initial state, so a value below 0.7 also proves that it was wound back first.
    Step(30);
    EXPECT_GT(X(*rise), 0.3f) << "an animated change plays from the start";
    EXPECT_LT(X(*rise), 0.7f);
}

TEST_F(InteractionTest, AZoneSetsItsObjectsAfterTheirDelaysForTheFirstVehicleOnly) {
    // Without an initial state the object stays at None, so any other state must have come from
    // the zone or from the test.
    auto* gate = Made<InteractionObject>("Gate", [](InteractionObject&) {});
    auto* lamp = Made<InteractionObject>("Lamp", [](InteractionObject&) {});
    auto* zone = Made<InteractionTrigger>("Zone", [&](InteractionTrigger& made) {
        // The delays are in seconds, and each object waits for its own: the gate changes in the
        // next frame, the lamp a second later.
        made.objectInfos = {{gate, State::Activated, 0}, {lamp, State::Deactivated, 1}};
    });
    zone->OnTriggerEnter(Entering(false));
    // Enough frames for an entry with no delay to act, had the crate counted.
    Step(2);
    EXPECT_FALSE(zone->IsInteracted()) << "a crate is not a vehicle";
    zone->OnTriggerEnter(Entering(true));
    EXPECT_EQ(gate->CurrentState(), State::None) << "a delay of 0 waits for the next frame";
    Step(2);
    EXPECT_EQ(gate->CurrentState(), State::Activated);
    EXPECT_EQ(lamp->CurrentState(), State::None);
    // Moves the gate away from the state the zone gives it. If the zone fired for the second
    // vehicle, the gate would go back to Activated and show it.
    gate->SetState(State::Deactivated, true);
    zone->OnTriggerEnter(Entering(true));
    // Passes the lamp's delay of 1 s, and would also give a second firing the time to reach the
    // gate.
    StepSeconds(1.1);
    EXPECT_EQ(lamp->CurrentState(), State::Deactivated);
    EXPECT_EQ(gate->CurrentState(), State::Deactivated) << "a second vehicle changes nothing";
}

TEST_F(InteractionTest, AnEventZoneHoldsTheStuckTrackerUntilEveryHandlerItWasGivenHasStarted) {
    Level* level = Build(1);
    ASSERT_TRUE(level && level->StuckTracker());
    auto* tracker = level->StuckTracker();
    std::vector<CountingHandler*> handlers;
    for (const char* name : {"Smoke", "Fall", "Gate"}) {
        handlers.push_back(Made<CountingHandler>(name, [](CountingHandler&) {}));
    }
    // The entry without a handler once kept the count short of the list for the rest of the level.
    auto* zone = Made<EventTrigger>("Events", [&](EventTrigger& made) {
        made.isStuckTrackerBlocked = true;
        // Four entries but three handlers, so the zone has to wait for three starts. The entry at
        // 0.5 s starts nothing and must neither count nor hold up those after it.
        made.eventInfos = {{handlers[0], 0}, {nullptr, 0.5f}, {handlers[1], 1}, {handlers[2], 2}};
    });
    zone->OnTriggerEnter(Entering(true));
    // Checked before any frame runs: the block comes with the entry itself, not with the first
    // handler.
    EXPECT_TRUE(tracker->IsBlocked());
    StepSeconds(1.05);
    // By 1.05 s the handlers at 0 s and 1 s have started, and the one at 2 s is still to come.
    // That one alone keeps the tracker blocked.
    EXPECT_EQ(handlers[0]->started + handlers[1]->started + handlers[2]->started, 2);
    EXPECT_TRUE(tracker->IsBlocked());
    StepSeconds(1);
    EXPECT_EQ(handlers[2]->started, 1);
    EXPECT_FALSE(tracker->IsBlocked()) << "freed 2 s after the vehicle entered";
    zone->OnTriggerEnter(Entering(true));
    // Longer than the longest delay, so a second round would have run to its end and raised the
    // count to 6.
    StepSeconds(2.5);
    EXPECT_EQ(zone->StartedEventsCount(), 3) << "a zone fires once";
}

TEST_F(InteractionTest, AnEventZoneWithoutAPlayingLevelStartsItsHandlersAll) {
    // The case rests on this: no level is playing, so there is no stuck tracker to reach.
    ASSERT_FALSE(Manager().CurrentLevel().Get());
    auto* handler = Made<CountingHandler>("Smoke", [](CountingHandler&) {});
    auto* zone = Made<EventTrigger>("Events", [&](EventTrigger& made) {
        // Asks for the block all the same. Finding nothing to block must not keep the handler from
        // starting.
        made.isStuckTrackerBlocked = true;
        made.eventInfos = {{handler, 0}};
    });
    zone->OnTriggerEnter(Entering(true));
    Step(2);
    EXPECT_EQ(handler->started, 1);
}

TEST_F(InteractionTest, FrozenBodiesHideUntilTheirEventLetsThemFall) {
    SceneObject& crate = GetWorld().CreateObject("Crate");
    auto* body = crate.Add<Body>();
    crate.Add<BoxCollider>();
    // Making the handler already freezes and hides its bodies, so the three checks below need no
    // frame in between.
    auto* release = Made<UnFreezeEventHandler>("Release", [&](UnFreezeEventHandler& made) {
        made.isVisible = false;
        made.rigidBodies = {body};
    });
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(crate.IsActive());
    // The test never added this component, so it comes from the handler as it takes hold of the
    // body.
    EXPECT_TRUE(crate.Find<Game::Vehicle::DamageObject>()) << "hitting it will damage the player's vehicle";
    // Shows the object and frees the body within the call. From then on physics moves it.
    release->StartEvent();
    EXPECT_TRUE(crate.IsActive());
    EXPECT_FALSE(body->IsKinematic());
    const float start = crate.Position().y;
    StepSeconds(0.5);
    // Under Earth's gravity half a second of free fall is about 1.2 m, so 0.5 m leaves a wide
    // margin.
    EXPECT_LT(crate.Position().y, start - 0.5f);
}

TEST_F(InteractionTest, FlickersBlinkOnAndOffAfterTheirStartDelayWhileEnabled) {
    auto* lamp = GetWorld().CreateObject("Lamp").Add<ParticleSystem>();
    // Keeps the lamp from starting by itself, so whatever plays is the flicker's doing.
    lamp->playOnStart = false;
    auto* flicker = Made<EffectFlicker>("Flicker", [&](EffectFlicker& made) { made.effect = lamp; });
    // Each 0.1 s, whether the lamp plays: 0.5 s on, 0.5 s off.
    std::string seen;
    // Twenty samples make 2 s, which is two whole periods, so the string shows the repeat as well
    // as the first blink.
    for (int tenth = 0; tenth < 20; ++tenth) {
        StepSeconds(0.1);
        seen += lamp->IsPlaying() ? '#' : '.';
    }
    EXPECT_EQ(seen, "#####.....#####.....");
    flicker->SetEnabled(false);
    EXPECT_FALSE(lamp->IsPlaying());

    auto* hazard = GetWorld().CreateObject("Hazard").Add<ParticleSystem>();
    hazard->playOnStart = false;
    auto* flicker2 = Made<EffectFlicker2>("Flicker2", [&](EffectFlicker2& made) {
        made.effects = {hazard};
        // Both ends of each range are equal, so whatever is picked from it is known: 1 s of
        // waiting, then 0.4 s for each phase.
        made.startDelayRange = {1, 1};
        made.playDurationRange = {0.4f, 0.4f};
    });
    EXPECT_FLOAT_EQ(flicker2->PlayDuration(), 0.4f);
    // The effect turns on at 1 s, off at 1.4 s and on again at 1.8 s. The checks fall at 0.95,
    // 1.05, 1.45 and 1.85 s, each 0.05 s away from a change.
    StepSeconds(0.95);
    EXPECT_FALSE(hazard->IsPlaying()) << "still waiting for its start delay";
    StepSeconds(0.1);
    EXPECT_TRUE(hazard->IsPlaying());
    StepSeconds(0.4);
    EXPECT_FALSE(hazard->IsPlaying()) << "0.4 s on";
    StepSeconds(0.4);
    EXPECT_TRUE(hazard->IsPlaying()) << "0.4 s off";
}

}  // namespace
