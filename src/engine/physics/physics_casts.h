// Ray and sphere casts against every enabled collider, as the colliders stand now: ones created or moved earlier in
// the frame are seen before any step. A cast skips the colliders it starts inside.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_handles.h"

struct CastFilter {
    uint32_t layers = ~0u;  // a bit per collider layer that is hit
    bool hitTriggers = true;
    BodyId ignoredBody;  // its colliders are passed through
};

struct CastHit {
    ColliderId collider;  // empty: nothing was hit
    BodyId body;          // empty for a static collider
    Vec3 point{0};
    Vec3 normal = Axes::Up;
    float distance = 0;  // metres along the ray from its origin

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// One ray of a batch. The direction need not be normalised.
struct RayQuery {
    Ray ray;
    float maxDistance = 1;
    CastFilter filter;
};
