/*
 * Triangulates the outline and gives all vertices one normal, from which the builder sets the
 * winding. An outline that yields no triangles adds nothing.
 */
#include "engine/render/shapes/polygon_shape.h"

void PolygonShape::Build(MeshBuilder& builder) const {
    const std::vector<int> triangles = TriangulatePolygon(points);
    const Vec3 normal = -Axes::Forward;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto vertex = [&](int k) {
            return ShapeVertex{center + Vec3(points[triangles[i + k]], 0), normal, color};
        };
        builder.Triangle(vertex(0), vertex(1), vertex(2));
    }
}
