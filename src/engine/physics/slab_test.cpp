/*
 * Clips the ray against the box's three pairs of faces: it is inside between the latest entry and
 * the earliest exit.
 */
#include "engine/physics/slab_test.h"

bool RayEntersBox(const Vec3& origin, const Vec3& direction, const Vec3& halfSize, float maxDistance, SlabHit& hit) {
    float enter = -INFINITY;
    float exit = INFINITY;
    int enterAxis = -1;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis];
        float h = halfSize[axis];
        if (o < -h || o > h) inside = false;
        // A ray parallel to these faces never crosses them, so it must start between them.
        if (direction[axis] == 0) {
            if (o < -h || o > h) return false;
            continue;
        }
        float near = ((direction[axis] > 0 ? -h : h) - o) / direction[axis];
        float far = ((direction[axis] > 0 ? h : -h) - o) / direction[axis];
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
    }
    if (inside || enterAxis < 0 || enter > exit || enter < 0 || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = Vec3(0);
    // The normal faces the ray: from x = -3 towards +x, half size 1, enter is 2 and the normal -x.
    hit.normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    return true;
}
