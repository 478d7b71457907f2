// Small value handles to the bodies, colliders and joints of a PhysicsSpace: a slot and a generation. An empty or
// stale handle is harmless: reads give defaults and writes do nothing.
#pragma once

#include <cstdint>

template <class Tag>
struct PhysicsHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live thing

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const PhysicsHandle&, const PhysicsHandle&) = default;
    friend auto operator<=>(const PhysicsHandle&, const PhysicsHandle&) = default;
};

using BodyId = PhysicsHandle<struct BodyTag>;
using ColliderId = PhysicsHandle<struct ColliderTag>;
using JointId = PhysicsHandle<struct JointTag>;
