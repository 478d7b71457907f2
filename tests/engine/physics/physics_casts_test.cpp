/*
 * Asks the physics space what rays and swept spheres meet, and checks the collider, body,
 * distance, point and normal in the answer. Colliders are placed around one shared downward ray
 * and, unless a test is about stepping, queried without advancing the simulation. Filters narrow a
 * query by layer, trigger flag or body, and a miss converts to false. The fixture's ground, with
 * its top at y = 0, is what a ray falls through to when nothing else qualifies.
 */
#include "engine/physics/physics_fixture.h"

namespace {

using PhysicsCasts = PhysicsTest;

// It starts at y = 10, so the distance to a level surface is 10 minus its height.
const Ray Down{{0, 10, 0}, -Axes::Up};

TEST_F(PhysicsCasts, ARayHitsTheNearestColliderWithItsNormal) {
    ColliderId crate = space.CreateCollider(ColliderShape::Box(Vec3(2)), {}, {{0, 1, 0}});
    CastHit hit = space.CastRay(Down, 100);
    EXPECT_EQ(hit.collider, crate);
    // A collider created without a body is static, and the hit then carries an empty body handle.
    EXPECT_FALSE(hit.body);
    // The box is 2 m high around y = 1, so its top is at 2 and 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8, 1e-5f);
    EXPECT_NEAR(hit.point.y, 2, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    EXPECT_FALSE(space.CastRay(Down, 7.5f));  // too short
    // A zero direction is a miss, not an error.
    EXPECT_FALSE(space.CastRay({{0, 10, 0}, Vec3(0)}, 100));
}

TEST_F(PhysicsCasts, FiltersChooseLayersTriggersAndSkipABody) {
    BodyId car = space.CreateBody({{0, 3, 0}});
    ColliderId roof = space.CreateCollider(ColliderShape::Box(Vec3(1)), car, {});
    // The zone's top at 6.5 lies above the roof's at 3.5, so the ray meets the zone first unless a
    // filter removes it.
    ColliderId zone = space.CreateCollider(ColliderShape::Box(Vec3(1)), {}, {{0, 6, 0}}, {.layer = 4, .trigger = true});
    EXPECT_EQ(space.CastRay(Down, 100).collider, zone);
    EXPECT_EQ(space.CastRay(Down, 100, {.hitTriggers = false}).collider, roof);
    // The mask has one bit per layer. Clearing bit 4 drops the zone by its layer, while triggers
    // are still allowed.
    EXPECT_EQ(space.CastRay(Down, 100, {.layers = ~(1u << 4)}).collider, roof);
    CastHit hit = space.CastRay(Down, 100, {.hitTriggers = false, .ignoredBody = car});
    EXPECT_EQ(hit.collider, ground);
    EXPECT_EQ(space.CastRay(Down, 100, {.hitTriggers = false}).body, car);
}

TEST_F(PhysicsCasts, CastsSkipWhatTheyStartInside) {
    auto hull = std::make_shared<ColliderShape::Mesh>();
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) hull->vertices.push_back({x, y, z});
    // Each kind of shape is centred on the start of the shared ray, so both the ray and the 0.2 m
    // sphere begin inside it.
    ColliderShape shapes[] = {ColliderShape::Box(Vec3(2)), ColliderShape::Sphere(1), ColliderShape::Capsule(0.8f, 3),
                              ColliderShape::Convex(hull)};
    for (const ColliderShape& shape : shapes) {
        SCOPED_TRACE(static_cast<int>(shape.kind));
        ColliderId around = space.CreateCollider(shape, {}, {{0, 10, 0}});
        EXPECT_EQ(space.CastRay(Down, 100).collider, ground);
        EXPECT_EQ(space.CastSphere(Down, 0.2f, 100).collider, ground);
        // From outside, the same collider is hit.
        EXPECT_EQ(space.CastRay({{0, 20, 0}, -Axes::Up}, 100).collider, around);
        EXPECT_EQ(space.CastSphere({{0, 20, 0}, -Axes::Up}, 0.2f, 100).collider, around);
        // Left in place, this shape would also be around the next one and confuse its hits.
        space.DestroyCollider(around);
    }
}

TEST_F(PhysicsCasts, RaysOnLongBoxesAreExact) {
    space.DestroyCollider(ground);
    ColliderId road =
        space.CreateCollider(ColliderShape::Box({400, 1, 400}), {}, {{0, -0.5f, 0}, AngleAxis(90, Axes::Up)});
    for (float x : {-190.0f, -60.0f, 0.0f, 77.0f, 199.0f}) {
        for (float z : {-180.0f, 3.0f, 150.0f}) {
            // The road's top is at y = 0, so the exact answer is the start height. The points
            // reach to within a metre of the edge at 200, where a loss of precision on so large a
            // box would show.
            CastHit hit = space.CastRay({{x, 0.54f, z}, -Axes::Up}, 1);
            ASSERT_EQ(hit.collider, road);
            EXPECT_NEAR(hit.distance, 0.54f, 2e-5f) << x << ", " << z;
        }
    }
}

TEST_F(PhysicsCasts, ABatchFindsWhatSingleRaysFind) {
    auto mesh = std::make_shared<ColliderShape::Mesh>();
    // A sloping quad that rises 1 m along z, so the distance to it depends on where a ray lands.
    mesh->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 1, 2}, {-2, 1, 2}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    space.CreateCollider(ColliderShape::Triangles(mesh), {}, {{5, 0.5f, 0}});
    space.CreateCollider(ColliderShape::Sphere(0.5f), {}, {{-3, 1, 0}});
    BodyId body = Box({0, 0.5f, 3});
    std::vector<RayQuery> rays;
    for (int i = 0; i < 24; ++i) {
        // The rays vary in place, slant and reach, and every seventh one ignores the box. From 3 m
        // up, a reach of 2.6 falls short of the ground, which provides misses too.
        rays.push_back({{{i * 0.5f - 6, 3, (i % 4) * 1.1f - 1}, {0.05f * (i % 3), -1, 0}},
                        2.6f + (i % 5),
                        {.ignoredBody = i % 7 == 0 ? body : BodyId{}}});
    }
    std::vector<CastHit> hits(rays.size());
    space.CastRays(rays, hits);
    int hitCount = 0;
    for (size_t i = 0; i < rays.size(); ++i) {
        CastHit single = space.CastRay(rays[i].ray, rays[i].maxDistance, rays[i].filter);
        EXPECT_EQ(hits[i].collider, single.collider) << i;
        // Compared exactly: the batch must give the same number as the single ray, not one close
        // to it.
        EXPECT_EQ(hits[i].distance, single.distance) << i;
        hitCount += static_cast<bool>(hits[i]);
    }
    // Guards the comparison: with too few hits, or no misses, equal answers would say little.
    EXPECT_GT(hitCount, 12);
    EXPECT_LT(hitCount, 24);
}

TEST_F(PhysicsCasts, CastsSeeChangesBeforeAnyStep) {
    ColliderId lid = space.CreateCollider(ColliderShape::Box({2, 0.2f, 2}), {}, {{0, 4, 0}});
    EXPECT_EQ(space.CastRay(Down, 100).collider, lid);
    space.SetLocalPose(lid, {{5, 4, 0}});
    EXPECT_EQ(space.CastRay(Down, 100).collider, ground);
    BodyId body = Box({5, 5, 0});
    EXPECT_EQ(space.CastRay(Down, 100).collider, ground);
    space.SetPose(body, {{0, 5, 0}});
    EXPECT_EQ(space.CastRay(Down, 100).body, body);
    space.SetEnabled(lid, false);
    // The sphere's centre gets down to 0.5 and its underside to 0.2, so it misses the ground. A
    // hit could only come from the disabled lid.
    EXPECT_FALSE(space.CastSphere({{5, 10, 0}, -Axes::Up}, 0.3f, 9.5f));
    // After a step the body is found where it fell to.
    Steps(10);
    CastHit hit = space.CastRay(Down, 100);
    EXPECT_NEAR(hit.point.y, space.GetPose(body).position.y + 0.5f, 1e-4f);
}

TEST_F(PhysicsCasts, ASphereSweepStopsAtTheSurface) {
    space.CreateCollider(ColliderShape::Box({1, 4, 4}), {}, {{5, 2, 0}});
    CastHit hit = space.CastSphere({{0, 2, 0}, Axes::Right}, 0.5f, 20);
    // The distance is how far the centre travels: the face is at 4.5, less the radius of 0.5. The
    // hit point lies on the face itself.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
}

}  // namespace
