/*
 * Answers plane and space questions with pure functions; only OrthoNormalize and IsPointInsideMesh
 * write to their arguments. The templates in the unnamed namespace serve the 2D and 3D versions
 * alike, so both follow the same rules for zero lengths and borders. Most side and containment
 * tests rest on the sign of a cross or dot product, which makes the winding of triangles and the
 * direction of lines part of the input. The mesh tests walk the index list in threes and ignore an
 * incomplete triple at its end.
 */
#include "foundation/kit/utilities/geometry.h"

#include <cfloat>
#include <vector>

namespace CommonUtility {
namespace {

constexpr float ShortestLength = 0.00001f;
/// The smallest positive float: a determinant within it counts as zero.
constexpr float SmallestFloat = FLT_TRUE_MIN;

template <class Vector>
Vector Normalise(const Vector& vector) {
    // The length check keeps a zero vector from being divided by zero; callers get a zero vector
    // instead of NaN.
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0);
}

/// Degrees between the two directions; straight ahead when either has no length.
template <class Vector>
float AngleBetween(const Vector& a, const Vector& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would give NaN,
    // hence the clamp.
    return std::acos(::Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

template <class Vector>
bool IsPointInsideSector(const Vector& point, const Vector& center, const Vector& direction, float sectorAngle,
                         float radius, float minRadius) {
    const float distance = glm::distance(point, center);
    // The outer radius is exclusive and the inner one inclusive, so sectors that share a radius do
    // not both claim a point on it. An angle of 90 accepts up to 45 degrees on either side.
    return distance < radius && distance >= minRadius && AngleBetween(direction, point - center) <= sectorAngle * 0.5f;
}

template <class Vector>
Vector ClampPerComponent(Vector point, const Vector& min, const Vector& max) {
    // The global scope is spelled out because this namespace has its own vector Clamp, which would
    // hide the scalar one.
    for (int i = 0; i < Vector::length(); ++i) point[i] = ::Clamp(point[i], min[i], max[i]);
    return point;
}

/// Twice the signed distance of the point from the line, positive on its left.
float SideOf(const Vec2& lineStart, const Vec2& lineEnd, const Vec2& point) {
    // The value grows with the line's length too, so compare only signs, or ratios between points
    // measured against the same line.
    return Cross(lineEnd - lineStart, point - lineStart);
}

}  // namespace

// Positive when b lies counter-clockwise of a: (1, 0) with (0, 1) gives 1, swapped -1.
float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(const Vec2& a, const Vec2& b) {
    return a.x * b.x + a.y * b.y;
}

float Angle(const Vec2& a, const Vec2& b) {
    // Both arguments carry the same product of lengths, so atan2 needs no normalised input; (1, 0)
    // to (0, 1) gives 90, the reverse -90.
    const float radians = std::atan2(Cross(a, b), Dot(a, b));
    return std::abs(radians) < SmallestFloat ? 0 : radians * RadiansToDegrees;
}

float Angle(const Vec3& a, const Vec3& b) {
    const Vec3 cross = glm::cross(a, b);
    // The component sum stands in for the signed sine, which it matches when the cross product
    // lies along one axis: x to y gives 90, y to x gives -90 and is returned as 270.
    const float degrees = std::atan2(cross.x + cross.y + cross.z, glm::dot(a, b)) * RadiansToDegrees;
    return degrees < 0 ? degrees + 360 : degrees;
}

float AngleAbs(const Vec2& a, const Vec2& b) {
    // A vector too short to normalise becomes zero, the dot product is then 0 and the result 90,
    // unlike AngleBetween, which gives 0.
    return std::acos(::Clamp(Dot(Normalise(a), Normalise(b)), -1.0f, 1.0f)) * RadiansToDegrees;
}

Vec2 Rotate2D(const Vec2& anchor, const Vec2& point, float angle) {
    const float radians = angle * DegreesToRadians;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // The point is an offset from the anchor, not a position: (1, 0) turned by 90 about anchor (5,
    // 5) lands on (5, 6).
    return anchor + Vec2(point.x * cos - point.y * sin, point.x * sin + point.y * cos);
}

Vec3 Rotate2D(const Vec3& anchor, const Vec3& point, float angle) {
    return Vec3(Rotate2D(Vec2(anchor), Vec2(point), angle), anchor.z);
}

Vec2 Clamp(const Vec2& point, const Vec2& min, const Vec2& max) {
    return ClampPerComponent(point, min, max);
}

Vec3 Clamp(const Vec3& point, const Vec3& min, const Vec3& max) {
    return ClampPerComponent(point, min, max);
}

Vec3 Center(const Vec3& a, const Vec3& b, const Vec3& c) {
    return a + ((b - a) + (c - a)) / 3.0f;
}

float PolyArea(std::span<const Vec2> contour) {
    float sum = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        // The first point is paired with the last, which closes the contour without repeating a
        // vertex. A counter-clockwise unit square sums to 2 and gives an area of 1; an empty
        // contour gives 0.
        const Vec2& previous = contour[i == 0 ? contour.size() - 1 : i - 1];
        sum += previous.x * contour[i].y - previous.y * contour[i].x;
    }
    return 0.5f * sum;
}

bool IsPointInsideCircle(const Vec2& circlePositon, float circleRadius, const Vec2& point) {
    return glm::distance(circlePositon, point) < circleRadius;
}

bool IsPointInsideSphere(const Vec3& spherePosition, float sphereRadius, const Vec3& point) {
    return glm::distance(spherePosition, point) < sphereRadius;
}

bool IsPointInsideSector2D(const Vec2& point, const Vec2& center, const Vec2& direction, float sectorAngle,
                           float radius, float minRadius) {
    return IsPointInsideSector(point, center, direction, sectorAngle, radius, minRadius);
}

bool IsPointInsideSector3D(const Vec3& point, const Vec3& center, const Vec3& direction, float sectorAngle,
                           float radius, float minRadius) {
    return IsPointInsideSector(point, center, direction, sectorAngle, radius, minRadius);
}

bool IsPointInsideTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& point) {
    // The point must be on the left of all three edges or on them, so an inner point of a
    // clockwise triangle is refused.
    return Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0 && Cross(b - a, point - a) >= 0;
}

bool IsPointInsideMesh2D(std::span<const Vec3> vertices, std::span<const int> indices, const Vec2& point) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The indices go in last to first, so triangles listed clockwise in x and y arrive
        // counter-clockwise, as the triangle test requires.
        if (IsPointInsideTriangle(Vec2(vertices[indices[i + 2]]), Vec2(vertices[indices[i + 1]]),
                                  Vec2(vertices[indices[i]]), point)) {
            return true;
        }
    }
    return false;
}

bool IsPointInsideConvexMesh(std::span<const Vec3> vertices, std::span<const int> indices, const Vec3& point) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]];
        const Vec3 normal = Normalise(glm::cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a));
        // One plane with the point in front settles it, which holds only for convex meshes with
        // outward normals. A triangle without area has a zero normal and excludes nothing; an
        // empty index list gives true.
        if (glm::dot(normal, point - a) > 0) return false;
    }
    return true;
}

std::optional<Vec3> IntersectLineTriangle(const Vec3& startLine, const Vec3& endLine, const Vec3& vert0,
                                          const Vec3& vert1, const Vec3& vert2) {
    const Vec3 direction = endLine - startLine;
    const Vec3 edge1 = vert1 - vert0;
    const Vec3 edge2 = vert2 - vert0;
    const Vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // A zero determinant means the line runs parallel to the triangle's plane or the triangle has
    // no area; leaving here also protects the division below.
    if (determinant > -SmallestFloat && determinant < SmallestFloat) return std::nullopt;
    const float inverse = 1 / determinant;
    const Vec3 fromVert0 = startLine - vert0;
    const float u = glm::dot(fromVert0, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(fromVert0, edge1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    // The meeting point is startLine + direction * t, or equally (1 - u - v) * vert0 + u * vert1 +
    // v * vert2.
    return Vec3(glm::dot(edge2, q) * inverse, u, v);
}

bool IsPointInsideMesh(std::span<const Vec3> vertices, std::span<const int> indices, const Vec3& point, float rayLength,
                       std::vector<Vec3>& intersectionPoints) {
    intersectionPoints.clear();
    for (const Vec3& axis : {-Axes::Forward, Axes::Forward, -Axes::Right, Axes::Right, -Axes::Up, Axes::Up}) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (const std::optional<Vec3> hit =
                    IntersectLineTriangle(point, point + axis * rayLength, vertices[indices[i]],
                                          vertices[indices[i + 1]], vertices[indices[i + 2]])) {
                // Stores (t, u, v), not a position. The break limits each axis to one entry, so a
                // count of 6 means that every axis met a triangle; with fewer, an entry's index no
                // longer tells its axis.
                intersectionPoints.push_back(*hit);
                break;
            }
        }
    }
    return intersectionPoints.size() == 6;
}

std::optional<Vec2> IntersectionLineAndLineSegment(const Vec2& lineStart, const Vec2& lineEnd, const Vec2& segmentStart,
                                                   const Vec2& segmentEnd) {
    const float startSide = SideOf(lineStart, lineEnd, segmentStart);
    const float endSide = SideOf(lineStart, lineEnd, segmentEnd);
    // The product is negative only for ends on opposite sides, so the difference used as divisor
    // below cannot be zero.
    if (startSide * endSide >= 0) return std::nullopt;
    // The side values shrink evenly along the segment: 2 at the start and -6 at the end put the
    // crossing at 2 / 8, a quarter of the way.
    return segmentStart + (segmentEnd - segmentStart) * (startSide / (startSide - endSide));
}

std::optional<Vec2> IntersectionLineSegmentAndLineSegment(const Vec2& start1, const Vec2& end1, const Vec2& start2,
                                                          const Vec2& end2) {
    // This call only checks that the first segment straddles the second's line; the next one
    // checks the reverse and yields the point.
    if (!IntersectionLineAndLineSegment(start2, end2, start1, end1)) return std::nullopt;
    return IntersectionLineAndLineSegment(start1, end1, start2, end2);
}

LineSide GetSideOfLine(const Line& line, const Vec2& point) {
    // The sign is opposite to SideOf: for a line from (0, 0) to (0, 10) the point (1, 5) gives 10,
    // which is RIGHT. On that line the margin of 0.1 is a distance of 0.01.
    const float d = (point.x - line.p1.x) * (line.p2.y - line.p1.y) - (point.y - line.p1.y) * (line.p2.x - line.p1.x);
    if (d > 0.1f) return LineSide::RIGHT;
    if (d < -0.1f) return LineSide::LEFT;
    return LineSide::ON;
}

void OrthoNormalize(Vec3& a, Vec3& b) {
    a = Normalise(a);
    b = OrthoNormalized(a, b);
}

Vec3 OrthoNormalized(const Vec3& a, const Vec3& b) {
    return glm::cross(Normalise(glm::cross(a, b)), b);
}

}  // namespace CommonUtility
