/*
 * Sets a ring of vertices at each path point, joins neighbouring rings with quads and closes open
 * ends with flat fans. Each ring's `up` is derived from the one before, so the rings must be made
 * in path order.
 */
#include "engine/render/shapes/tube_shape.h"

void TubeShape::Build(MeshBuilder& builder) const {
    const int count = static_cast<int>(path.size());
    if (count < 2 || sides < 3) return;
    std::vector<std::vector<ShapeVertex>> rings(count);
    std::vector<Vec3> directions(count);
    Vec3 up(0.01f, 0.013f, 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 next = path[closed ? (i + 1) % count : std::min(i + 1, count - 1)];
        const Vec3 previous = path[closed ? (i + count - 1) % count : std::max(i - 1, 0)];
        const Vec3 direction = Normalized(next - previous);
        directions[i] = direction;
        // Projecting an `up` almost parallel to the path would leave next to nothing to normalise,
        // so a path starting along z begins with another axis.
        if (i == 0 && std::abs(direction.z) > 0.9f) up = Axes::Up;
        // Removes the part along the new direction, which keeps the frame square to the path with
        // the least turn from the last ring.
        up = Normalized(up - direction * glm::dot(up, direction));
        const Vec3 side = glm::cross(direction, up);
        for (int k = 0; k < sides; ++k) {
            const float angle = k * 2 * Pi / sides;
            const Vec3 normal = up * std::cos(angle) + side * std::sin(angle);
            rings[i].push_back({path[i] + normal * radius, normal, color});
        }
    }
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        for (int k = 0; k < sides; ++k) {
            const int j = (i + 1) % count, l = (k + 1) % sides;
            builder.Quad(rings[i][k], rings[i][l], rings[j][l], rings[j][k]);
        }
    if (closed) return;
    for (int end : {0, count - 1}) {
        // The caps have their own vertices with the end's normal, so the rim stays a hard edge.
        const Vec3 normal = end ? directions[end] : -directions[end];
        for (int k = 1; k + 1 < sides; ++k)
            builder.Triangle({rings[end][0].position, normal, color}, {rings[end][k].position, normal, color},
                             {rings[end][k + 1].position, normal, color});
    }
}
