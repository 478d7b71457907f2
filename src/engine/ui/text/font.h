// A typeface drawn from distance fields: each letter is rendered once, at `EmPixels`, as a field of distances to
// its outline (`Spread` pixels each way), into an atlas that grows letter by letter as text first asks for them.
// Letters drawn from the field stay sharp at any size, and can be thickened and outlined by moving the edge.
//
// Metrics are in ems (shares of the font size), x right, y up from the baseline. The atlas is one RGBA image,
// `AtlasSize` square, with the distance in every channel; `AtlasVersion` changes whenever letters are added.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"

struct Image;

struct Glyph {
    /// The quad's corners around the pen position on the baseline, ems; the quad includes the field's margin.
    Vec2 min{0};
    Vec2 max{0};
    float advance = 0;  // ems
    /// Left, top, right, bottom in the atlas, 0 to 1, top down.
    Vec4 uv{0};
    /// False for letters without ink (a space), or when the atlas was full.
    bool drawn = false;
};

class Font {
public:
    static constexpr int EmPixels = 40;
    static constexpr int Spread = 6;  // px of the atlas each way from the outline
    static constexpr int AtlasSize = 1024;

    /// Null, with one sentence in `error`, when the file cannot be read as a font.
    static std::unique_ptr<Font> Open(const std::string& path, std::string name, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const;
    bool Has(char32_t code) const;
    /// Rendered into the atlas on first use; null when the font has no such letter.
    const Glyph* Find(char32_t code);

    float Ascender() const;
    /// Below the baseline, so negative.
    float Descender() const;
    /// From one baseline to the next.
    float LineHeight() const;

    const Image& AtlasImage() const;
    uint64_t AtlasVersion() const;
    /// The atlas rows (first, end; top first) written after `version`; empty (first == end) when none were.
    std::pair<int, int> AtlasRowsSince(uint64_t version) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    std::unique_ptr<Face> _face;
};
