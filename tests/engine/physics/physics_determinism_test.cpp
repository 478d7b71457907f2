/*
 * Runs one busy scene twice in the same process and compares the hashes, so a result that leans on
 * something left over from the first run can show up. The scene is built from loop indices alone,
 * with no random source or clock. Collision events enter the hash step by step in the order
 * reported, and the final poses follow.
 */
#include "engine/physics/physics_fixture.h"

#include <bit>

namespace {

// A pile of props tumbling onto scenery, with a kinematic sweeper and a joint. Returns a hash of every pose bit.
uint64_t RunPile() {
    PhysicsSpace space;
    AddGround(space);
    for (int i = 0; i < 10; ++i) space.CreateCollider(ColliderShape::Box({1, 0.5f, 6}), {}, {{i * 2.0f - 9, 0.25f, 0}});
    std::vector<BodyId> props;
    for (int i = 0; i < 100; ++i) {
        Vec3 at{(i % 10) * 1.1f - 5, 2 + (i / 10) * 1.2f, (i % 7) * 0.3f - 1};
        BodyId body = space.CreateBody({at, AngleAxis(i * 17.0f, Normalized(Vec3(1, i % 3, 2)))});
        if (i % 3 == 0) {
            space.CreateCollider(ColliderShape::Sphere(0.4f), body, {});
        } else if (i % 3 == 1) {
            space.CreateCollider(ColliderShape::Capsule(0.3f, 1.2f), body, {});
        } else {
            space.CreateCollider(ColliderShape::Box({0.8f, 0.5f, 0.6f}), body, {});
        }
        props.push_back(body);
    }
    space.CreateJoint(props[5], props[6], {JointSettings::Kind::Point, {{0.5f, 0, 0}}, {{-0.5f, 0, 0}}});
    BodyId sweeper = space.CreateBody({{-12, 0.5f, 0}});
    space.CreateCollider(ColliderShape::Box({1, 1, 8}), sweeper, {});
    space.SetKinematic(sweeper, true);

    uint64_t hash = 1469598103934665603ull;
    // Mixes the float's raw bits, so 0.0 and -0.0 count as different. Multiplying after each value
    // makes the order of events matter too, not just their number.
    auto mix = [&](float value) { hash = (hash ^ std::bit_cast<uint32_t>(value)) * 1099511628211ull; };
    for (int step = 0; step < 600; ++step) {
        // Moves 4 cm a step, from x = -12 to 11.96, past the whole row of scenery.
        space.MoveKinematic(sweeper, {{-12 + step * 0.04f, 0.5f, 0}});
        const PhysicsEvents& events = space.Step();
        for (const CollisionEvent& event : events.collisions) mix(static_cast<float>(event.collider.slot));
    }
    for (BodyId body : props) {
        Pose pose = space.GetPose(body);
        for (int k = 0; k < 3; ++k) mix(pose.position[k]);
        for (int k = 0; k < 4; ++k) mix(pose.rotation[k]);
    }
    return hash;
}

TEST(PhysicsDeterminism, TheSameRunGivesTheSameBits) {
    EXPECT_EQ(RunPile(), RunPile());
}

}  // namespace
