// Laying text out: letters from a font (and its fallbacks) placed along lines in a box, wrapped at spaces, aligned,
// and shrunk if asked until it fits. Units are those of the box (canvas units, or metres in 3D), x right, y up.
// Each letter keeps its quad's corners, atlas coordinates and colours, so that code can move and colour letters one
// by one after layout.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

class Font;
class FontLibrary;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(TextVerticalAlign, Top, Middle, Bottom);

struct TextFormat {
    std::string font{"Quicksand-Bold"};
    float size = 48;
    bool wrap = true;
    /// Shrinks the size, down to `minSize`, until the text fits the box.
    bool autoSize = false;
    float minSize = 16;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    float lineSpacing = 1;    // times the font's line height
    float letterSpacing = 0;  // ems
    Color color = Colors::White;

    bool operator==(const TextFormat&) const = default;
};

struct TextLetter {
    char32_t code = 0;
    /// Its place among the text's code points.
    int index = 0;
    int line = 0;
    Font* font = nullptr;
    /// Bottom left, bottom right, top right, top left.
    Vec3 corners[4];
    Vec2 uvs[4];
    Color colors[4];

    Vec3 Center() const { return (corners[0] + corners[2]) * 0.5f; }
    void Move(const Vec3& offset);
    /// About its centre.
    void Scale(float factor);
    void SetColor(const Color& color);
};

struct TextLayout {
    /// Letters with ink, in text order.
    std::vector<TextLetter> letters;
    /// The lines' box: from the widest line's ends, and from the first line's top to the last line's bottom.
    Rect bounds;
    /// The size used, after shrinking.
    float size = 0;
    int lineCount = 0;
};

std::u32string DecodeUtf8(std::string_view text);

/// A box narrower than zero does not wrap; one lower than zero has no height to fit.
TextLayout LayOutText(std::u32string_view text, const TextFormat& format, const Rect& box, FontLibrary& fonts);
