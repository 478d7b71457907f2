/*
 * Turns a look's sizes into atlas pixels, capped at the field's reach, with the shadow's style
 * built on the face's so it keeps the same thickening.
 */
#include "engine/ui/text/text_style.h"

#include "engine/ui/drop_shadow.h"
#include "engine/ui/text/font.h"

namespace {

// Half a pixel short of the spread, so the outer edge always has some field left to fade over.
constexpr float MaxReach = Font::Spread - 0.5f;

}  // namespace

UiTextStyle FaceStyle(const TextLook& look, float size, const Color& tint) {
    const float pixels = float(Font::EmPixels) / std::max(size, 1e-4f);
    UiTextStyle style;
    style.tint = tint;
    // Thickening takes its part of the reach first and the outline gets the rest, so the clamp's
    // upper bound below cannot fall under zero.
    style.thicken = std::min(look.thicken * float(Font::EmPixels), MaxReach);
    style.outlineWidth = std::clamp(look.outlineWidth * pixels, 0.0f, MaxReach - style.thicken);
    style.outlineColor = look.outlineColor;
    return style;
}

UiTextStyle ShadowStyle(const TextLook& look, const DropShadow& shadow, float size, float alpha) {
    const float pixels = float(Font::EmPixels) / std::max(size, 1e-4f);
    UiTextStyle style = FaceStyle(look, size, shadow.color.WithAlpha(shadow.color.a * alpha));
    style.silhouette = true;
    // Adding the spread can pass the reach again, and a negative spread can pass zero.
    style.outlineWidth = std::clamp(style.outlineWidth + shadow.spread * pixels, 0.0f, MaxReach - style.thicken);
    style.softness = shadow.softness * pixels * 0.5f;
    return style;
}
