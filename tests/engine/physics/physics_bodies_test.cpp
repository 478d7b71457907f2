/*
 * Sets up rigid bodies in a physics space, advances it in fixed 0.02 s steps and compares poses
 * and velocities with values worked out by hand. A body is reached through its BodyId: a test
 * gives it colliders, changes it with setters or forces, steps, then reads it back. Most tests
 * share the fixture's space with its ground, and several switch gravity off so that the effect
 * under test is the only one acting. The push and the tunnelling tests run the same scene twice,
 * so that the second outcome shows what the setting changes.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, FallsUnderGravityAndRestsOnTheGround) {
    BodyId body = Box({0, 10, 0});
    // Half a second is 25 steps of 0.02 s, which is the n used below.
    Seconds(0.5f);
    // Bullet integrates semi-implicitly: v after n steps is n g dt, y falls by g dt² n(n+1)/2.
    float n = 25;
    EXPECT_NEAR(space.Velocity(body).y, -9.81f * n * 0.02f, 1e-3f);
    // The drop is 9.81 * 0.0004 * 325 = 1.275 m. The continuous formula g t² / 2 gives 1.226 m,
    // far outside the tolerance, so a change of integrator fails here.
    EXPECT_NEAR(space.GetPose(body).position.y, 10 - 9.81f * 0.0004f * n * (n + 1) / 2, 1e-3f);
    Seconds(4);
    EXPECT_NEAR(space.GetPose(body).position.y, 0.5f, 0.02f);
    EXPECT_TRUE(space.IsSleeping(body));
}

TEST_F(PhysicsBodies, ForceModesChangeVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        float expected;  // m/s after one step for 10 units on 2 kg
    } cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10},
    };
    space.SetGravity(Vec3(0));
    float z = 0;
    for (const Case& c : cases) {
        // Earlier boxes stay in the space and drift along x, so each new one starts 3 m further
        // along z to keep clear of them.
        BodyId body = Box({0, 5, z += 3}, Vec3(1), 2);
        space.AddForce(body, {10, 0, 0}, c.mode);
        space.Step();
        EXPECT_NEAR(space.Velocity(body).x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // AddForce acts through the centre of mass, so no mode may cause spin.
        EXPECT_NEAR(glm::length(space.AngularVelocity(body)), 0, 1e-6f);
    }
}

TEST_F(PhysicsBodies, ForceAtAPointSpinsAndPointVelocityFollows) {
    space.SetGravity(Vec3(0));
    // For a solid cube the inertia is m (a² + b²) / 12 = 6 * 2 / 12 = 1, which makes spin equal to
    // angular impulse in the numbers below.
    BodyId body = Box({0, 5, 0}, Vec3(1), 6);  // inertia 1 kg m² about every axis
    EXPECT_NEAR(space.Inertia(body).x, 1, 1e-4f);
    // The point is in world space, 1 m along +x from the centre. The velocities are read without a
    // step in between, so an impulse has to act at once.
    space.AddForceAtPoint(body, {0, 0, 1}, {1, 5, 0}, ForceMode::Impulse);
    EXPECT_NEAR(space.Velocity(body).z, 1.0f / 6, 1e-5f);
    EXPECT_NEAR(space.AngularVelocity(body).y, -1, 1e-4f);  // r x J = (1,0,0) x (0,0,1)
    // Velocity at a point is v + w x r: (0,-1,0) x (1,0,0) adds 1 m/s along z to the 1/6 of the
    // centre.
    Vec3 point = space.PointVelocity(body, {1, 5, 0});
    EXPECT_NEAR(point.z, 1.0f / 6 + 1, 1e-4f);
    // VelocityChange ignores inertia and adds to the present spin: -1 + 2 = 1.
    space.AddTorque(body, {0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(space.AngularVelocity(body).y, 1, 1e-4f);
}

TEST_F(PhysicsBodies, DragTakesItsShareEachStep) {
    space.SetGravity(Vec3(0));
    BodyId body = Box({0, 5, 0});
    space.SetDrag(body, 5);
    space.SetVelocity(body, {10, 0, 0});
    Steps(10);
    // Each step keeps 1 - 0.02 * 5 = 0.9 of the speed, so ten leave 3.487 m/s. Exponential decay
    // would leave 3.679 and fail.
    EXPECT_NEAR(space.Velocity(body).x, 10 * std::pow(1 - 0.02f * 5, 10.0f), 1e-3f);
}

TEST_F(PhysicsBodies, CentreOfMassIsComputedFromVolumesOrSet) {
    BodyId body = space.CreateBody({{0, 5, 0}});
    space.CreateCollider(ColliderShape::Box({1, 1, 1}), body, {{-1, 0, 0}});
    space.CreateCollider(ColliderShape::Box({2, 1, 1}), body, {{1, 0, 0}});  // twice the volume
    // Weighted by volume: (1 * -1 + 2 * 1) / 3 = 1/3.
    EXPECT_NEAR(space.CenterOfMass(body).x, 1.0f / 3, 1e-5f);
    Pose before = space.GetPose(body);
    // The centre is given in body space, so at height 5 it lies at 4 in the world. The body's own
    // pose must not shift with it.
    space.SetCenterOfMass(body, Vec3(0, -1, 0));
    EXPECT_NEAR(space.CenterOfMass(body).y, -1, 1e-6f);
    EXPECT_NEAR(space.WorldCenterOfMass(body).y, 4, 1e-5f);
    EXPECT_NEAR(glm::distance(space.GetPose(body).position, before.position), 0, 1e-5f);
}

TEST_F(PhysicsBodies, ConvexHullMassMatchesItsShape) {
    // A wedge: a unit cube cut in half through a diagonal, so its centroid lies off the middle.
    auto mesh = std::make_shared<ColliderShape::Mesh>();
    // A triangle in x and y, extruded along z from 0 to 1. The triangle's centroid is at 1/3 on
    // both axes, while the middle of the bounds would be 0.5.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    BodyId body = space.CreateBody({{0, 5, 0}});
    space.CreateCollider(ColliderShape::Convex(mesh), body, {});
    EXPECT_NEAR(space.CenterOfMass(body).x, 1.0f / 3, 1e-4f);
    EXPECT_NEAR(space.CenterOfMass(body).y, 1.0f / 3, 1e-4f);
    EXPECT_NEAR(space.CenterOfMass(body).z, 0.5f, 1e-4f);
}

TEST_F(PhysicsBodies, FrozenAxesStayPut) {
    BodyId body = Box({0, 3, 0});
    space.SetFreezes(body, Freeze::PositionY | Freeze::RotationX | Freeze::RotationZ);
    // The lever (0.5, 0.5, -0.5) crossed with (5, 0, 5) gives (2.5, -5, -2.5), so the hit would
    // turn the box about all three axes if two were not frozen. Gravity stays on and tests the
    // frozen y as well.
    space.AddForceAtPoint(body, {5, 0, 5}, {0.5f, 3.5f, -0.5f}, ForceMode::Impulse);
    Seconds(1);
    Pose pose = space.GetPose(body);
    EXPECT_NEAR(pose.position.y, 3, 1e-5f);
    EXPECT_GT(pose.position.x, 1);
    Vec3 up = pose.rotation * Axes::Up;
    EXPECT_NEAR(up.y, 1, 1e-4f);  // it may only turn about y
    EXPECT_GT(std::abs(space.AngularVelocity(body).y), 0.1f);
}

TEST_F(PhysicsBodies, KinematicMovePushesButAPoseWriteDoesNot) {
    for (bool move : {true, false}) {
        PhysicsSpace fresh;
        fresh.CreateCollider(ColliderShape::Box({40, 1, 40}), {}, {{0, -0.5f, 0}});
        BodyId pusher = fresh.CreateBody({{-2, 0.5f, 0}});
        fresh.CreateCollider(ColliderShape::Box(Vec3(1)), pusher, {});
        fresh.SetKinematic(pusher, true);
        BodyId box = fresh.CreateBody({{0, 0.5f, 0}});
        fresh.CreateCollider(ColliderShape::Box(Vec3(0.9f)), box, {});
        for (int i = 1; i <= 50; ++i) {
            Pose at{{-2 + i * 0.04f, 0.5f, 0}};  // 2 m/s
            move ? fresh.MoveKinematic(pusher, at) : fresh.SetPose(pusher, at);
            fresh.Step();
            // By step 5 the pusher's front is at -1.3 and the box begins at -0.45, so this reads
            // the pusher's speed before any contact.
            if (i == 5) {
                EXPECT_NEAR(fresh.Velocity(pusher).x, move ? 2 : 0, 1e-3f);
            }
        }
        if (move) {
            // Touching boxes are 0.5 + 0.45 = 0.95 apart, and the pusher ends at 0.
            EXPECT_GT(fresh.GetPose(box).position.x, 0.9f);  // pushed ahead
        } else {
            EXPECT_LT(fresh.Velocity(box).x, 1.0f);  // shoved out of the overlap at most, not carried along
        }
        EXPECT_NEAR(fresh.GetPose(pusher).position.x, 0, 1e-5f);
    }
}

TEST_F(PhysicsBodies, PreviousPoseIsTheStartOfTheLastStep) {
    BodyId body = Box({0, 10, 0});
    Steps(3);
    Pose start = space.GetPose(body);
    space.Step();
    EXPECT_EQ(space.PreviousPose(body).position, start.position);
    EXPECT_LT(space.GetPose(body).position.y, start.position.y);
    space.SetPose(body, {{5, 10, 0}});  // a teleport is not smeared
    // Both poses become the new one, so blending between them shows no travel from the old place.
    EXPECT_EQ(space.PreviousPose(body).position, Vec3(5, 10, 0));
}

TEST_F(PhysicsBodies, ContinuousDetectionStopsSmallFastPropsAtThinWalls) {
    space.SetGravity(Vec3(0));
    space.CreateCollider(ColliderShape::Box({10, 10, 0.1f}), {}, {{0, 5, 5}});
    for (bool continuous : {false, true}) {
        BodyId ball = space.CreateBody({{continuous ? 2.0f : -2.0f, 5, 0}});
        space.CreateCollider(ColliderShape::Sphere(0.05f), ball, {});
        space.SetContinuous(ball, continuous);
        // At 150 m/s the ball covers 3 m a step: it goes from z = 3 to z = 6 and never overlaps
        // the 0.1 m wall at 5 unless its path is swept.
        space.SetVelocity(ball, {0, 0, 150});
        Steps(10);
        // The plain ball must pass through, or the scene would prove nothing about the continuous
        // one.
        EXPECT_EQ(space.GetPose(ball).position.z < 5, continuous);
    }
}

TEST_F(PhysicsBodies, KinematicSwitchKeepsThePoseAndStopsFalling) {
    BodyId body = Box({0, 5, 0});
    Steps(10);
    space.SetKinematic(body, true);
    float y = space.GetPose(body).position.y;
    Steps(10);
    EXPECT_EQ(space.GetPose(body).position.y, y);
    space.SetKinematic(body, false);
    Steps(10);
    // Ten steps from rest already drop 0.216 m, so this holds whether or not the earlier fall
    // speed survived the switch.
    EXPECT_LT(space.GetPose(body).position.y, y - 0.1f);
    space.SetUsesGravity(body, false);
    // Without gravity the speed gained so far would carry on, so it has to be cleared before the
    // box can hang still.
    space.SetVelocity(body, Vec3(0));
    y = space.GetPose(body).position.y;
    Steps(10);
    EXPECT_NEAR(space.GetPose(body).position.y, y, 1e-5f);
}

}  // namespace
