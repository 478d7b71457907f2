// A Bézier path placed in the scene: its points lie in its object's own space, so the path moves, turns and scales
// with the object, and every question about it is asked and answered in world space. Distances are world metres
// (the object's scale is taken as uniform). The path is measured on first use; a segment appended later is measured
// on its own.
#pragma once

#include <vector>

#include "engine/path/bezier_path.h"
#include "engine/scene/component.h"

class ScenePath final : public Component {
public:
    static void Describe(Fields<ScenePath>& fields);

    /// 3n + 1 points in the object's space: a start, then two handles and an end for each segment.
    std::vector<Vec3> points;

    /// The path in the object's space.
    const BezierPath& Local() const;
    float Length() const;
    Vec3 PointAt(float distance) const;
    Quat RotationAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    Vec3 Start() const { return PointAt(0); }
    Vec3 End() const { return PointAt(Length()); }
    /// Of the path's point closest to a world point: its distance along the path, its share of the length (0 at the
    /// start, 1 at the end) and the point itself.
    float ClosestDistance(const Vec3& point) const;
    float ClosestTime(const Vec3& point) const;
    Vec3 ClosestPoint(const Vec3& point) const { return PointAt(ClosestDistance(point)); }
    /// Adds a segment from the current end through two handles to `end`, all in world space.
    void AppendSegment(const Vec3& handle1, const Vec3& handle2, const Vec3& end);

private:
    float Scale() const;

    mutable BezierPath _path;
    mutable bool _measured = false;
};
