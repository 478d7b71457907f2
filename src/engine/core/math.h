// Vectors, rotations and the scalar helpers around them.
//
// Axes: x right, y up, z forward. Angles are in degrees. Euler angles turn about z, then x, then y; a positive turn
// about y goes to the right. Nothing here yields NaN for zero or parallel vectors.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

namespace Axes {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axes

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// The lower bound is tested first, so crossed bounds are harmless.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the bounds, in [0, 1]; 0 for equal bounds.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool NearlyEqual(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
/// A critically damped spring that reaches `target` in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Conversions to int saturate, and give 0 for NaN. Halves round to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

constexpr int SaturateToInt(int64_t value) {
    return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(int64_t{a} - b);
}

/// A vector too short to have a direction gives zero.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
Vec3 ClampLength(const Vec3& vector, float maxLength);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Vec3 Project(const Vec3& vector, const Vec3& onto);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Positive from the x axis towards the y axis.
float SignedAngle(const Vec2& from, const Vec2& to);
/// Per component; a division by zero gives zero.
Vec3 SafeDivide(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& axis);
Quat FromEuler(const Vec3& degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);
/// The rotation that turns the z axis to `forward` and keeps the y axis near `up`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axes::Up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Along the shorter arc.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axes::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It is empty until it has been given a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    bool Contains(const Vec3& point) const;
    bool Overlaps(const Bounds& other) const;
    void Include(const Vec3& point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};
