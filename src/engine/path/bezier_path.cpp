/*
 * Keeps a table of running lengths over sampled points and answers questions about distance from
 * it. MeasureSegment grows _lengths and _samples in step, so equal indices describe the same
 * sample. Locate turns a distance into a segment and parameter, from which Evaluate and Tangent
 * give the point and direction. Segments must be measured in order, as each continues from the
 * last entry.
 */
#include "engine/path/bezier_path.h"

#include <limits>

void BezierPath::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    _lengths.clear();
    _samples.clear();
    const int segments = SegmentCount();
    for (int segment = 0; segment < segments; ++segment) MeasureSegment(segment);
}

void BezierPath::AppendSegment(const Vec3& handle1, const Vec3& handle2, const Vec3& end) {
    if (_points.empty()) _points.push_back(Vec3(0));
    _points.resize(size_t(SegmentCount()) * 3 + 1);
    _points.insert(_points.end(), {handle1, handle2, end});
    MeasureSegment(SegmentCount() - 1);
}

void BezierPath::MeasureSegment(int segment) {
    // The path's start is entered once, at length 0. Each segment then adds samples 1 to 32,
    // because its sample 0 is the end of the one before: two segments make 65 entries.
    if (_samples.empty()) {
        _lengths.push_back(0);
        _samples.push_back(_points[0]);
    }
    for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
        const Vec3 point = Evaluate(segment, float(sample) / SamplesPerSegment);
        _lengths.push_back(_lengths.back() + glm::distance(_samples.back(), point));
        _samples.push_back(point);
    }
}

float BezierPath::ClosestDistance(const Vec3& point) const {
    float best = 0, bestSquared = std::numeric_limits<float>::max();
    for (size_t i = 1; i < _samples.size(); ++i) {
        const Vec3 from = _samples[i - 1], chord = _samples[i] - from;
        const float squaredLength = glm::dot(chord, chord);
        // The point is projected onto the chord and held between its ends; a chord of no length
        // takes share 0 instead of dividing by zero.
        const float share = squaredLength > 0 ? Clamp(glm::dot(point - from, chord) / squaredLength, 0.0f, 1.0f) : 0;
        const Vec3 offset = from + chord * share - point;
        const float squared = glm::dot(offset, offset);
        if (squared < bestSquared) {
            bestSquared = squared;
            best = _lengths[i - 1] + share * (_lengths[i] - _lengths[i - 1]);
        }
    }
    return best;
}

float BezierPath::ClosestTime(const Vec3& point) const {
    return Length() > 0 ? ClosestDistance(point) / Length() : 0;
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
    // Finds the first entry beyond the distance, which closes the interval it lies in. At the full
    // length there is none, so the index is held to the last entry.
    auto above = std::upper_bound(_lengths.begin(), _lengths.end(), clamped);
    const size_t sample = std::clamp<size_t>(size_t(above - _lengths.begin()), 1, _lengths.size() - 1);
    const float from = _lengths[sample - 1], to = _lengths[sample];
    const float within = to > from ? (clamped - from) / (to - from) : 0;
    const float along = (float(sample - 1) + within) / SamplesPerSegment;
    // Halfway between samples 40 and 41, `along` is 40.5 / 32 = 1.265625: segment 1, t 0.265625.
    // At the path's end `along` equals the segment count, so the last segment is used with t = 1.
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
