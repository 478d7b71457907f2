/*
 * Derives clip planes from a matrix and tests boxes against them; the planes stay unnormalised,
 * since only the sign of a distance is used.
 */
#include "engine/render/frustum.h"

Frustum Frustum::FromMatrix(const Mat4& m) {
    // glm indexes a matrix by column, so the transpose makes rows[i] a row; -w <= x then reads
    // dot(rows[3] + rows[0], p) >= 0.
    const Mat4 rows = glm::transpose(m);
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        frustum.planes[axis * 2] = rows[3] + rows[axis];
        frustum.planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    for (const Vec4& plane : planes) {
        // The box corner furthest along the plane's normal.
        const Vec3 corner(plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                          plane.z >= 0 ? bounds.max.z : bounds.min.z);
        if (glm::dot(Vec3(plane), corner) + plane.w < 0) return false;
    }
    // No single plane rejects the box, so a box outside near an edge of the volume can still pass.
    return true;
}
