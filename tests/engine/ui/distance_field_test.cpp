/*
 * Checks DistanceField against exact geometry: a disc's oversampled coverage must come back as one
 * byte per texel that encodes the distance to its outline, and blank coverage as all zeros.
 */
#include "engine/ui/text/distance_field.h"

#include <gtest/gtest.h>

namespace {

constexpr int Oversampling = 5;
constexpr float Spread = 6;

/// Coverage of a disc, `radius` texels round the middle of a field of `texels`, sampled `Oversampling` times finer.
std::vector<uint8_t> Disc(Vec2Int texels, Vec2 centre, float radius) {
    const Vec2Int samples = texels * Oversampling;
    std::vector<uint8_t> coverage(size_t(samples.x) * samples.y);
    for (int y = 0; y < samples.y; ++y)
        for (int x = 0; x < samples.x; ++x) {
            // Samples are taken at their centres and scaled back to texels: sample 0 lies at 0.1,
            // sample 4 at 0.9.
            const Vec2 at = (Vec2(x, y) + 0.5f) / float(Oversampling);
            coverage[size_t(y) * samples.x + x] = glm::distance(at, centre) < radius ? 255 : 0;
        }
    return coverage;
}

TEST(DistanceFieldTest, TexelsHoldTheirDistanceToTheOutlineWithinAFifthOfATexel) {
    const Vec2Int texels{40, 32};
    const Vec2 centre{19.3f, 15.8f};
    const float radius = 9.4f;
    const std::vector<uint8_t> field = DistanceField(Disc(texels, centre, radius), texels, Oversampling, Spread);
    ASSERT_EQ(field.size(), size_t(texels.x * texels.y));
    for (int y = 0; y < texels.y; ++y)
        for (int x = 0; x < texels.x; ++x) {
            const float inside = radius - glm::distance(Vec2(x, y) + 0.5f, centre);
            // The outline maps to 128, and `Spread` texels outside it to 0: 3 texels inside gives
            // 192, 3 outside 64. The disc's middle, over 9 texels deep, clamps to 255.
            const float expected = std::clamp(128 + inside / Spread * 128, 0.0f, 255.0f);
            // A fifth of a texel is about 4.3 levels; the extra 1 leaves room for rounding to a
            // byte.
            ASSERT_NEAR(field[size_t(y) * texels.x + x], expected, 0.2f / Spread * 128 + 1)
                << "texel " << x << ", " << y << ", " << inside << " texels inside";
        }
}

TEST(DistanceFieldTest, ABitmapWithoutInkIsFarOutsideEverywhere) {
    const Vec2Int texels{8, 6};
    const std::vector<uint8_t> field = DistanceField(
        std::vector<uint8_t>(size_t(texels.x * texels.y) * Oversampling * Oversampling), texels, Oversampling, Spread);
    EXPECT_EQ(field, std::vector<uint8_t>(size_t(texels.x * texels.y), 0));
}

}  // namespace
