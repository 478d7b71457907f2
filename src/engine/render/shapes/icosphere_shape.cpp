/*
 * Refines a unit icosahedron as a plain list of points, three per triangle, and only then applies
 * radius, lumps, normals and colour. Corners are repeated between triangles until the builder
 * merges the identical ones. Every position depends on the unit point alone, so neighbours meet
 * without cracks.
 */
#include "engine/render/shapes/icosphere_shape.h"

void IcosphereShape::Build(MeshBuilder& builder) const {
    const float t = 1.618034f;
    const Vec3 corners[] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                            {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    constexpr int Faces[] = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                             4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                             6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    std::vector<Vec3> points;
    for (int index : Faces) points.push_back(Normalized(corners[index]));
    // The clamp bounds the cost: level 5 already gives 20 * 4^5 = 20480 triangles.
    for (int level = 0; level < std::clamp(subdivisions, 0, 5); ++level) {
        std::vector<Vec3> finer;
        for (size_t i = 0; i + 2 < points.size(); i += 3) {
            const Vec3 a = points[i], b = points[i + 1], c = points[i + 2];
            const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        points = std::move(finer);
    }
    // The phase comes from the seed alone, so a model meshes the same every time.
    const float phase = float((seed * 2654435761u) >> 8) / 16777216.0f * 9;
    // Keeps the division for the normal finite when a radius is 0. An ellipsoid's normal follows q
    // / radius, not q * radius, so a flattened one has steeper normals.
    const Vec3 safeRadius = glm::max(glm::abs(radius), Vec3(1e-6f));
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        ShapeVertex vertex[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3 q = points[i + k];
            const float lump = 1 + jitter * std::sin(glm::dot(q, Vec3(12.9f, 7.3f, 17.1f)) + phase);
            const Color shade = top ? color + (*top - color) * (q.y * 0.5f + 0.5f) : color;
            vertex[k] = {center + q * radius * lump, Normalized(q / safeRadius), shade};
        }
        if (jitter > 0) {
            // Giving the three corners one normal makes the triangle flat. The cross product's
            // sign depends on the winding, so it is turned to the side of the smooth outward
            // normal.
            const Vec3 facet = Normalized(
                glm::cross(vertex[1].position - vertex[0].position, vertex[2].position - vertex[0].position));
            for (ShapeVertex& corner : vertex) corner.normal = glm::dot(facet, corner.normal) < 0 ? -facet : facet;
        }
        builder.Triangle(vertex[0], vertex[1], vertex[2]);
    }
}
