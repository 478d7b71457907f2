#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsCollisions = PhysicsTest;

TEST_F(PhysicsCollisions, ALandingBeginsOnceForEachSideWithContactsTowardsTheReceiver) {
    BodyId box = Box({0, 3, 0}, Vec3(1), 2);
    ColliderId boxCollider{1, 1};  // the ground took the first slot
    std::vector<CollisionEvent> begins;
    std::vector<ContactPoint> boxContacts;
    Vec3 velocityBefore(0);
    for (int i = 0; i < 150; ++i) {
        Vec3 velocity = space.Velocity(box);
        const PhysicsEvents& events = space.Step();
        for (const CollisionEvent& event : events.collisions) {
            begins.push_back(event);
            if (event.collider == boxCollider) {
                velocityBefore = velocity;
                auto contacts = events.Contacts(event);
                boxContacts.assign(contacts.begin(), contacts.end());
            }
        }
    }
    ASSERT_EQ(begins.size(), 2u);  // it settles without further begins
    const CollisionEvent& onGround = begins[0];
    const CollisionEvent& onBox = begins[1];
    EXPECT_EQ(onGround.collider, ground);
    EXPECT_FALSE(onGround.body);
    EXPECT_EQ(onGround.other, boxCollider);
    EXPECT_EQ(onGround.otherBody, box);
    EXPECT_EQ(onBox.collider, boxCollider);
    EXPECT_EQ(onBox.body, box);

    ASSERT_GE(boxContacts.size(), 1u);
    for (const ContactPoint& contact : boxContacts) {
        EXPECT_NEAR(contact.normal.y, 1, 1e-4f);  // up, towards the box
        EXPECT_NEAR(contact.point.y, 0, 0.1f);    // midway into a fast landing's overlap
    }
    EXPECT_NEAR(onBox.relativeVelocity.y, velocityBefore.y, 1e-4f);
    EXPECT_LT(onBox.relativeVelocity.y, -5);
    EXPECT_NEAR(onGround.relativeVelocity.y, -velocityBefore.y, 1e-4f);
    // The solver stopped the fall in that step: about m v upwards on the box.
    EXPECT_NEAR(onBox.impulse.y, -2 * velocityBefore.y, 0.25f * 2 * -velocityBefore.y);
    EXPECT_NEAR(onGround.impulse.y, -onBox.impulse.y, 1e-4f);
}

TEST_F(PhysicsCollisions, PairsAreColliderPairsAndBeginAgainAfterBeingSwitchedOff) {
    BodyId body = space.CreateBody({{0, 2, 0}});
    ColliderId left = space.CreateCollider(ColliderShape::Box(Vec3(0.5f)), body, {{-1, 0, 0}});
    ColliderId right = space.CreateCollider(ColliderShape::Box(Vec3(0.5f)), body, {{1, 0, 0}});
    auto beginsOf = [&](ColliderId collider) {
        int count = 0;
        for (const CollisionEvent& event : space.Step().collisions) count += event.collider == collider;
        return count;
    };
    int leftBegins = 0, rightBegins = 0;
    for (int i = 0; i < 100; ++i) {
        const PhysicsEvents& events = space.Step();
        for (const CollisionEvent& event : events.collisions) {
            leftBegins += event.collider == left;
            rightBegins += event.collider == right;
        }
    }
    EXPECT_EQ(leftBegins, 1);
    EXPECT_EQ(rightBegins, 1);
    space.SetEnabled(left, false);
    space.SetEnabled(left, true);
    EXPECT_EQ(beginsOf(left), 1);
    EXPECT_EQ(beginsOf(right), 0);
}

TEST(PhysicsJointCollisions, BodiesOfOneJointCollideOnlyIfAsked) {
    for (bool collide : {false, true}) {
        PhysicsSpace s;
        s.SetGravity(Vec3(0));
        BodyId a = AddBox(s, {0, 5, 0});
        BodyId b = AddBox(s, {3, 5, 0});
        JointSettings hinge;
        hinge.anchor = {{1.5f, 0, 0}};
        hinge.otherAnchor = {{-1.5f, 0, 0}};
        hinge.linear = {JointAxis::Free(), JointAxis::Locked(), JointAxis::Locked()};
        hinge.collideConnected = collide;
        s.CreateJoint(a, b, hinge);
        s.SetVelocity(b, {-3, 0, 0});
        int begins = 0;
        for (int i = 0; i < 50; ++i) begins += static_cast<int>(s.Step().collisions.size());
        EXPECT_EQ(begins > 0, collide);
    }
}

}  // namespace

namespace {

// Scenery joins the solver only near bodies; a fast body must still meet every piece on its way.
TEST(PhysicsScenery, AFastBodyMeetsPiecesFarFromItsStartAndAPieceHoldsOnlyWhileItIsThere) {
    PhysicsSpace space;
    // A road 120 m long, a wall at its far end, and a pillar far to one side.
    space.CreateCollider(ColliderShape::Box({122, 0.5f, 4}), {}, {{59, -0.25f, 0}});
    const ColliderId wall = space.CreateCollider(ColliderShape::Box({1, 4, 4}), {}, {{118.5f, 2, 0}});
    const ColliderId pillar = space.CreateCollider(ColliderShape::Box({1, 4, 1}), {}, {{60, 2, 300}});
    BodyId ball = space.CreateBody({{0, 0.5f, 0}});
    space.CreateCollider(ColliderShape::Sphere(0.5f), ball, {});
    space.SetMass(ball, 1);
    space.SetVelocity(ball, {40, 0, 0});

    bool hitWall = false, hitPillar = false;
    for (int step = 0; step < 400; ++step) {
        for (const CollisionEvent& event : space.Step().collisions) {
            hitWall |= event.collider == wall;
            hitPillar |= event.collider == pillar;
        }
        ASSERT_GT(space.GetPose(ball).position.y, 0.3f) << "it fell through the road at step " << step;
    }
    EXPECT_TRUE(hitWall);
    EXPECT_FALSE(hitPillar);
    EXPECT_LT(space.GetPose(ball).position.x, 118) << "the wall stopped it";

    // A piece put down under a resting body holds it, as the floor did.
    BodyId box = AddBox(space, {200, 3, 0});
    const ColliderId late = space.CreateCollider(ColliderShape::Box({4, 1, 4}), {}, {{200, -0.5f, 0}});
    Seconds(space, 2);
    EXPECT_NEAR(space.GetPose(box).position.y, 0.5f, 0.05f);
    // Gone again, the box falls.
    space.DestroyCollider(late);
    Seconds(space, 1);
    EXPECT_LT(space.GetPose(box).position.y, -1);
}

}  // namespace

namespace {

int Begins(PhysicsSpace& space, int steps) {
    int count = 0;
    for (int i = 0; i < steps; ++i) count += static_cast<int>(space.Step().collisions.size());
    return count;
}

}  // namespace

// Contacts between things at rest are not looked at again, yet they last: waking them begins nothing, and what lands
// on them begins as ever.
TEST_F(PhysicsCollisions, ThingsAtRestTouchOnAndWakeWithoutBeginningAgain) {
    BodyId bottom = Box({0, 0.5f, 0});
    BodyId top = Box({0, 1.5f, 0});
    StepUntilAsleep(space, top);
    ASSERT_TRUE(space.IsSleeping(bottom));
    EXPECT_EQ(Begins(space, 50), 0);

    space.WakeUp(bottom);
    space.WakeUp(top);
    EXPECT_EQ(Begins(space, 20), 0);
    StepUntilAsleep(space, top);

    BodyId dropped = Box({0, 3, 0});
    EXPECT_EQ(Begins(space, 50), 2);  // the top box and the dropped one, each told once
    StepUntilAsleep(space, dropped);
    EXPECT_EQ(Begins(space, 50), 0);
}
