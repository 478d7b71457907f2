/*
 * Draws the picture from signed distances, which are negative inside an outline, 0 on it and
 * positive outside. Draw sets up a Painter over the asset's fields, asks it for the alpha at each
 * pixel's centre and writes that beside plain white. The painter measures the distance to the
 * stroke's outer edge once per point, and derives stroke, fill and ticks from it.
 */
#include "engine/render/assets/shape_texture.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace {

/// How much of a pixel lies inside an edge at signed distance `outside` (negative inside).
float Inside(float outside, float softness) {
    // The fade is centred on the edge: with a softness of 1.5 it is 1 at -0.75, 0.5 at 0 and 0 at
    // 0.75. The floor of 0.01 avoids dividing by 0 and leaves an almost hard edge.
    return Clamp01(0.5f - outside / std::max(softness, 0.01f));
}

/// Signed distance to a box of half size `half` with corners rounded by `radius`.
float RoundedBoxDistance(Vec2 point, Vec2 half, float radius) {
    // A radius above the shorter half side would turn the inner box inside out: a half size of 60
    // by 20 cuts a radius of 30 to 20.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vec2 q = glm::abs(point) - (half - Vec2(radius));
    // Measures to a box shrunk by the radius, then moves the outline back out. For half sides of
    // 60 and radius 16, the point (60, 0) gives q = (16, -44) and 16 + 0 - 16 = 0, on the edge;
    // the middle gives 0 - 44 - 16 = -60.
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

class Painter {
public:
    // Keeps a reference, so the texture must outlive the painter. `_half` reaches from the middle
    // to the stroke's outer edge: 128 wide with a margin of 4 gives 60.
    explicit Painter(const ShapeTexture& texture)
        : _t(texture), _half(texture.width * 0.5f - texture.margin, texture.height * 0.5f - texture.margin) {}

    /// Alpha at `point`, in pixels from the middle.
    float Alpha(Vec2 point) const {
        const float outer = OuterDistance(point);
        // Inside the outer edge and outside the inner one. On a ring of radius 60 and line width
        // 8, 56 from the middle has outer = -4 and full alpha, while 50 has outer = -10, past the
        // inner edge, and none.
        const float stroke = Inside(outer, _t.softness) * Inside(-(outer + _t.lineWidth), _t.softness);
        const float fill = Inside(outer, _t.softness) * Clamp01(_t.fill);
        const float dot = _t.dotRadius > 0 ? Inside(glm::length(point) - _t.dotRadius, _t.softness) : 0.0f;
        // The largest wins instead of the sum, so overlapping parts neither add up nor pass 1.
        return std::max({stroke, fill, dot, Ticks(point, outer)});
    }

private:
    float OuterDistance(Vec2 point) const {
        if (_t.shape == TextureShape::Ring) return glm::length(point) - std::min(_half.x, _half.y);
        return RoundedBoxDistance(point, _half, _t.cornerRadius);
    }

    float Ticks(Vec2 point, float outer) const {
        if (_t.tickLength <= 0 || _t.tickWidth <= 0) return 0;
        const float soft = _t.softness;
        if (_t.shape == TextureShape::Ring) {
            // Marks at the four compass points, reaching in from the stroke.
            const float across = std::min(std::abs(point.x), std::abs(point.y));
            // 0 at the stroke's inner edge and growing towards the middle. It is negative within
            // the stroke, so a tick joins it without a gap.
            const float depth = -(outer + _t.lineWidth);
            return Inside(across - _t.tickWidth * 0.5f, soft) * Inside(depth - _t.tickLength, soft) *
                   Inside(outer, soft);
        }
        // Brackets: a thicker band along the outline, only where both sides are near a corner.
        const Vec2 fromCorner = _half - glm::abs(point);
        // Both distances must be short: with half sides of 60 and a tick length of 20, (50, 45) is
        // 10 and 15 from the sides and counts, but (50, 0) is 60 from one and does not.
        const float nearCorner =
            Inside(fromCorner.x - _t.tickLength, soft) * Inside(fromCorner.y - _t.tickLength, soft);
        const float band = Inside(outer, soft) * Inside(-(outer + _t.tickWidth), soft);
        return nearCorner * band;
    }

    const ShapeTexture& _t;
    Vec2 _half;
};

}  // namespace

void ShapeTexture::Describe(Fields<ShapeTexture>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("width", &ShapeTexture::width);
    fields.Optional("height", &ShapeTexture::height);
    fields.Optional("shape", &ShapeTexture::shape);
    fields.Optional("margin", &ShapeTexture::margin);
    fields.Optional("lineWidth", &ShapeTexture::lineWidth);
    fields.Optional("cornerRadius", &ShapeTexture::cornerRadius);
    fields.Optional("tickLength", &ShapeTexture::tickLength);
    fields.Optional("tickWidth", &ShapeTexture::tickWidth);
    fields.Optional("fill", &ShapeTexture::fill);
    fields.Optional("dotRadius", &ShapeTexture::dotRadius);
    fields.Optional("softness", &ShapeTexture::softness);
    fields.Optional("smooth", &ShapeTexture::smooth);
}

Image ShapeTexture::Draw() const {
    // Held to 1 to 2048 a side, so a zero, negative or huge size in data still gives a picture.
    Image image(std::clamp(width, 1, 2048), std::clamp(height, 1, 2048));
    const Painter painter(*this);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Row 0 is the top while y points up here, hence the flip: the first pixel of a 128 by
            // 128 picture is at (-63.5, 63.5).
            const Vec2 point{x + 0.5f - image.width * 0.5f, image.height * 0.5f - (y + 0.5f)};
            uint8_t* pixel = &image.pixels[(size_t(y) * image.width + x) * 4];
            // White even where the alpha is 0, so that filtering between pixels does not darken
            // the soft edges.
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(RoundToInt(painter.Alpha(point) * 255));
        }
    return image;
}
