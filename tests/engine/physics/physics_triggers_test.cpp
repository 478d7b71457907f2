#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsTriggers = PhysicsTest;

std::vector<TriggerEvent> StepTriggers(PhysicsSpace& space) {
    return space.Step().triggers;
}

bool Has(const std::vector<TriggerEvent>& events, ColliderId a, ColliderId b, bool entered) {
    return std::ranges::any_of(events, [&](const TriggerEvent& e) {
        return e.entered == entered && ((e.first == a && e.second == b) || (e.first == b && e.second == a));
    });
}

TEST_F(PhysicsTriggers, PairsCountWhateverTheBodiesAreButNotStaticOrSameBodyPairs) {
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
        s.CreateCollider(ColliderShape::Box({40, 1, 40}), {}, {{0, -0.5f, 0}});
        ColliderOptions trigger{.trigger = true};
        ColliderOptions otherOptions{.trigger = c.otherIsTrigger};

        BodyId triggerBody;
        if (c.kinematicTrigger) {
            triggerBody = s.CreateBody({{0, 0.5f, 0}});
            s.SetKinematic(triggerBody, true);
        }
        BodyId otherBody = c.other == Owner::TriggersBody ? triggerBody : BodyId{};
        if (c.other == Owner::Sleeping || c.other == Owner::Kinematic) {
            otherBody = s.CreateBody({{0.3f, 0.5f, 0}});
            s.SetKinematic(otherBody, c.other == Owner::Kinematic);
        }
        Pose otherPose{otherBody ? Vec3(otherBody == triggerBody ? 0.3f : 0, 0, 0) : Vec3(0.3f, 0.5f, 0)};
        ColliderId other = s.CreateCollider(ColliderShape::Box(Vec3(1)), otherBody, otherPose, otherOptions);
        if (c.other == Owner::Sleeping) {
            for (int i = 0; i < 200 && !s.IsSleeping(otherBody); ++i) s.Step();
            ASSERT_TRUE(s.IsSleeping(otherBody));
        }
        ColliderId zone = s.CreateCollider(ColliderShape::Box(Vec3(2)), triggerBody,
                                           {triggerBody ? Vec3(0) : Vec3(0, 0.5f, 0)}, trigger);

        EXPECT_EQ(Has(s.Step().triggers, zone, other, true), c.counts);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.Step().triggers.empty());  // no more while it stays
        if (triggerBody) {
            s.MoveKinematic(triggerBody, {{10, 0.5f, 0}});
        } else {
            s.SetLocalPose(zone, {{10, 0.5f, 0}});
        }
        EXPECT_EQ(Has(s.Step().triggers, zone, other, false), c.counts);
        if (c.other == Owner::Sleeping) {
            EXPECT_TRUE(s.IsSleeping(otherBody));
        }
    }
}

TEST_F(PhysicsTriggers, EnterAndExitAsABodyFallsThroughAZone) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box({4, 1, 4}), {}, {{0, 5, 0}});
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
                enteredAt = space.GetPose(body).position.y;
            } else {
                ++exits;
            }
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(enteredAt, 5.75f, 0.3f);  // the box's bottom just reached the zone's top
}

TEST_F(PhysicsTriggers, SwitchingOffLeavesSilentlyAndSwitchingOnEntersAgain) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(4)), {}, {{0, 2, 0}});
    space.SetTrigger(zone, true);
    BodyId body = Box({0, 0.5f, 0});
    ColliderId second = space.CreateCollider(ColliderShape::Sphere(0.2f), body, {{0, 1, 0}});
    EXPECT_EQ(StepTriggers(space).size(), 2u);  // both colliders of the body entered

    space.SetEnabled(zone, false);
    EXPECT_TRUE(StepTriggers(space).empty());
    space.SetEnabled(zone, true);
    auto events = StepTriggers(space);
    EXPECT_TRUE(Has(events, zone, second, true));
    EXPECT_EQ(events.size(), 2u);

    space.DestroyCollider(second);
    EXPECT_TRUE(StepTriggers(space).empty());
}

TEST_F(PhysicsTriggers, ChangingOwnerGivesNoFalseExit) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(4)), {}, {{0, 2, 0}});
    space.SetTrigger(zone, true);
    BodyId hook = space.CreateBody({{0, 3, 0}});
    space.SetKinematic(hook, true);
    ColliderId load = space.CreateCollider(ColliderShape::Box(Vec3(0.5f)), {}, {{0, 2, 0}});
    // A static collider and a static trigger are no pair; on the hook it is.
    EXPECT_TRUE(StepTriggers(space).empty());
    space.SetOwner(load, hook);
    EXPECT_TRUE(Has(StepTriggers(space), zone, load, true));
    BodyId crate = space.CreateBody({{0, 2, 0}});
    space.SetOwner(load, crate);  // from one body to another, still inside
    EXPECT_TRUE(StepTriggers(space).empty());
    space.DestroyBody(hook);
    EXPECT_TRUE(StepTriggers(space).empty());
}

TEST_F(PhysicsTriggers, EventsComeInSlotOrder) {
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(10)), {}, {{0, 5, 0}});
    space.SetTrigger(zone, true);
    for (int i = 0; i < 6; ++i) Box({i * 1.2f - 3, 0.5f, 0});
    auto events = StepTriggers(space);
    ASSERT_EQ(events.size(), 6u);
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_LT(std::make_pair(events[i - 1].first.slot, events[i - 1].second.slot),
                  std::make_pair(events[i].first.slot, events[i].second.slot));
    }
}

}  // namespace
