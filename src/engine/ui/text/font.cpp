/*
 * Turns a font file into letter records and one shared atlas of distance fields, filled as letters
 * are asked for. `Find` looks in the glyph map first; on a miss `Render` loads the outline through
 * FreeType, gets its field from `FieldOf`, asks `Place` for a spot and copies the texels in. A
 * letter written to the atlas raises `version` by one and adds one row range to `writtenRows`, so
 * the two must change together for `AtlasRowsSince` to answer rightly.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/text/distance_field.h"

namespace {

// A pixel of empty atlas between letters keeps filtering from bleeding one into the next.
constexpr int Gap = 1;
/// Samples per field texel each way when a letter is rasterised for its field.
constexpr int Oversampling = 5;

/// A letter's field: its texels, top row first, and where its top left corner lies from the pen, in pixels up.
struct LetterField {
    Vec2Int size{0};
    Vec2Int topLeft{0};
    std::vector<uint8_t> texels;
};

// Rasterises the hinted outline finely and measures distances on that bitmap. Measuring them on the curves
// themselves cost some 16 million instructions a letter; this takes about a tenth. The field covers the outline's
// whole-pixel box and `Spread` more each way.
LetterField FieldOf(FT_Library library, FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // FreeType gives 64 units to a pixel, and rounding goes outwards so that no ink is cut off.
    // With xMin -10 and xMax 1290 the box runs from -1 to 21, 22 pixels, and the field is 22 + 12
    // = 34 wide.
    const Vec2Int low(FloorToInt(box.xMin / 64.0), FloorToInt(box.yMin / 64.0));
    const Vec2Int high(static_cast<int>(std::ceil(box.xMax / 64.0)), static_cast<int>(std::ceil(box.yMax / 64.0)));
    LetterField field;
    field.size = high - low + 2 * Font::Spread;
    field.topLeft = {low.x - Font::Spread, high.y + Font::Spread};
    const Vec2Int samples = field.size * Oversampling;
    std::vector<uint8_t> coverage(size_t(samples.x) * samples.y);
    // Brings the field's bottom left corner to the origin, where the bitmap starts. The shift is
    // in unenlarged units, so it must come before the transform. Both change the glyph slot's own
    // outline in place.
    FT_Outline_Translate(&outline, -64 * field.topLeft.x, -64 * (field.topLeft.y - field.size.y));
    const FT_Matrix enlarge{Oversampling << 16, 0, 0, Oversampling << 16};
    FT_Outline_Transform(&outline, &enlarge);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(samples.y);
    bitmap.width = static_cast<unsigned>(samples.x);
    // A positive pitch makes FreeType write the top row first, the order `DistanceField` reads.
    bitmap.pitch = samples.x;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // The empty `texels` tell `Render` that there is no field to place.
    if (FT_Outline_Get_Bitmap(library, &outline, &bitmap) != 0) return {};
    field.texels = DistanceField(coverage, field.size, Oversampling, float(Font::Spread));
    return field;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string name;
    Image atlas{AtlasSize, AtlasSize};  // made zero: the empty atlas reads as far outside every letter
    uint64_t version = 1;
    /// The rows each version wrote, by version - 2 (the first letter makes version 2).
    std::vector<std::pair<int, int>> writtenRows;
    // A map's entries stay where they are as others are added, so the pointers that `Find` returns
    // remain good while the font lives.
    std::map<char32_t, Glyph> glyphs;
    Vec2Int cursor{Gap};
    int shelfHeight = 0;
    bool warnedFull = false;

    // The face goes first, since closing the library also frees the faces it still holds. The null
    // checks let a half-opened font be dropped when `Open` fails.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Fills the atlas in shelves, left to right and then downwards, each as high as its tallest
    // letter. A letter 34 wide fits at x 989 (989 + 34 + 1 = 1024), but at 990 it starts a new
    // shelf.
    bool Place(int width, int height, Vec2Int& at) {
        if (cursor.x + width + Gap > AtlasSize) {
            cursor = {Gap, cursor.y + shelfHeight + Gap};
            shelfHeight = 0;
        }
        if (cursor.y + height + Gap > AtlasSize || width + 2 * Gap > AtlasSize) return false;
        at = cursor;
        cursor.x += width + Gap;
        shelfHeight = std::max(shelfHeight, height);
        return true;
    }

    Glyph Render(char32_t code) {
        Glyph glyph;
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return glyph;
        const FT_GlyphSlot slot = face->glyph;
        // Set before the exits below, so that a space still moves the pen although it has no quad.
        glyph.advance = float(slot->advance.x) / 64.0f / EmPixels;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return glyph;
        const LetterField field = FieldOf(library, slot->outline);
        const int width = field.size.x, height = field.size.y;
        if (field.texels.empty()) return glyph;
        Vec2Int at;
        if (!Place(width, height, at)) {
            if (!warnedFull) Log::Warning("The atlas of font {} is full; some letters are not drawn", name);
            warnedFull = true;
            return glyph;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t value = field.texels[size_t(y) * width + x];
                uint8_t* pixel = &atlas.pixels[(size_t(at.y + y) * AtlasSize + size_t(at.x + x)) * 4];
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
            }
        }
        ++version;
        writtenRows.emplace_back(at.y, at.y + height);
        const Vec2 left(field.topLeft);
        // With the top left at (-7, 27) and a height of 42, min.y is (27 - 42) / 40 = -0.375 em
        // and max.y is 27 / 40 = 0.675 em.
        glyph.min = Vec2(left.x, left.y - float(height)) / float(EmPixels);
        glyph.max = Vec2(left.x + float(width), left.y) / float(EmPixels);
        glyph.uv = Vec4(at.x, at.y, at.x + width, at.y + height) / float(AtlasSize);
        glyph.drawn = true;
        return glyph;
    }
};

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& path, std::string name, std::string& error) {
    auto face = std::make_unique<Face>();
    face->name = std::move(name);
    if (FT_Init_FreeType(&face->library) != 0) {
        error = "FreeType did not start";
        return nullptr;
    }
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) {
        error = "cannot read " + path + " as a font";
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face->face, 0, EmPixels);
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

const std::string& Font::Name() const {
    return _face->name;
}

bool Font::Has(char32_t code) const {
    return FT_Get_Char_Index(_face->face, code) != 0;
}

// Letters that could not be drawn are kept too, so they are not rendered again on each request.
const Glyph* Font::Find(char32_t code) {
    const auto found = _face->glyphs.find(code);
    if (found != _face->glyphs.end()) return &found->second;
    if (!Has(code)) return nullptr;
    return &_face->glyphs.emplace(code, _face->Render(code)).first->second;
}

float Font::Ascender() const {
    return float(_face->face->size->metrics.ascender) / 64.0f / EmPixels;
}

float Font::Descender() const {
    return float(_face->face->size->metrics.descender) / 64.0f / EmPixels;
}

float Font::LineHeight() const {
    return float(_face->face->size->metrics.height) / 64.0f / EmPixels;
}

const Image& Font::AtlasImage() const {
    return _face->atlas;
}

uint64_t Font::AtlasVersion() const {
    return _face->version;
}

// Joins the ranges written since into one span, which may take in untouched rows between them. If
// the first two letters wrote rows 1 to 43 and 44 to 80, version 1 gives 1 to 80 and version 2
// gives 44 to 80.
std::pair<int, int> Font::AtlasRowsSince(uint64_t version) const {
    std::pair<int, int> rows{0, 0};
    const auto& written = _face->writtenRows;
    for (size_t i = version < 1 ? 0 : size_t(version - 1); i < written.size(); ++i) {
        rows = rows.first == rows.second
                   ? written[i]
                   : std::pair{std::min(rows.first, written[i].first), std::max(rows.second, written[i].second)};
    }
    return rows;
}
