// A path of joined cubic Bézier segments, measured along its length: strips (guidance arrows, road markings) are
// laid along it, and things move on it by distance. Points are in metres. A path of n segments has 3n + 1 points:
// each segment's start, two handles, and its end, which starts the next one. Lengths come from a table of samples
// built when the points are set, so look-ups are binary searches; the same samples answer which point of the path lies
// closest to a given one, to within the chord of a sample (a few centimetres on a street's curve).
#pragma once

#include <vector>

#include "engine/core/math.h"

class BezierPath {
public:
    /// Samples per segment for the length table.
    static constexpr int SamplesPerSegment = 32;

    BezierPath() = default;
    explicit BezierPath(std::vector<Vec3> points) { SetPoints(std::move(points)); }

    const std::vector<Vec3>& Points() const { return _points; }
    /// Extra points beyond the last whole segment are ignored.
    void SetPoints(std::vector<Vec3> points);
    /// Adds a segment from the current end (the origin on a path without points) through two handles to `end`,
    /// measuring only the new segment. Points beyond the last whole segment are dropped first.
    void AppendSegment(const Vec3& handle1, const Vec3& handle2, const Vec3& end);
    int SegmentCount() const { return static_cast<int>(_points.size() >= 4 ? (_points.size() - 1) / 3 : 0); }

    /// m; 0 for a path without segments.
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    /// Distances are clamped to the path.
    Vec3 PointAt(float distance) const;
    /// Facing along the path (z) with y kept near up.
    Quat RotationAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    /// The distance along the path of its point closest to `point`.
    float ClosestDistance(const Vec3& point) const;
    /// The same as a share of the length: 0 at the start, 1 at the end.
    float ClosestTime(const Vec3& point) const;
    Vec3 ClosestPoint(const Vec3& point) const { return PointAt(ClosestDistance(point)); }

private:
    /// The segment and its parameter at a distance along the path.
    std::pair<int, float> Locate(float distance) const;
    Vec3 Evaluate(int segment, float t) const;
    Vec3 Tangent(int segment, float t) const;
    void MeasureSegment(int segment);

    std::vector<Vec3> _points;
    std::vector<float> _lengths;  // distance at each sample, SamplesPerSegment per segment, from 0
    std::vector<Vec3> _samples;   // the point at each of those samples
};
