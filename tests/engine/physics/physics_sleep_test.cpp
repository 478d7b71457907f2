/*
 * Lets bodies fall asleep by stepping until they have been still long enough, then checks what
 * wakes them and what leaves them asleep. The pattern is to make one change, step, and read the
 * sleep state after that step. A force acts for one step only, so a steady force is given again
 * before each one. The figures rest on a step of 0.02 s, in which 1 m/s² adds 0.02 m/s.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsSleep = PhysicsTest;

TEST(PhysicsWakeRules, EachWakesASleepingBody) {
    using Act = void (*)(PhysicsSpace&, BodyId, ColliderId ground);
    // One way to disturb a sleeping body. The lambdas capture nothing, so they convert to plain
    // function pointers and work only on the space and ids handed to them.
    struct Case {
        const char* name;
        Act act;
    } cases[] = {
        {"strong force",
         [](PhysicsSpace& s, BodyId b, ColliderId) {
             s.AddForce(b, {0, 30, 0});
         }},
        {"impulse",
         [](PhysicsSpace& s, BodyId b, ColliderId) {
             s.AddForce(b, {1, 0, 0}, ForceMode::Impulse);
         }},
        {"torque",
         [](PhysicsSpace& s, BodyId b, ColliderId) {
             s.AddTorque(b, {0, 1, 0}, ForceMode::Impulse);
         }},
        {"velocity write",
         [](PhysicsSpace& s, BodyId b, ColliderId) {
             s.SetVelocity(b, {0.5f, 0, 0});
         }},
        {"pose write",
         [](PhysicsSpace& s, BodyId b, ColliderId) {
             s.SetPose(b, {{0, 0.6f, 0}});
         }},
        {"joint", [](PhysicsSpace& s, BodyId b, ColliderId) { s.CreateJoint(b, {}, {JointSettings::Kind::Point}); }},
        {"mass", [](PhysicsSpace& s, BodyId b, ColliderId) { s.SetMass(b, 3); }},
        {"kinematic switch",
         [](PhysicsSpace& s, BodyId b, ColliderId) {
             // The body ends up dynamic again before the step, so the switching itself has to wake
             // it.
             s.SetKinematic(b, true);
             s.SetKinematic(b, false);
         }},
        {"own collider added",
         [](PhysicsSpace& s, BodyId b, ColliderId) { s.CreateCollider(ColliderShape::Sphere(0.1f), b, {}); }},
        {"collider appears near",
         [](PhysicsSpace& s, BodyId, ColliderId) {
             // The new box spans x from 0.5 to 1.5, so its side just meets the side of the
             // sleeping box.
             s.CreateCollider(ColliderShape::Box(Vec3(1)), {}, {{1.0f, 0.5f, 0}});
         }},
        {"ground vanishes", [](PhysicsSpace& s, BodyId, ColliderId ground) { s.SetEnabled(ground, false); }},
        {"ground moves",
         [](PhysicsSpace& s, BodyId, ColliderId ground) {
             // Lowers the ground's top to y = -0.1, which leaves the box without support.
             s.SetLocalPose(ground, {{0, -0.6f, 0}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsSpace s;
        ColliderId ground = AddGround(s);
        BodyId body = AddBox(s, {0, 0.5f, 0});
        StepUntilAsleep(s, body);
        c.act(s, body, ground);
        s.Step();
        EXPECT_FALSE(s.IsSleeping(body));
    }
}

TEST_F(PhysicsSleep, APusherWakesWhatItTouchesButNotWhatIsFarAway) {
    BodyId near = SleepingBox({0, 0.5f, 0});
    BodyId far = SleepingBox({10, 0.5f, 0});
    BodyId kinematic = space.CreateBody({{-1.5f, 0.5f, 0}});
    space.CreateCollider(ColliderShape::Box(Vec3(1)), kinematic, {});
    space.SetKinematic(kinematic, true);
    for (int i = 1; i <= 20; ++i) {
        // The faces start 0.5 m apart and close by 5 cm a step, so they meet at about the tenth
        // move and the rest push the near box.
        space.MoveKinematic(kinematic, {{-1.5f + i * 0.05f, 0.5f, 0}});
        space.Step();
    }
    EXPECT_FALSE(space.IsSleeping(near));
    EXPECT_TRUE(space.IsSleeping(far));
}

// A parked vehicle holds itself up with a force at each wheel every step, as the wheel code does.
void HoldUp(PhysicsSpace& space, BodyId body, float shareOfWeight) {
    Pose pose = space.GetPose(body);
    // For 1500 kg and a share of 1 this is about 3679 N at each corner. The corners lie evenly
    // around the centre, so the four forces lift without turning the body.
    float each = space.Mass(body) * 9.81f * shareOfWeight / 4;
    for (Vec3 corner :
         {Vec3(-0.8f, -0.5f, -1.3f), Vec3(0.8f, -0.5f, -1.3f), Vec3(-0.8f, -0.5f, 1.3f), Vec3(0.8f, -0.5f, 1.3f)}) {
        space.AddForceAtPoint(body, pose.rotation * Vec3(0, each, 0), pose.position + pose.rotation * corner);
    }
}

TEST_F(PhysicsSleep, AVehicleHoldingItselfUpNeitherWakesNorStaysAwake) {
    // The car body floats 1 m up on its own forces, with nothing under it.
    BodyId car = space.CreateBody({{0, 1.5f, 0}});
    space.CreateCollider(ColliderShape::Box({1.8f, 1.1f, 4.2f}), car, {});
    space.SetMass(car, 1500);
    int steps = 0;
    while (!space.IsSleeping(car) && steps < 500) {
        HoldUp(space, car, 1);
        space.Step();
        ++steps;
    }
    EXPECT_TRUE(space.IsSleeping(car));
    EXPECT_NEAR(steps * PhysicsSpace::StepSeconds, 2, 0.1f);  // Bullet's 2 s below the thresholds

    // Taken only once the car sleeps, so writing it back below is no change. A pose or velocity
    // that does differ wakes a body, as the table of wake rules checks.
    Pose parked = space.GetPose(car);
    for (int i = 0; i < 200; ++i) {
        HoldUp(space, car, 1);
        space.SetVelocity(car, Vec3(0));  // writes that change nothing
        space.SetPose(car, parked);
        space.Step();
        ASSERT_TRUE(space.IsSleeping(car)) << i;
    }
    // Losing its support is a force that matters.
    HoldUp(space, car, 0.5f);
    space.Step();
    EXPECT_FALSE(space.IsSleeping(car));
}

TEST_F(PhysicsSleep, ABodyStandingOnOneColliderAndHeldUpByForcesKeepsItsContactAndSleeps) {
    // A trailer: its front stands on a leg, its back is held up by a spring force as wheels hold it, and as wheels do,
    // not while it sleeps. Resting exactly on the ground, the leg's contact would drop and come back every second or
    // so, and the trailer would never sleep.
    BodyId trailer = space.CreateBody({{0, 1, 0}});
    space.CreateCollider(ColliderShape::Box({2.4f, 0.4f, 6}), trailer, {{0, 0.3f, 0}});
    ColliderOptions slides;
    slides.friction = 0;
    ColliderId leg = space.CreateCollider(ColliderShape::Box({1.6f, 1, 0.3f}), trailer, {{0, -0.5f, 2.5f}}, slides);
    space.SetMass(trailer, 6000);
    const Vec3 wheels(0, -0.5f, -2);
    int touches = 0, steps = 0;
    // Ends as soon as the trailer sleeps, so the wheel force is never applied to a sleeping body.
    for (; steps < 300 && !space.IsSleeping(trailer); ++steps) {
        const Pose pose = space.GetPose(trailer);
        const Vec3 at = pose.position + pose.rotation * wheels;
        // A spring and damper around a wheel height of 0.5 m, on top of 60% of the weight. Sinking
        // 1 cm adds 2000 N, and falling at 0.1 m/s adds 4000 N. At rest the sum turns negative
        // about 18 cm above that height, where the clamp below keeps the wheels from pulling down.
        const float lift = 0.6f * 6000 * 9.81f + 200000 * (0.5f - at.y) - 40000 * space.PointVelocity(trailer, at).y;
        space.AddForceAtPoint(trailer, {0, std::max(lift, 0.0f), 0}, at);
        for (const CollisionEvent& event : space.Step().collisions) touches += event.collider == leg;
    }
    EXPECT_TRUE(space.IsSleeping(trailer));
    // Sleep takes 2 s of stillness, so this leaves less than half a second for settling.
    EXPECT_LT(steps * PhysicsSpace::StepSeconds, 2.5f);
    EXPECT_EQ(touches, 1) << "the leg's contact began once and held";
}

TEST_F(PhysicsSleep, AWeakPushOnASleepingBodyIsDroppedAndAStrongOneIsNot) {
    // With no gravity and no ground, the pushes below are all that can change the velocity.
    space.SetGravity(Vec3(0));
    space.SetEnabled(ground, false);
    BodyId body = Box({0, 5, 0});
    Seconds(2.5f);
    ASSERT_TRUE(space.IsSleeping(body));
    space.AddForce(body, {1, 0, 0}, ForceMode::Acceleration);  // 0.02 m/s in a step, below 0.08
    space.Step();
    EXPECT_TRUE(space.IsSleeping(body));
    EXPECT_EQ(space.Velocity(body), Vec3(0));
    space.AddForce(body, {5, 0, 0}, ForceMode::Acceleration);  // 0.1 m/s
    space.Step();
    EXPECT_FALSE(space.IsSleeping(body));
    // Exactly one step of the strong push. Had the weak one been stored instead of dropped, the
    // speed would be 0.12.
    EXPECT_NEAR(space.Velocity(body).x, 0.1f, 1e-4f);
}

}  // namespace
