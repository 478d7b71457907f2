/*
 * Checks what a collider does for, and apart from, the body that owns it: changing owner, moving
 * inside it, outliving it, and the settings that decide whether a contact holds. A collider has a
 * local pose within its owner, or stands as a static in world space when it has none. The tests
 * alter one of these through its ColliderId, step the space and look at where bodies end up.
 * Several first let a box come to rest, so that a later change also has to reach something that
 * has stopped moving.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsColliders = PhysicsTest;

TEST_F(PhysicsColliders, ACollidersOwnerCanChangeAndItKeepsItsWorldPose) {
    space.SetGravity(Vec3(0));
    BodyId crane = space.CreateBody({{0, 5, 0}});
    space.CreateCollider(ColliderShape::Box(Vec3(1)), crane, {});
    ColliderId load = space.CreateCollider(ColliderShape::Box(Vec3(1)), {}, {{0, 3, 0}});

    // The world pose is kept, so the local one is worked out anew: 3 - 5 = -2.
    space.SetOwner(load, crane);
    EXPECT_EQ(space.Owner(load), crane);
    EXPECT_NEAR(space.LocalPose(load).position.y, -2, 1e-5f);
    space.SetVelocity(crane, {1, 0, 0});
    Seconds(1);
    EXPECT_NEAR(space.WorldPose(load).position.x, 1, 1e-3f);  // carried along

    space.SetOwner(load, {});
    EXPECT_FALSE(space.Owner(load));
    Pose dropped = space.WorldPose(load);
    // The crane drifts on at 1 m/s, so a load still tied to it would move in this second.
    Seconds(1);
    EXPECT_EQ(space.WorldPose(load).position, dropped.position);  // static now
}

TEST_F(PhysicsColliders, ABodyThatGoesLeavesItsCollidersAsStatics) {
    BodyId pallet = Box({0, 0.5f, 0});
    ColliderId extra = space.CreateCollider(ColliderShape::Box(Vec3(0.5f)), pallet, {{0, 1, 0}});
    Seconds(0.5f);
    Pose world = space.WorldPose(extra);
    // Destroying a body does not destroy its colliders: they lose their owner and stay where they
    // were.
    space.DestroyBody(pallet);
    EXPECT_FALSE(space.Exists(pallet));
    EXPECT_TRUE(space.Exists(extra));
    EXPECT_FALSE(space.Owner(extra));
    EXPECT_NEAR(glm::distance(space.WorldPose(extra).position, world.position), 0, 1e-5f);
    // A stale handle does nothing.
    space.SetVelocity(pallet, {1, 0, 0});
    // Reading through a stale handle gives zero, so the write above reached nothing.
    EXPECT_EQ(space.Velocity(pallet), Vec3(0));
}

TEST_F(PhysicsColliders, MovingACollidersInsideItsBodyLeavesTheCentreOfMass) {
    BodyId forklift = space.CreateBody({{0, 1, 0}});
    space.CreateCollider(ColliderShape::Box({2, 1, 3}), forklift, {});
    ColliderId fork = space.CreateCollider(ColliderShape::Box({1, 0.1f, 1}), forklift, {{0, -0.4f, 2}});
    // Taken once the fork is in place, so it includes the fork. Computing it again during the lift
    // would raise it and change how the forklift handles.
    Vec3 center = space.CenterOfMass(forklift);
    for (int i = 0; i < 50; ++i) {
        space.SetLocalPose(fork, {{0, -0.4f + i * 0.02f, 2}});
        space.Step();
    }
    EXPECT_EQ(space.CenterOfMass(forklift), center);
    // The last pass has i = 49, so the fork ends at -0.4 + 0.98 = 0.58 in the body.
    EXPECT_NEAR(space.WorldPose(fork).position.y - space.GetPose(forklift).position.y, -0.4f + 49 * 0.02f, 1e-4f);
}

TEST_F(PhysicsColliders, ForksLiftWhatRestsOnThem) {
    BodyId forklift = space.CreateBody({{0, 2, 0}});
    space.CreateCollider(ColliderShape::Box({2, 1, 2}), forklift, {});
    ColliderId fork = space.CreateCollider(ColliderShape::Box({1.6f, 0.1f, 1.5f}), forklift, {{0, -0.5f, 2}});
    space.SetKinematic(forklift, true);
    BodyId pallet = SleepingBox({0, 1.5f, 2});  // resting on the fork
    // The fork's top is at 2 - 0.5 + 0.05 = 1.55, and half the pallet's height puts its centre at
    // 2.05.
    ASSERT_NEAR(space.GetPose(pallet).position.y, 2.05f, 0.02f);
    for (int i = 1; i <= 50; ++i) {
        // 1 cm a step is 0.5 m/s. After 50 steps the fork, and the pallet with it, is 0.5 m
        // higher.
        space.SetLocalPose(fork, {{0, -0.5f + i * 0.01f, 2}});
        space.Step();
    }
    EXPECT_NEAR(space.GetPose(pallet).position.y, 2.55f, 0.03f);
}

TEST_F(PhysicsColliders, TheLayerMatrixSeparatesLayers) {
    space.SetLayersCollide(0, 3, false);
    // Asked in the other order: the matrix is symmetric.
    EXPECT_FALSE(space.LayersCollide(3, 0));
    BodyId ghost = space.CreateBody({{0, 2, 0}});
    ColliderId body = space.CreateCollider(ColliderShape::Box(Vec3(1)), ghost, {});
    space.SetLayer(body, 3);
    Seconds(1);
    EXPECT_LT(space.GetPose(ghost).position.y, -1);  // through the ground
    space.SetLayersCollide(0, 3, true);
    space.SetPose(ghost, {{0, 2, 0}});
    // The fall has built up nearly 10 m/s, which is cleared so that the second drop starts from
    // rest.
    space.SetVelocity(ghost, Vec3(0));
    Seconds(1);
    EXPECT_NEAR(space.GetPose(ghost).position.y, 0.5f, 0.02f);
}

TEST_F(PhysicsColliders, DisabledAndTriggerCollidersDoNotHoldThingsUp) {
    // The unary plus turns each lambda into a plain function pointer, which gives the list one
    // element type.
    for (auto change : {+[](PhysicsSpace&s, ColliderId c) { s.SetEnabled(c, false); },
                        +[](PhysicsSpace&s, ColliderId c) { s.SetTrigger(c, true); }}) {
        PhysicsSpace s;
        ColliderId floor = AddGround(s);
        BodyId box = AddBox(s, {0, 0.5f, 0});
        // The box must be at rest first: the change to the floor then has to wake it, or it would
        // hang in the air.
        StepUntilAsleep(s, box);
        change(s, floor);
        ::Seconds(s, 0.5f);
        EXPECT_LT(s.GetPose(box).position.y, 0) << "it fell";
    }
}

TEST_F(PhysicsColliders, FrictionAndBounceAreThePairsMix) {
    // On a 30 degree slope a friction of 0.1 slides, 1 holds.
    space.DestroyCollider(ground);
    Quat tilt = AngleAxis(30, Axes::Right);
    // The centre lies half a thickness below the origin along the tilted normal, so the top face
    // passes through the origin.
    ColliderId slope = space.CreateCollider(ColliderShape::Box({20, 1, 20}), {}, {tilt * Vec3(0, -0.5f, 0), tilt});
    for (float friction : {0.1f, 1.0f}) {
        space.SetFriction(slope, friction);
        // The two boxes stand 4 m either side along x, the axis of the tilt, so both start at the
        // same height on the slope. Holding takes a friction of tan 30° = 0.58, which lies between
        // the two values.
        BodyId box = space.CreateBody({tilt * Vec3(friction < 0.5f ? -4 : 4, 0.5f, 0), tilt});
        ColliderId collider = space.CreateCollider(ColliderShape::Box(Vec3(1)), box, {});
        space.SetFriction(collider, friction);
        Seconds(1);
        EXPECT_EQ(glm::length(space.Velocity(box)) > 1, friction < 0.5f);
        space.DestroyBody(box);
    }
    space.SetLocalPose(slope, {{0, -0.5f, 0}});
    space.SetBounce(slope, 0.8f);
    BodyId ball = space.CreateBody({{0, 3, 8}});
    space.CreateCollider(ColliderShape::Sphere(0.5f), ball, {});
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        space.Step();
        landed |= space.GetPose(ball).position.y < 0.6f;
        // Heights count only after the first landing, otherwise the starting height of 3 would be
        // the highest.
        if (landed) highest = std::max(highest, space.GetPose(ball).position.y);
    }
    EXPECT_GT(highest, 1.5f);  // bounced back to most of its drop
}

TEST_F(PhysicsColliders, AStaticTriangleMeshHoldsBodiesAndStaysStatic) {
    space.DestroyCollider(ground);
    auto mesh = std::make_shared<ColliderShape::Mesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Both triangles are wound so that their normals point up, towards the box.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    BodyId body = space.CreateBody({});
    ColliderId floor = space.CreateCollider(ColliderShape::Triangles(mesh), body, {});
    // The mesh was offered a body and did not take it: a triangle mesh stays a static without an
    // owner.
    EXPECT_FALSE(space.Owner(floor));
    BodyId box = Box({0, 2, 0});
    Seconds(2);
    EXPECT_NEAR(space.GetPose(box).position.y, 0.5f, 0.03f);
}

}  // namespace
