// How a text's look turns into what the letter shader is fed, shared by the canvas and 3D texts. The shader works in
// pixels of the atlas, where a letter is `Font::EmPixels` tall; a text of `size` units has that many pixels per
// `size` units. The edge can move no further out than the atlas' spread.
#pragma once

#include "engine/ui/ui_draw_list.h"

class DropShadow;

struct TextLook {
    float thicken = 0;       // share of the size
    float outlineWidth = 0;  // units of the text
    Color outlineColor = Colors::Clear;
};

UiTextStyle FaceStyle(const TextLook& look, float size, const Color& tint);
/// A blurred silhouette of the text, outline included, grown by the shadow's spread.
UiTextStyle ShadowStyle(const TextLook& look, const DropShadow& shadow, float size, float alpha);
