/*
 * Answers world-space questions about a curve stored in object space: inputs go through the
 * inverse host transform or are divided by the scale, and results are converted back. Queries
 * share one lazily measured curve.
 */
#include "engine/path/scene_path.h"

#include "engine/content/fields.h"

void ScenePath::Describe(Fields<ScenePath>& fields) {
    fields.Inherit<Component>();
    fields.Optional("points", &ScenePath::points);
}

// Later edits to `points` are not picked up once this has run, so fill them before the first
// query.
const BezierPath& ScenePath::Local() const {
    if (!_measured) {
        _path.SetPoints(points);
        _measured = true;
    }
    return _path;
}

float ScenePath::Scale() const {
    return Host().LossyScale().x;
}

float ScenePath::Length() const {
    return Local().Length() * Scale();
}

// At scale 2, a world distance of 6 becomes 3 along the local curve. The scale must not be zero.
Vec3 ScenePath::PointAt(float distance) const {
    return Host().TransformPoint(Local().PointAt(distance / Scale()));
}

Quat ScenePath::RotationAt(float distance) const {
    return LookRotation(DirectionAt(distance));
}

Vec3 ScenePath::DirectionAt(float distance) const {
    return Normalized(Host().TransformDirection(Local().DirectionAt(distance / Scale())));
}

float ScenePath::ClosestDistance(const Vec3& point) const {
    return Local().ClosestDistance(Host().InverseTransformPoint(point)) * Scale();
}

// A share of the length is the same at any uniform scale, so nothing is multiplied here.
float ScenePath::ClosestTime(const Vec3& point) const {
    return Local().ClosestTime(Host().InverseTransformPoint(point));
}

void ScenePath::AppendSegment(const Vec3& handle1, const Vec3& handle2, const Vec3& end) {
    const SceneObject& host = Host();
    // Loads the existing points first; otherwise the copy back below would replace them with the
    // new segment alone.
    Local();
    _path.AppendSegment(host.InverseTransformPoint(handle1), host.InverseTransformPoint(handle2),
                        host.InverseTransformPoint(end));
    points = _path.Points();
}
