/*
 * Sweeps each profile edge round the axis as a band of quads, with normals worked out in the
 * profile plane first and then turned with the angle. Fewer than two points or three segments
 * yield nothing.
 */
#include "engine/render/shapes/lathe_shape.h"

void LatheShape::Build(MeshBuilder& builder) const {
    const int count = static_cast<int>(profile.size());
    if (count < 2 || segments < 3) return;
    std::vector<Vec2> edgeNormal(count - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const Vec2 along = Normalized(profile[i + 1] - profile[i]);
        // The order of the profile decides which side faces out: an edge going up, (0, 1), gets
        // (1, 0), away from the axis, and one going down faces the axis.
        edgeNormal[i] = {along.y, -along.x};
    }
    const auto shared = [&](int edge, int other) {
        // A dot product above 0.6 means a turn of less than about 53 degrees.
        return smooth && other >= 0 && other < count - 1 && glm::dot(edgeNormal[edge], edgeNormal[other]) > 0.6f
                   ? Normalized(edgeNormal[edge] + edgeNormal[other])
                   : edgeNormal[edge];
    };
    for (int i = 0; i + 1 < count; ++i)
        for (int k = 0; k < segments; ++k) {
            const auto vertex = [&](int point, int around, Vec2 normal) {
                // The wrap gives the last segment exactly the first one's angle, so the seam
                // closes on identical positions.
                const float angle = float(around % segments) * 2 * Pi / segments;
                const float facing = smooth ? angle : (k + 0.5f) * 2 * Pi / segments;
                return ShapeVertex{
                    {profile[point].x * std::cos(angle), profile[point].y, profile[point].x * std::sin(angle)},
                    {normal.x * std::cos(facing), normal.y, normal.x * std::sin(facing)},
                    color};
            };
            const Vec2 lower = shared(i, i - 1), upper = shared(i, i + 1);
            builder.Quad(vertex(i, k, lower), vertex(i, k + 1, lower), vertex(i + 1, k + 1, upper),
                         vertex(i + 1, k, upper));
        }
}
