/*
 * Takes the corners of a box shrunk by the bevel and pushes each out along one axis at a time.
 * Faces use one axis for all their vertices, edge strips join two and corner triangles three, and
 * without a bevel the faces alone are made.
 */
#include "engine/render/shapes/box_shape.h"

void BoxShape::Build(MeshBuilder& builder) const {
    const Vec3 half = size * 0.5f;
    // Staying under the smallest half size leaves each face some width: a 1 m cube with bevel 0.7
    // gets 0.475.
    const float b = std::max(0.0f, std::min(bevel, std::min({half.x, half.y, half.z}) * 0.95f));
    // A corner of the inner box pushed out along one face's normal.
    const auto vertex = [&](const Vec3& corner, int axis) {
        Vec3 normal(0);
        normal[axis] = corner[axis];
        return ShapeVertex{center + corner * (half - b) + normal * b, normal, color};
    };
    for (int a = 0; a < 3; ++a) {
        const int u = (a + 1) % 3, w = (a + 2) % 3;
        const auto corner = [&](float x, float y, float z) {
            Vec3 g;
            g[a] = x;
            g[u] = y;
            g[w] = z;
            return g;
        };
        for (float x : {-1.0f, 1.0f}) {
            builder.Quad(vertex(corner(x, -1, -1), a), vertex(corner(x, 1, -1), a), vertex(corner(x, 1, 1), a),
                         vertex(corner(x, -1, 1), a));
            if (b <= 0) continue;
            // Pairing axis a with u alone makes each of the 12 edge strips once, as 0-1, 1-2 and
            // 2-0.
            for (float y : {-1.0f, 1.0f})
                builder.Quad(vertex(corner(x, y, -1), a), vertex(corner(x, y, 1), a), vertex(corner(x, y, 1), u),
                             vertex(corner(x, y, -1), u));
        }
    }
    if (b <= 0) return;
    for (int i = 0; i < 8; ++i) {
        const Vec3 g(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        builder.Triangle(vertex(g, 0), vertex(g, 1), vertex(g, 2));
    }
}
