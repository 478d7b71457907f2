// The six planes of a view volume, for culling boxes. Built from a view-projection matrix with clip depth from -w
// to w; a plane's normal points inwards.
#pragma once

#include <array>

#include "engine/core/math.h"

struct Frustum {
    std::array<Vec4, 6> planes{};

    static Frustum FromMatrix(const Mat4& viewProjection);
    /// True when the box may be seen; an empty box is never seen.
    bool Intersects(const Bounds& bounds) const;
};
