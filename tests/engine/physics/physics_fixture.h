// Helpers for physics tests: a space with a ground box whose top is at y = 0, steps, and boxes dropped on it.
// A body's colliders outlive it as statics, so a test that tries several cases gives each a fresh space.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/physics_space.h"

inline ColliderId AddGround(PhysicsSpace& space) {
    return space.CreateCollider(ColliderShape::Box({40, 1, 40}), {}, {{0, -0.5f, 0}});
}

inline void Steps(PhysicsSpace& space, int count) {
    for (int i = 0; i < count; ++i) space.Step();
}

inline void Seconds(PhysicsSpace& space, float seconds) {
    Steps(space, static_cast<int>(seconds / PhysicsSpace::StepSeconds + 0.5f));
}

/// A dynamic box at `at`.
inline BodyId AddBox(PhysicsSpace& space, const Vec3& at, const Vec3& size = Vec3(1), float mass = 1) {
    BodyId body = space.CreateBody({at});
    space.CreateCollider(ColliderShape::Box(size), body, {});
    space.SetMass(body, mass);
    return body;
}

inline void StepUntilAsleep(PhysicsSpace& space, BodyId body) {
    for (int i = 0; i < 500 && !space.IsSleeping(body); ++i) space.Step();
    ASSERT_TRUE(space.IsSleeping(body));
}

class PhysicsTest : public testing::Test {
protected:
    PhysicsSpace space;
    ColliderId ground = AddGround(space);

    void Steps(int count) { ::Steps(space, count); }
    void Seconds(float seconds) { ::Seconds(space, seconds); }
    BodyId Box(const Vec3& at, const Vec3& size = Vec3(1), float mass = 1) { return AddBox(space, at, size, mass); }

    /// A unit box resting on the ground and asleep.
    BodyId SleepingBox(const Vec3& at = {0, 0.5f, 0}) {
        BodyId body = Box(at);
        StepUntilAsleep(space, body);
        return body;
    }
};
