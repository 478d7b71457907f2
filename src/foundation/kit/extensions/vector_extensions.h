// Copies of vectors and colours with one component replaced, and the conversions between 2D and 3D. A 2D integer
// vector is a position on the ground: its y becomes z.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Bralkit::Extensions {

namespace VectorComponents {
/// A copy with one component replaced.
template <int Axis, int N>
glm::vec<N, float, glm::defaultp> With(glm::vec<N, float, glm::defaultp> vector, float value) {
    vector[Axis] = value;
    return vector;
}
template <int N>
glm::vec<N, float, glm::defaultp> SetX(const glm::vec<N, float, glm::defaultp>& vector, float x) {
    return With<0>(vector, x);
}
template <int N>
glm::vec<N, float, glm::defaultp> SetY(const glm::vec<N, float, glm::defaultp>& vector, float y) {
    return With<1>(vector, y);
}
}  // namespace VectorComponents

namespace Vector2Extension {
using VectorComponents::SetX;
using VectorComponents::SetY;
inline Vec3 ToVector3(const Vec2& vector) {
    return {vector.x, vector.y, 0};
}
}  // namespace Vector2Extension

namespace Vector3Extension {
using VectorComponents::SetX;
using VectorComponents::SetY;
inline Vec3 SetZ(const Vec3& vector, float z) {
    return VectorComponents::With<2>(vector, z);
}
inline Vec2 ToVector2(const Vec3& vector) {
    return {vector.x, vector.y};
}
}  // namespace Vector3Extension

namespace ColorExtension {
inline Color SetA(const Color& color, float a) {
    return color.WithAlpha(a);
}
}  // namespace ColorExtension

}  // namespace Bralkit::Extensions

namespace Vector2IntExtension {
inline Vec3 ToVector3(const Vec2Int& vector) {
    return {static_cast<float>(vector.x), 0, static_cast<float>(vector.y)};
}
}  // namespace Vector2IntExtension
