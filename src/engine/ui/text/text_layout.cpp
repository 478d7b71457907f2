/*
 * Turns text into coloured, textured quads placed in a box. `LayOutText` measures through
 * `MeasureAt`, which has `BreakLines` split the text and place pens in ems; only then are
 * positions multiplied by the size and aligned. Wrapping depends on the size, because the box's
 * width in ems does, so shrinking to fit breaks the lines anew at each size tried.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"
#include "engine/ui/text/font_library.h"

namespace {

struct Placed {
    char32_t code;
    int index;
    Font* font;
    const Glyph* glyph;
    float x;  // pen position from the line's start, ems
};

struct Line {
    std::vector<Placed> letters;
    float width = 0;  // ems, without trailing spaces
};

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t';
}

/// Breaks the text into lines no wider than `maxWidth` ems (none when negative): at spaces, or inside a word that is
/// wider than a line on its own.
std::vector<Line> BreakLines(std::u32string_view text, Font& primary, FontLibrary& fonts, float letterSpacing,
                             float maxWidth) {
    std::vector<Line> lines(1);
    float pen = 0;
    size_t wordStart = 0;  // index into the current line's letters where the current word starts
    // The width ends at the last letter that is not a space, so trailing spaces neither shift an
    // aligned line nor count against the box.
    const auto finish = [&](Line& line) {
        float width = 0;
        for (const Placed& letter : line.letters) {
            if (!IsSpace(letter.code)) width = letter.x + letter.glyph->advance;
        }
        line.width = width;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i] == U'\t' ? U' ' : text[i];
        if (code == U'\n') {
            finish(lines.back());
            lines.emplace_back();
            pen = 0;
            wordStart = 0;
            continue;
        }
        Font* font = fonts.FontFor(primary, code);
        const Glyph* glyph = font ? font->Find(code) : nullptr;
        // A letter that no font has is left out and takes no room, but `index` still counts it, as
        // it comes from `i`.
        if (!glyph) continue;
        Line& line = lines.back();
        // Points just past the space, which is added further down.
        if (IsSpace(code)) wordStart = line.letters.size() + 1;
        // Spaces may hang over the edge. Requiring `pen > 0` leaves at least one letter on a line,
        // even in a box narrower than that letter.
        const bool overflows = maxWidth >= 0 && !IsSpace(code) && pen + glyph->advance > maxWidth && pen > 0;
        if (overflows) {
            // The word so far moves to a new line, unless it is the whole line: then it breaks here.
            Line next;
            // Take "ab cd" with letters 1 em wide and a limit of 4. At "d" the pen is 4 and
            // `wordStart` is 3, so "c" moves to the new line with a shift of 3, and "d" follows at
            // 1. When the overflowing letter itself starts a word, nothing moves and the shift is
            // the whole pen.
            const size_t from = wordStart > 0 && wordStart <= line.letters.size() ? wordStart : line.letters.size();
            const float shift = from < line.letters.size() ? line.letters[from].x : pen;
            for (size_t k = from; k < line.letters.size(); ++k) {
                Placed moved = line.letters[k];
                moved.x -= shift;
                next.letters.push_back(moved);
            }
            line.letters.resize(from);
            finish(line);
            pen -= shift;
            wordStart = 0;
            // This may move the lines in memory, so `line` must not be used after it.
            lines.push_back(std::move(next));
        }
        lines.back().letters.push_back({code, static_cast<int>(i), font, glyph, pen});
        pen += glyph->advance + letterSpacing;
    }
    finish(lines.back());
    return lines;
}

struct Measure {
    std::vector<Line> lines;
    float width = 0;   // ems
    float height = 0;  // ems
};

Measure MeasureAt(std::u32string_view text, const TextFormat& format, Font& primary, FontLibrary& fonts, float size,
                  float boxWidth) {
    Measure measure;
    // A box 480 wide holds 10 ems at size 48; -1 turns wrapping off.
    const float maxWidth = format.wrap && boxWidth >= 0 ? boxWidth / size : -1;
    measure.lines = BreakLines(text, primary, fonts, format.letterSpacing, maxWidth);
    for (const Line& line : measure.lines) measure.width = std::max(measure.width, line.width);
    const float lineHeight = primary.LineHeight() * format.lineSpacing;
    // The descender is negative, so subtracting it adds the depth below the last baseline.
    measure.height = float(measure.lines.size() - 1) * lineHeight + primary.Ascender() - primary.Descender();
    return measure;
}

}  // namespace

void TextLetter::Move(const Vec3& offset) {
    for (Vec3& corner : corners) corner += offset;
}

void TextLetter::Scale(float factor) {
    // Taken once before the loop, because `Center` reads the corners that the loop changes.
    const Vec3 center = Center();
    for (Vec3& corner : corners) corner = center + (corner - center) * factor;
}

void TextLetter::SetColor(const Color& color) {
    for (Color& corner : colors) corner = color;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        // Keeps the lead byte's payload; each following byte adds six bits. E2 82 AC goes 0x2,
        // 0x82, 0x20AC, the euro sign.
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        // Broken sequences show as the replacement letter rather than vanishing or swallowing what follows.
        decoded.push_back(valid ? code : U'\uFFFD');
        // A broken sequence skips one byte only: E3 41 gives the replacement letter and then "A".
        i += valid ? length : 1;
    }
    return decoded;
}

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, const Rect& box, FontLibrary& fonts) {
    TextLayout layout;
    Font* primary = fonts.Find(format.font);
    if (!primary) return layout;
    const float boxWidth = box.Width(), boxHeight = box.Height();
    // Keeps the division by size in `MeasureAt` away from zero.
    float size = std::max(format.size, 1e-3f);
    Measure measure = MeasureAt(text, format, *primary, fonts, size, boxWidth);
    // The small allowance keeps rounding from rejecting a text that just fits; a negative box side
    // sets no limit.
    const auto fits = [&](const Measure& m, float at) {
        return (boxHeight < 0 || m.height * at <= boxHeight + 1e-3f) &&
               (boxWidth < 0 || m.width * at <= boxWidth + 1e-3f);
    };
    if (format.autoSize && !fits(measure, size)) {
        // The largest size that fits, to a hundredth of the range; the smallest when none does.
        float low = std::min(format.minSize, size), high = size;
        Measure best = MeasureAt(text, format, *primary, fonts, low, boxWidth);
        // Halves the range between a size to fall back on and one that is too large. From 16 to 48
        // it stops once the gap is at most 0.32, after seven steps.
        for (int step = 0; step < 12 && high - low > (size - format.minSize) * 0.01f; ++step) {
            const float middle = (low + high) * 0.5f;
            Measure tried = MeasureAt(text, format, *primary, fonts, middle, boxWidth);
            if (fits(tried, middle)) {
                // `low` and `best` change together, so the lines kept are those broken at the size
                // returned.
                low = middle;
                best = std::move(tried);
            } else {
                high = middle;
            }
        }
        size = low;
        measure = std::move(best);
    }

    layout.size = size;
    layout.lineCount = static_cast<int>(measure.lines.size());
    const float blockHeight = measure.height * size;
    // An unbounded box aligns around its min corner.
    const float alignWidth = std::max(boxWidth, 0.0f), alignHeight = std::max(boxHeight, 0.0f);
    // In a box from 0 to 100 with a block 60 high, the top lies at 100, 60 or 80 for Top, Bottom
    // and Middle. A block higher than the box sticks out equally at both ends when in the middle.
    const float top = format.verticalAlign == TextVerticalAlign::Top ? box.min.y + alignHeight
                      : format.verticalAlign == TextVerticalAlign::Bottom
                          ? box.min.y + blockHeight
                          : box.min.y + (alignHeight + blockHeight) * 0.5f;
    const float lineHeight = primary->LineHeight() * format.lineSpacing * size;
    const float alignShare = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? 0.5f : 1;
    float left = INFINITY, right = -INFINITY;
    for (size_t l = 0; l < measure.lines.size(); ++l) {
        const Line& line = measure.lines[l];
        const float start = box.min.x + (alignWidth - line.width * size) * alignShare;
        left = std::min(left, start);
        right = std::max(right, start + line.width * size);
        const float baseline = top - primary->Ascender() * size - float(l) * lineHeight;
        for (const Placed& placed : line.letters) {
            // Skipping a space leaves no hole to close, since later pens already include its
            // advance.
            if (!placed.glyph->drawn) continue;
            TextLetter letter;
            letter.code = placed.code;
            letter.index = placed.index;
            letter.line = static_cast<int>(l);
            letter.font = placed.font;
            const Vec2 pen(start + placed.x * size, baseline);
            const Vec2 low = pen + placed.glyph->min * size, high = pen + placed.glyph->max * size;
            letter.corners[0] = {low, 0};
            letter.corners[1] = {high.x, low.y, 0};
            letter.corners[2] = {high, 0};
            letter.corners[3] = {low.x, high.y, 0};
            const Vec4& uv = placed.glyph->uv;
            // Atlas rows run downwards while y runs up, so the bottom corners take `w`, the lower
            // edge in the atlas.
            letter.uvs[0] = {uv.x, uv.w};
            letter.uvs[1] = {uv.z, uv.w};
            letter.uvs[2] = {uv.z, uv.y};
            letter.uvs[3] = {uv.x, uv.y};
            letter.SetColor(format.color);
            layout.letters.push_back(letter);
        }
    }
    if (left > right) left = right = box.min.x + alignWidth * alignShare;
    layout.bounds = {{left, top - blockHeight}, {right, top}};
    return layout;
}
