/*
 * Builds one shape from the image's fields and the placed rectangle, then queues it after a
 * recoloured copy for each enabled shadow. Shadows must be added first, since the list draws back
 * to front. Hit tests use a signed distance to the same rounded rectangle.
 */
#include "engine/ui/ui_image.h"

#include "engine/content/fields.h"
#include "engine/ui/drop_shadow.h"

namespace {

/// Negative inside a rectangle of half size `half` centred at the origin with corners of radius `radius`.
float RoundedBoxDistance(Vec2 point, Vec2 half, float radius) {
    // A radius beyond the shorter half side would bend the outline inwards. With half (10, 5) and
    // radius 2, the point (10, 0) gives q = (2, -3) and distance 0, while the corner (10, 5) gives
    // about 0.83, outside.
    radius = std::min(radius, std::min(half.x, half.y));
    const Vec2 q = glm::abs(point) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

void UiImage::Describe(Fields<UiImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Optional("cornerRadius", &UiImage::cornerRadius);
    fields.Optional("useGradient", &UiImage::useGradient);
    fields.Optional("bottomColor", &UiImage::bottomColor);
    fields.Optional("borderWidth", &UiImage::borderWidth);
    fields.Optional("borderColor", &UiImage::borderColor);
    fields.Optional("softness", &UiImage::softness);
    fields.Optional("fill", &UiImage::fill);
    fields.Optional("fillAmount", &UiImage::fillAmount);
    fields.Optional("fillOrigin", &UiImage::fillOrigin);
}

UiShape UiImage::Shape(const UiRect& rect) const {
    UiShape shape;
    shape.rect = rect.GetRect();
    shape.cornerRadius = cornerRadius;
    shape.softness = softness;
    shape.top = ShownColor();
    shape.bottom = useGradient ? bottomColor * Tint() : shape.top;
    shape.borderWidth = borderWidth;
    shape.borderColor = borderColor * Tint();
    shape.fill = fill;
    shape.fillAmount = fillAmount;
    shape.fillOrigin = fillOrigin;
    shape.texture = texture;
    shape.uvRect = uvRect;
    return shape;
}

void UiImage::Draw(UiDrawList& list, const UiRect& rect) {
    const UiShape shape = Shape(rect);
    const Mat4& toWorld = Host().LocalToWorld();
    for (const DropShadow* shadow : Host().FindAll<DropShadow>()) {
        if (!shadow->IsEnabled()) continue;
        UiShape copy = shape;
        // Both corners move by the offset and apart by the spread: a 10 wide rectangle with spread
        // 2 becomes 14 wide.
        copy.rect.min += shadow->offset - Vec2(shadow->spread);
        copy.rect.max += shadow->offset + Vec2(shadow->spread);
        copy.cornerRadius = cornerRadius + shadow->spread;
        copy.softness = shadow->softness;
        // The more opaque end of the gradient sets the strength: alphas 0.2 and 0.8 under a shadow
        // of 0.5 give 0.4.
        copy.top = copy.bottom = shadow->color.WithAlpha(shadow->color.a * std::max(shape.top.a, shape.bottom.a));
        copy.borderWidth = 0;
        copy.texture = {};
        list.AddShape(toWorld, copy);
    }
    list.AddShape(toWorld, shape, ShownMaterial());
}

bool UiImage::Contains(Vec2 local, const UiRect& rect) const {
    const Rect& area = rect.GetRect();
    // The distance expects the rectangle centred on the origin; a point exactly on the edge hits.
    return RoundedBoxDistance(local - area.Center(), area.Size() * 0.5f, cornerRadius) <= 0;
}
