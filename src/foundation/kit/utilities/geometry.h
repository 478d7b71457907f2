// Plane and space geometry of the kit: angles in degrees, points in circles, sectors, triangles and meshes, crossings
// of lines, and the side of a line a point is on. 2D vectors are (x, y); a mesh is a vertex list with triangles of
// three indices each. A vector normalised here is zero when its length is at most 0.00001.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace CommonUtility {

enum class LineSide { ON = 0, LEFT = 1, RIGHT = 2 };

struct Line {
    Vec2 p1{0};
    Vec2 p2{0};
};

float Cross(const Vec2& a, const Vec2& b);
float Dot(const Vec2& a, const Vec2& b);
/// Signed, in (-180, 180].
float Angle(const Vec2& a, const Vec2& b);
/// atan2 of the sum of the cross product's components over the dot product, in [0, 360).
float Angle(const Vec3& a, const Vec3& b);
/// Unsigned, in [0, 180].
float AngleAbs(const Vec2& a, const Vec2& b);
/// The point turned about the origin, then moved to the anchor.
Vec2 Rotate2D(const Vec2& anchor, const Vec2& point, float angle);
/// Turns x and y as in 2D; z is the anchor's.
Vec3 Rotate2D(const Vec3& anchor, const Vec3& point, float angle);
/// Per component; the lower bound is tested first.
Vec2 Clamp(const Vec2& point, const Vec2& min, const Vec2& max);
Vec3 Clamp(const Vec3& point, const Vec3& min, const Vec3& max);
Vec3 Center(const Vec3& a, const Vec3& b, const Vec3& c);
/// Positive for a counter-clockwise contour.
float PolyArea(std::span<const Vec2> contour);

/// Strictly inside.
bool IsPointInsideCircle(const Vec2& circlePositon, float circleRadius, const Vec2& point);
bool IsPointInsideSphere(const Vec3& spherePosition, float sphereRadius, const Vec3& point);
/// Nearer than `radius`, not nearer than `minRadius`, and within half of `sectorAngle` of `direction`; the centre
/// itself counts as straight ahead.
bool IsPointInsideSector2D(const Vec2& point, const Vec2& center, const Vec2& direction, float sectorAngle,
                           float radius, float minRadius);
bool IsPointInsideSector3D(const Vec3& point, const Vec3& center, const Vec3& direction, float sectorAngle,
                           float radius, float minRadius);
/// A counter-clockwise triangle, its edges included.
bool IsPointInsideTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& point);
/// On x and y, each triangle taken in the reverse of its index order.
bool IsPointInsideMesh2D(std::span<const Vec3> vertices, std::span<const int> indices, const Vec2& point);
/// Not on the front side of any triangle's plane, the front being where its winding's normal points.
bool IsPointInsideConvexMesh(std::span<const Vec3> vertices, std::span<const int> indices, const Vec3& point);
/// Where the line through the two points meets the triangle: (t, u, v), with t along the line (not limited to the
/// segment) and u, v the barycentric weights of the second and third vertices.
std::optional<Vec3> IntersectLineTriangle(const Vec3& startLine, const Vec3& endLine, const Vec3& vert0,
                                          const Vec3& vert1, const Vec3& vert2);
/// Lines of `rayLength` from the point along the six axes (back, forward, left, right, down, up) each meet some
/// triangle; the first meeting of each line is kept in `intersectionPoints`.
bool IsPointInsideMesh(std::span<const Vec3> vertices, std::span<const int> indices, const Vec3& point, float rayLength,
                       std::vector<Vec3>& intersectionPoints);
/// Where the infinite line crosses the segment; none when both ends lie on one side or on the line.
std::optional<Vec2> IntersectionLineAndLineSegment(const Vec2& lineStart, const Vec2& lineEnd, const Vec2& segmentStart,
                                                   const Vec2& segmentEnd);
/// Where two segments cross, each one's ends strictly on both sides of the other.
std::optional<Vec2> IntersectionLineSegmentAndLineSegment(const Vec2& start1, const Vec2& end1, const Vec2& start2,
                                                          const Vec2& end2);
/// ON within a margin of 0.1 (in units of the line's length).
LineSide GetSideOfLine(const Line& line, const Vec2& point);
/// `a` normalised, `b` turned into the cross product of the normalised (a × b) with b.
void OrthoNormalize(Vec3& a, Vec3& b);
/// What `OrthoNormalize` makes of b, leaving both alone.
Vec3 OrthoNormalized(const Vec3& a, const Vec3& b);

}  // namespace CommonUtility
