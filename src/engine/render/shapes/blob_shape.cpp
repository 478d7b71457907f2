/*
 * Builds a flat, up-facing patch from 16 pairs of points, four to a corner, each with an inside
 * and an outside point. The rim fades because alpha falls from `opacity` to 0 between the two.
 */
#include "engine/render/shapes/blob_shape.h"

void BlobShape::Build(MeshBuilder& builder) const {
    constexpr int StepsPerCorner = 4;
    const Color inner = color.WithAlpha(opacity), outer = color.WithAlpha(0);
    std::vector<Vec3> inside, outside;
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int k = 0; k < StepsPerCorner; ++k) {
            const float angle = (quarter + k / float(StepsPerCorner - 1)) * Pi / 2;
            const Vec3 corner(quarter == 0 || quarter == 3 ? width / 2 : -width / 2, height,
                              quarter < 2 ? length / 2 : -length / 2);
            inside.push_back(corner);
            outside.push_back(corner + Vec3(std::cos(angle), 0, std::sin(angle)) * softness);
        }
    const int count = static_cast<int>(inside.size());
    const auto at = [&](const Vec3& position, const Color& shade) { return ShapeVertex{position, Axes::Up, shade}; };
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        builder.Triangle(at(inside[i], inner), at(outside[i], outer), at(outside[j], outer));
        // Within a corner the inside points coincide, so one triangle fills each step. At i = 3,
        // 7, 11 and 15 the next point lies on another corner, so the straight side and the wedge
        // to the centre are filled too.
        if (i % StepsPerCorner == StepsPerCorner - 1) {
            builder.Triangle(at(inside[i], inner), at(outside[j], outer), at(inside[j], inner));
            builder.Triangle(at(Vec3(0, height, 0), inner), at(inside[i], inner), at(inside[j], inner));
        }
    }
}
