// A sector of a circle or a cone: `angle` is the full opening in degrees, points lie from `minRadius` to `radius`
// (metres) away from the sector's position, around its direction.
#pragma once

#include "engine/core/math.h"

template <class T>
class Fields;

struct Sector {
    float angle = 0;
    float radius = 0;
    float minRadius = 0;

    static void Describe(Fields<Sector>& fields);

    bool IsPointInside3D(const Vec3& point, const Vec3& position, const Vec3& direction) const;
    /// On the x and y components.
    bool IsPointInside2D(const Vec3& point, const Vec3& position, const Vec3& direction) const;

    /// Random picks from the world's generator.
    Vec3 GetRandomPoint3D(const Vec3& position, const Vec3& direction) const;
    Vec3 GetRandomDirection3D(const Vec3& direction) const;
    /// In the plane across `up`.
    Vec3 GetRandomPoint2D(const Vec3& position, const Vec3& direction, const Vec3& up) const;
    Vec3 GetRandomDirection2D(const Vec3& direction, const Vec3& up) const;
};
