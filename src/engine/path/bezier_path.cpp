#include "engine/path/bezier_path.h"

void BezierPath::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    _lengths.clear();
    const int segments = SegmentCount();
    if (segments == 0) return;
    _lengths.push_back(0);
    Vec3 previous = _points[0];
    for (int segment = 0; segment < segments; ++segment)
        for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
            const Vec3 point = Evaluate(segment, float(sample) / SamplesPerSegment);
            _lengths.push_back(_lengths.back() + glm::distance(previous, point));
            previous = point;
        }
}

Vec3 BezierPath::Evaluate(int segment, float t) const {
    const Vec3* p = &_points[size_t(segment) * 3];
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

Vec3 BezierPath::Tangent(int segment, float t) const {
    const Vec3* p = &_points[size_t(segment) * 3];
    const float u = 1 - t;
    const Vec3 tangent = (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
    // A handle lying on its end point has no tangent there: look along the chord instead.
    return glm::dot(tangent, tangent) > 1e-12f ? tangent : p[3] - p[0];
}

std::pair<int, float> BezierPath::Locate(float distance) const {
    const float clamped = Clamp(distance, 0.0f, Length());
    auto above = std::upper_bound(_lengths.begin(), _lengths.end(), clamped);
    const size_t sample = std::clamp<size_t>(size_t(above - _lengths.begin()), 1, _lengths.size() - 1);
    const float from = _lengths[sample - 1], to = _lengths[sample];
    const float within = to > from ? (clamped - from) / (to - from) : 0;
    const float along = (float(sample - 1) + within) / SamplesPerSegment;
    const int segment = std::min(static_cast<int>(along), SegmentCount() - 1);
    return {segment, along - float(segment)};
}

Vec3 BezierPath::PointAt(float distance) const {
    if (SegmentCount() == 0) return _points.empty() ? Vec3(0) : _points[0];
    const auto [segment, t] = Locate(distance);
    return Evaluate(segment, t);
}

Vec3 BezierPath::DirectionAt(float distance) const {
    if (SegmentCount() == 0) return Axes::Forward;
    const auto [segment, t] = Locate(distance);
    return Normalized(Tangent(segment, t));
}

Quat BezierPath::RotationAt(float distance) const {
    return LookRotation(DirectionAt(distance));
}
