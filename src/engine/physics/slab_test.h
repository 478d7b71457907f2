// An exact ray-box test in the box's own frame. Bullet's own is approximate: it misses by centimetres on a box of a
// few hundred metres, which makes wheels on long ground boxes tremble.
#pragma once

#include "engine/core/math.h"

struct SlabHit {
    float distance = 0;  // along the ray, in units of its direction's length
    Vec3 normal{0};      // in the box's frame
};

/// The nearest entry of the ray into the box within `maxDistance`. A ray that starts inside gives nothing.
bool RayEntersBox(const Vec3& origin, const Vec3& direction, const Vec3& halfSize, float maxDistance, SlabHit& hit);
