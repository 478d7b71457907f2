/*
 * Steps a PhysicsSpace by hand and checks the trigger events that come back with each step: an
 * enter when a collider and a trigger begin to overlap, an exit when they stop or one of them
 * goes. The tests set up a scene, often let it settle, make one change and then read the events of
 * the steps that follow. Since an event belongs to the step that found it, a step whose result is
 * not read loses its events, so the order of setup and stepping matters. The table tests build a
 * new space for each case, so nothing carries over between cases.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsTriggers = PhysicsTest;

// Hands the events back by value, so a test can keep one step's list while it takes further steps.
std::vector<TriggerEvent> StepTriggers(PhysicsSpace& space) {
    return space.Step().triggers;
}

// Either order of the two colliders matches, because the caller does not choose which one an event
// names first. The direction must match too, so an exit is not taken for an enter.
bool Has(const std::vector<TriggerEvent>& events, ColliderId a, ColliderId b, bool entered) {
    return std::ranges::any_of(events, [&](const TriggerEvent& e) {
        return e.entered == entered && ((e.first == a && e.second == b) || (e.first == b && e.second == a));
    });
}

// A pair counts when at least one of its colliders has a body and the two do not share one.
// Whether that body sleeps or is kinematic, and whether the other collider is a trigger too, makes
// no difference.
TEST_F(PhysicsTriggers, PairsCountWhateverTheBodiesAreButNotStaticOrSameBodyPairs) {
    // Static means the other collider has no body at all; TriggersBody hangs it on the trigger's
    // own body.
    enum class Owner { Static, Sleeping, Kinematic, TriggersBody };
    struct Case {
        const char* name;
        bool kinematicTrigger;  // else a static one
        Owner other;
        bool otherIsTrigger;
        bool counts;
    } cases[] = {
        {"static trigger, sleeping body", false, Owner::Sleeping, false, true},
        {"kinematic trigger, static collider", true, Owner::Static, false, true},
        {"trigger against trigger", true, Owner::Kinematic, true, true},
        {"static trigger, kinematic trigger", false, Owner::Kinematic, true, true},
        {"two statics", false, Owner::Static, false, false},
        {"two static triggers", false, Owner::Static, true, false},
        {"two of one body", true, Owner::TriggersBody, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsSpace s;
        // The ground's top is at y = 0, so a unit box centred at y = 0.5 rests on it and can fall
        // asleep. A zone on a kinematic body overlaps the ground as well, which is why the checks
        // below ask for one pair and not for a number of events.
        s.CreateCollider(ColliderShape::Box({40, 1, 40}), {}, {{0, -0.5f, 0}});
        ColliderOptions trigger{.trigger = true};
        ColliderOptions otherOptions{.trigger = c.otherIsTrigger};

        BodyId triggerBody;
        if (c.kinematicTrigger) {
            triggerBody = s.CreateBody({{0, 0.5f, 0}});
            s.SetKinematic(triggerBody, true);
        }
        // An empty BodyId makes a static collider. It stays empty for Owner::Static and is
        // replaced just below for the two kinds that need a body of their own.
        BodyId otherBody = c.other == Owner::TriggersBody ? triggerBody : BodyId{};
        if (c.other == Owner::Sleeping || c.other == Owner::Kinematic) {
            otherBody = s.CreateBody({{0.3f, 0.5f, 0}});
            s.SetKinematic(otherBody, c.other == Owner::Kinematic);
        }
        // A pose is relative to the body when there is one and in world space otherwise. All three
        // forms put the box at (0.3, 0.5, 0): the shared body stands at x = 0 and needs the 0.3
        // here, while a body of its own already stands there.
        Pose otherPose{otherBody ? Vec3(otherBody == triggerBody ? 0.3f : 0, 0, 0) : Vec3(0.3f, 0.5f, 0)};
        ColliderId other = s.CreateCollider(ColliderShape::Box(Vec3(1)), otherBody, otherPose, otherOptions);
        if (c.other == Owner::Sleeping) {
            // The box must be asleep before the zone exists. Were the zone made earlier, its enter
            // would come during these steps, whose events are dropped.
            for (int i = 0; i < 200 && !s.IsSleeping(otherBody); ++i) s.Step();
            ASSERT_TRUE(s.IsSleeping(otherBody));
        }
        ColliderId zone = s.CreateCollider(ColliderShape::Box(Vec3(2)), triggerBody,
                                           {triggerBody ? Vec3(0) : Vec3(0, 0.5f, 0)}, trigger);

        EXPECT_EQ(Has(s.Step().triggers, zone, other, true), c.counts);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.Step().triggers.empty());  // no more while it stays
        if (triggerBody) {
            // At x = 10 the zone spans 9 to 11, clear of the box, which ends at 0.8. The ground is
            // 40 wide and still lies under the zone, so that pair goes on.
            s.MoveKinematic(triggerBody, {{10, 0.5f, 0}});
        } else {
            s.SetLocalPose(zone, {{10, 0.5f, 0}});
        }
        // A pair that does not count must give no exit either, so the same flag serves for both
        // directions.
        EXPECT_EQ(Has(s.Step().triggers, zone, other, false), c.counts);
        if (c.other == Owner::Sleeping) {
            // A trigger arriving and leaving must not wake the body it reports.
            EXPECT_TRUE(s.IsSleeping(otherBody));
        }
    }
}

TEST_F(PhysicsTriggers, EnterAndExitAsABodyFallsThroughAZone) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box({4, 1, 4}), {}, {{0, 5, 0}});
    // The collider was created as a solid one; from here on it lets bodies through, without which
    // the box would land on it and never exit.
    space.SetTrigger(zone, true);
    BodyId body = space.CreateBody({{0, 8, 0}});
    ColliderId box = space.CreateCollider(ColliderShape::Box(Vec3(0.5f)), body, {});
    int enters = 0, exits = 0;
    float enteredAt = 0;
    for (int i = 0; i < 100; ++i) {
        for (const TriggerEvent& e : StepTriggers(space)) {
            EXPECT_TRUE((e.first == zone && e.second == box) || (e.first == box && e.second == zone));
            if (e.entered) {
                ++enters;
                // The pose is read after the step that reported the enter, so it lies up to one
                // step's fall below the exact point of contact. The tolerance allows for that.
                enteredAt = space.GetPose(body).position.y;
            } else {
                ++exits;
            }
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // The zone's top is at 5 + 0.5 = 5.5 and the box reaches 0.25 below its centre, hence 5.75.
    EXPECT_NEAR(enteredAt, 5.75f, 0.3f);  // the box's bottom just reached the zone's top
}

// Counters of what is inside a trigger stay true: a collider that goes while inside leaves with an exit.
TEST_F(PhysicsTriggers, SwitchingOffOrDestroyingEndsEachPairWithAnExitAndSwitchingOnEntersAgain) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(4)), {}, {{0, 2, 0}});
    space.SetTrigger(zone, true);
    BodyId body = Box({0, 0.5f, 0});
    // Both colliders belong to one body and lie inside the zone, the sphere at y = 1.5. Pairs are
    // kept per collider and not per body, so two events are due.
    ColliderId second = space.CreateCollider(ColliderShape::Sphere(0.2f), body, {{0, 1, 0}});
    EXPECT_EQ(StepTriggers(space).size(), 2u);  // both colliders of the body entered

    space.SetEnabled(zone, false);
    auto events = StepTriggers(space);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(Has(events, zone, second, false));
    EXPECT_TRUE(StepTriggers(space).empty());  // told once
    space.SetEnabled(zone, true);
    events = StepTriggers(space);
    EXPECT_TRUE(Has(events, zone, second, true));
    EXPECT_EQ(events.size(), 2u);

    space.DestroyCollider(second);
    events = StepTriggers(space);
    ASSERT_EQ(events.size(), 1u);
    // The exit still names the destroyed collider by its old id, so a listener can tell what left.
    EXPECT_TRUE(Has(events, zone, second, false));
    EXPECT_TRUE(StepTriggers(space).empty());
}

TEST_F(PhysicsTriggers, ChangingOwnerGivesNoFalseExit) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(4)), {}, {{0, 2, 0}});
    space.SetTrigger(zone, true);
    // The hook has no collider of its own, so it causes no events until the load hangs on it.
    BodyId hook = space.CreateBody({{0, 3, 0}});
    space.SetKinematic(hook, true);
    ColliderId load = space.CreateCollider(ColliderShape::Box(Vec3(0.5f)), {}, {{0, 2, 0}});
    // A static collider and a static trigger are no pair; on the hook it is.
    EXPECT_TRUE(StepTriggers(space).empty());
    // The load stood at y = 2 in the world. Taken as relative to the hook at y = 3, that pose
    // would put it at y = 5, above the zone's top at 4, and no enter would come.
    space.SetOwner(load, hook);
    EXPECT_TRUE(Has(StepTriggers(space), zone, load, true));
    BodyId crate = space.CreateBody({{0, 2, 0}});
    space.SetOwner(load, crate);  // from one body to another, still inside
    EXPECT_TRUE(StepTriggers(space).empty());
    // The load no longer belongs to the hook, so destroying the hook must neither take the load
    // along nor end its pair.
    space.DestroyBody(hook);
    EXPECT_TRUE(StepTriggers(space).empty());
}

TEST_F(PhysicsTriggers, EventsComeInSlotOrder) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(10)), {}, {{0, 5, 0}});
    space.SetTrigger(zone, true);
    for (int i = 0; i < 6; ++i) Box({i * 1.2f - 3, 0.5f, 0});
    auto events = StepTriggers(space);
    ASSERT_EQ(events.size(), 6u);
    // Slots are compared as (first, second) pairs, and strictly, so a pair reported twice would
    // fail as well as one out of order.
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_LT(std::make_pair(events[i - 1].first.slot, events[i - 1].second.slot),
                  std::make_pair(events[i].first.slot, events[i].second.slot));
    }
}

}  // namespace

// A pair whose colliders both stay still keeps its answer from the step before; every change that could alter it
// must still be seen, at the next step, as a full test would see it.
TEST(PhysicsTriggerChanges, StillPairsAnswerEveryChangeAtTheNextStep) {
    struct Scene {
        PhysicsSpace& s;
        BodyId box;        // asleep on the ground at the origin
        ColliderId solid;  // its collider
        ColliderId zone;   // a static trigger, far off unless the case says otherwise
    };
    using Act = void (*)(Scene&);
    struct Case {
        const char* name;
        bool startsInside;
        // With layer 1 and startsInside the zone covers the box from the start, yet no pair exists
        // until the layers meet.
        int layer;  // the zone's; layer 1 does not meet layer 0 at first
        Act act;
        int enters, exits;
    } cases[] = {
        {"nothing changes", true, 0, [](Scene&) {}, 0, 0},
        {"the zone moves over the box", false, 0,
         [](Scene& c) {
             c.s.SetLocalPose(c.zone, {{0, 0.5f, 0}});
         },
         1, 0},
        {"the zone grows over the box", false, 0, [](Scene& c) { c.s.SetShape(c.zone, ColliderShape::Box(Vec3(12))); },
         1, 0},
        {"the zone moves off the box", true, 0,
         [](Scene& c) {
             c.s.SetLocalPose(c.zone, {{5, 0.5f, 0}});
         },
         0, 1},
        {"the layers come to meet", true, 1, [](Scene& c) { c.s.SetLayersCollide(1, 0, true); }, 1, 0},
        {"the layers stop meeting", true, 0, [](Scene& c) { c.s.SetLayersCollide(0, 0, false); }, 0, 1},
        {"the zone changes to a layer that meets", true, 1, [](Scene& c) { c.s.SetLayer(c.zone, 0); }, 1, 0},
        {"the box changes to a layer that does not meet", true, 0, [](Scene& c) { c.s.SetLayer(c.solid, 1); }, 0, 1},
        {"a collider appears inside", true, 0,
         [](Scene& c) {
             c.s.CreateCollider(ColliderShape::Sphere(0.2f), c.box, {{0, 0.3f, 0}});
         },
         1, 0},
        {"the box's collider vanishes", true, 0, [](Scene& c) { c.s.DestroyCollider(c.solid); }, 0, 1},
        // It stays in the zone, and as a trigger now enters the ground it rests on.
        {"the box's collider becomes a trigger too", true, 0, [](Scene& c) { c.s.SetTrigger(c.solid, true); }, 1, 0},
        {"the box is woken and leaves", true, 0,
         [](Scene& c) {
             c.s.SetPose(c.box, {{5, 0.5f, 0}});
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsSpace s;
        AddGround(s);
        s.SetLayersCollide(1, 0, false);
        BodyId box = s.CreateBody({{0, 0.5f, 0}});
        ColliderId solid = s.CreateCollider(ColliderShape::Box(Vec3(1)), box, {});
        // Settling comes before the zone is made, so the zone's first enter falls into the step
        // that is checked below.
        StepUntilAsleep(s, box);
        // The zone is 2 wide: at x = 5 it spans 4 to 6, away from the box, which ends at 0.5.
        // Grown to 12 it would span -1 to 11 and cover it.
        ColliderId zone = s.CreateCollider(ColliderShape::Box(Vec3(2)), {}, {{c.startsInside ? 0.0f : 5.0f, 0.5f, 0}},
                                           {.layer = c.layer, .trigger = true});
        const int startEnters = c.startsInside && c.layer == 0 ? 1 : 0;
        EXPECT_EQ(s.Step().triggers.size(), static_cast<size_t>(startEnters));
        Steps(s, 3);  // still: the pairs keep their answers
        ASSERT_TRUE(s.IsSleeping(box));

        Scene scene{s, box, solid, zone};
        c.act(scene);
        int enters = 0, exits = 0;
        // Events are totalled over three steps, so one that is repeated in a later step also
        // breaks the count.
        for (int i = 0; i < 3; ++i) {
            for (const TriggerEvent& e : s.Step().triggers) (e.entered ? enters : exits)++;
        }
        EXPECT_EQ(enters, c.enters);
        EXPECT_EQ(exits, c.exits);
    }
}

// A trigger's yes or no agrees with the shapes' surfaces, margins and rounding included, to within a millimetre.
TEST(PhysicsTriggerShapes, OverlapStartsAtTheSurfaceOfEachKindOfShape) {
    auto cube = std::make_shared<ColliderShape::Mesh>();
    // The three low bits of i pick the signs of x, y and z: i = 5, binary 101, gives (0.5, -0.5,
    // 0.5).
    for (int i = 0; i < 8; ++i)
        cube->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    auto slab = std::make_shared<ColliderShape::Mesh>();
    // An upright square at x = -0.5 made of two triangles that share the diagonal from corner 0 to
    // corner 2. Its offset matches the half width of the other shapes, so one placement serves
    // them all.
    slab->vertices = {{-0.5f, -2, -2}, {-0.5f, 2, -2}, {-0.5f, 2, 2}, {-0.5f, -2, 2}};
    slab->indices = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* name;
        ColliderShape shape;
        bool onBody;        // else static
        bool otherTrigger;  // a second trigger
    } cases[] = {
        {"box", ColliderShape::Box(Vec3(1)), true, false},
        {"sphere", ColliderShape::Sphere(0.5f), true, false},
        {"capsule", ColliderShape::Capsule(0.5f, 3), true, false},
        {"convex hull", ColliderShape::Convex(cube), true, false},
        {"triangle mesh", ColliderShape::Triangles(slab), false, false},
        {"static box", ColliderShape::Box(Vec3(1)), false, false},
        {"trigger sphere", ColliderShape::Sphere(0.5f), true, true},
    };
    for (const Case& c : cases) {
        for (float gap : {0.001f, -0.001f}) {
            SCOPED_TRACE(std::string(c.name) + (gap > 0 ? ", apart" : ", touching"));
            PhysicsSpace s;
            // Without gravity the shapes on dynamic bodies stay at the given gap during the step.
            s.SetGravity(Vec3(0));
            // The zone's face is at x = 0.5; the other's nearest surface is at x = 0.5 + gap.
            BodyId zoneBody = s.CreateBody({});
            // The zone needs a body because two static colliders form no pair, and some cases are
            // static. Kinematic, it also stays where it was put.
            s.SetKinematic(zoneBody, true);
            ColliderId zone = s.CreateCollider(ColliderShape::Box(Vec3(1)), zoneBody, {}, {.trigger = true});
            BodyId otherBody = c.onBody ? s.CreateBody({{1 + gap, 0, 0}}) : BodyId{};
            Pose at = c.onBody ? Pose{} : Pose{{1 + gap, 0, 0}};
            ColliderId other = s.CreateCollider(c.shape, otherBody, at, {.trigger = c.otherTrigger});
            const auto& events = s.Step().triggers;
            EXPECT_EQ(Has(events, zone, other, true), gap < 0);
        }
    }
}
