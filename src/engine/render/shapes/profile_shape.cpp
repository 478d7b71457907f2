/*
 * Rounds the outline, then builds the rim across x, the bevel strips beside it and the two side
 * caps. The outline is made counter-clockwise first, since the edge normals, the miters and the
 * inset all take that for granted. Outline x becomes z in the mesh, and outline y stays y.
 */
#include "engine/render/shapes/profile_shape.h"

std::vector<Vec2> RoundCorners(const std::vector<Vec3>& points, int segments) {
    std::vector<Vec2> outline;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 previous(points[(i + count - 1) % count]), corner(points[i]), next(points[(i + 1) % count]);
        const float radius = points[i].z;
        if (radius <= 0 || segments <= 0) {
            outline.push_back(corner);
            continue;
        }
        // The cut is measured along the edge from the corner. At most 49% of an edge goes to
        // either end, so the cuts of two neighbouring corners cannot cross.
        const Vec2 from =
            corner + Normalized(previous - corner) * std::min(radius, glm::distance(previous, corner) * 0.49f);
        const Vec2 to = corner + Normalized(next - corner) * std::min(radius, glm::distance(next, corner) * 0.49f);
        // A rational quadratic through the corner: rounder than a plain one, close to a circle's arc.
        for (int k = 0; k <= segments; ++k) {
            // The corner's weight of 1.5 instead of 2 flattens the curve. For a right angle at the
            // origin cut at (1, 0) and (0, 1), t = 0.5 gives 0.286 on both axes, where a circle
            // has 0.293.
            const float t = float(k) / segments, a = (1 - t) * (1 - t), b = 1.5f * t * (1 - t), d = t * t;
            outline.push_back((from * a + corner * b + to * d) / (a + b + d));
        }
    }
    return outline;
}

void ProfileShape::Build(MeshBuilder& builder) const {
    std::vector<Vec2> outline = RoundCorners(points, cornerSegments);
    if (outline.size() < 3) return;
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const int count = static_cast<int>(outline.size());
    float lowest = INFINITY;
    for (const Vec2& point : outline) lowest = std::min(lowest, point.y);
    const auto widthAt = [&](float y) { return 1 - taper * (y - lowest); };

    std::vector<Vec2> edgeNormal(count), miter(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 along = Normalized(outline[(i + 1) % count] - outline[i]);
        edgeNormal[i] = {along.y, -along.x};
    }
    for (int i = 0; i < count; ++i) {
        const Vec2 m = Normalized(edgeNormal[i] + edgeNormal[(i + count - 1) % count]);
        // Dividing by the dot product moves both adjoining edges in by the full bevel: at a right
        // angle the miter is 1.41 long. The floor of 0.6 limits it to 1.67, so sharp corners do
        // not shoot far inwards.
        miter[i] = m / std::max(0.6f, glm::dot(m, edgeNormal[i]));
    }
    const auto length = [&](int edge) { return glm::distance(outline[edge], outline[(edge + 1) % count]); };
    // Neighbouring edges that turn gently belong to one rounded surface and share a normal.
    const auto shared = [&](int edge, int other) {
        // Turns below about 47 degrees are blended. Weighting by length keeps a long flat edge
        // nearly flat where it meets the short pieces of a rounded corner.
        return glm::dot(edgeNormal[edge], edgeNormal[other]) > 0.68f
                   ? Normalized(edgeNormal[edge] * length(edge) + edgeNormal[other] * length(other))
                   : edgeNormal[edge];
    };
    const float b = std::max(bevel, 0.0f);
    const int steps = b <= 0 ? 0 : (b >= 0.1f ? 2 : 1);
    // Step 0 lies on the outline, `b` short of the side; the last step lies on the side, inset by
    // `b`. With width 2, bevel 0.1 and two steps, x goes 0.9, 0.971, 1 before the taper. The y
    // term tilts the normal up because a tapering side leans inwards.
    const auto vertex = [&](int i, Vec2 normal, float side, int step) {
        const float angle = steps ? step * Pi / 2 / steps : 0;
        const Vec2 q = outline[i] - miter[i] * b * (1 - std::cos(angle));
        return ShapeVertex{{offset + side * (width / 2 - b + b * std::sin(angle)) * widthAt(q.y), q.y, q.x},
                           {side * std::sin(angle), normal.y * std::cos(angle) + std::sin(angle) * taper * width / 2,
                            normal.x * std::cos(angle)},
                           color};
    };
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const Vec2 a = shared(i, (i + count - 1) % count), c = shared(i, j);
        builder.Quad(vertex(i, a, 1, 0), vertex(j, c, 1, 0), vertex(j, c, -1, 0), vertex(i, a, -1, 0));
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < steps; ++k)
                builder.Quad(vertex(i, a, side, k), vertex(j, c, side, k), vertex(j, c, side, k + 1),
                             vertex(i, a, side, k + 1));
    }
    std::vector<Vec2> inset(count);
    for (int i = 0; i < count; ++i) inset[i] = outline[i] - miter[i] * b;
    // The caps fill the inset outline, where the bevels end, and one triangulation serves both
    // sides because the builder turns each triangle to its normal.
    const std::vector<int> triangles = TriangulatePolygon(inset);
    for (float side : {-1.0f, 1.0f})
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            ShapeVertex corners[3];
            for (int k = 0; k < 3; ++k) {
                const Vec2 r = inset[triangles[t + k]];
                corners[k] = {
                    {offset + side * width / 2 * widthAt(r.y), r.y, r.x}, {side, taper * width / 2, 0}, color};
            }
            builder.Triangle(corners[0], corners[1], corners[2]);
        }
}
