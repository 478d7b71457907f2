/*
 * Turns shape vertices into indexed mesh data, and polygons into triangle indices. Each triangle
 * is transformed, dropped if degenerate, given its winding and then indexed, in that order, so
 * vertices are compared as they end up in the mesh. The polygon functions are independent of the
 * builder and work on plain 2D points.
 */
#include "engine/render/shapes/mesh_builder.h"

#include <cstring>
#include <numeric>

namespace {

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void MeshBuilder::Triangle(ShapeVertex a, ShapeVertex b, ShapeVertex c) {
    // The inverse transpose keeps normals perpendicular under uneven scaling; the transform must
    // be invertible.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(_transform)));
    for (ShapeVertex* vertex : {&a, &b, &c}) {
        vertex->position = Vec3(_transform * Vec4(vertex->position, 1));
        vertex->normal = Normalized(normalMatrix * vertex->normal);
    }
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product is twice the area, so this drops triangles below about 5e-8 square metres.
    // Shapes rely on it where a quad collapses to a triangle, as at the tip of a cone.
    if (glm::dot(facing, facing) < 1e-14f) return;
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(b, c);
    _target.AddTriangle(Index(a), Index(b), Index(c));
}

// Corners go round the quad, which is split along a-c; each half finds its own winding.
void MeshBuilder::Quad(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c, const ShapeVertex& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// The key is the vertex's raw bytes, so only exact matches are shared: a different normal or
// colour at the same position makes a new vertex, which keeps hard edges hard.
uint32_t MeshBuilder::Index(const ShapeVertex& vertex) {
    std::string key(sizeof(ShapeVertex), '\0');
    std::memcpy(key.data(), &vertex, sizeof(ShapeVertex));
    auto [found, added] = _shared.try_emplace(std::move(key), 0);
    if (added) found->second = _target.AddVertex(vertex.position, vertex.normal, vertex.color);
    return found->second;
}

float SignedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area * 0.5f;
}

std::vector<int> TriangulatePolygon(std::vector<Vec2> points) {
    std::vector<int> remaining(points.size()), triangles;
    std::iota(remaining.begin(), remaining.end(), 0);
    // Only the index list is reversed, so the result still refers to the caller's order while the
    // convexity test below can assume counter-clockwise.
    if (SignedArea(points) < 0) std::reverse(remaining.begin(), remaining.end());
    while (remaining.size() > 2) {
        const int count = static_cast<int>(remaining.size());
        int best = -1;
        float shortest = INFINITY;
        for (int i = 0; i < count; ++i) {
            const Vec2 a = points[remaining[(i + count - 1) % count]], b = points[remaining[i]],
                       c = points[remaining[(i + 1) % count]];
            if (Cross(b - a, c - b) <= 0) continue;
            bool empty = true;
            for (int other : remaining) {
                const Vec2 q = points[other];
                // Compared by value, so that a repeated point does not block the ear it touches.
                if (q == a || q == b || q == c) continue;
                if (Cross(b - a, q - a) >= 0 && Cross(c - b, q - b) >= 0 && Cross(a - c, q - c) >= 0) {
                    empty = false;
                    break;
                }
            }
            // The ear with the shortest new edge keeps slivers away.
            if (empty && glm::distance(a, c) < shortest) {
                shortest = glm::distance(a, c);
                best = i;
            }
        }
        // With no ear left, as when the remaining points are collinear, the triangles found so far
        // are returned instead of looping forever.
        if (best < 0) break;
        triangles.insert(triangles.end(),
                         {remaining[(best + count - 1) % count], remaining[best], remaining[(best + 1) % count]});
        remaining.erase(remaining.begin() + best);
    }
    return triangles;
}
