/*
 * Implements scalar, vector, rotation and box helpers on top of glm. Much of the vector and
 * rotation code relies on Normalized giving exactly zero for a vector too short to have a
 * direction, and tests for that zero to choose a fallback. Only SmoothDamp changes an argument: it
 * keeps its velocity there between calls.
 */
#include "engine/core/math.h"

namespace {

constexpr float TinyLength = 1e-6f;

// Crossing with a nearly parallel axis would give almost zero. A unit vector with |x| of 0.9 or
// more has |y| below 0.44, so Up is then far enough away.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axes::Right : Axes::Up));
}

template <class Vector>
Vector DirectionOf(const Vector& vector) {
    const float length = glm::length(vector);
    return length > TinyLength ? vector / length : Vector(0);
}

}  // namespace

bool NearlyEqual(float a, float b) {
    // The tolerance grows with the larger value: 1000 allows 0.001. The fixed floor serves values
    // near zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Floor also lifts negative values: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which lies outside the range, so it
    // becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10 at t = 1 gives 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The minimum time keeps the division finite when smoothTime is 0.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    // This is the spring's exact solution over the step, so a long frame stays stable. It needs
    // the old velocity, which the next line overwrites.
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

int TruncateToInt(double value) {
    // Casting a double outside int's range is undefined, so it is clamped first. NaN would pass
    // through Clamp, as both of its comparisons fail.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vec2 Normalized(const Vec2& vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return DirectionOf(vector);
}

Vec3 ClampLength(const Vec3& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Project(const Vec3& vector, const Vec3& onto) {
    const Vec3 direction = Normalized(onto);
    // The length of onto does not matter. A zero onto gives zero, so ProjectOnPlane with a zero
    // normal returns its vector unchanged.
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    return vector - Project(vector, normal);
}

float Angle(const Vec3& a, const Vec3& b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    // Both terms carry the same factor |a||b|, so no normalizing is needed, and atan2 stays
    // precise near 0 and 180 degrees.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axes::Forward);
}

Vec3 SafeDivide(const Vec3& a, const Vec3& b) {
    const auto divide = [](float x, float y) { return std::abs(y) > 1e-12f ? x / y : 0; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegreesToRadians, direction);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Axes::Up) * glm::angleAxis(radians.x, Axes::Right) *
           glm::angleAxis(radians.z, Axes::Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Pitch comes out between -90 and 90 and is wrapped below, so -30 is reported as 330.
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    // Rounding must not turn 0 into 359.99999.
    const auto wrap = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); };
    const Vec3 degrees = radians * RadiansToDegrees;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // With up parallel to forward no right axis exists, so the shortest turn is used.
    if (x == Vec3(0)) return FromToRotation(Axes::Forward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return NoRotation;
    const float cosine = glm::dot(a, b);
    // Opposite directions have a cross product near zero and so no axis; a half turn about any
    // perpendicular serves.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // This has half the angle between the vectors once normalized: x to y gives (1, 0, 0, 1), a 90
    // degree turn about z.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the direction turns 45 degrees and the length is 3.
    const Vec3 direction = Slerp(NoRotation, FromToRotation(from, to), t) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value keeps the angle
    // within 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // The columns scale first, then rotate, then move.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(const Vec3& point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Touching boxes overlap, so Contains includes the faces.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(const Vec3& point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Center and Size give zero for an empty box, which would otherwise become a point at the
    // matrix's translation.
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    // Absolute columns give the enclosing half size without visiting eight corners: (2, 1, 1)
    // turned 90 degrees about z becomes (1, 2, 1).
    const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 extent = spread * (Size() * 0.5f);
    return {center - extent, center + extent};
}
