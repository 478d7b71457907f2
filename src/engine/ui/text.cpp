/*
 * Turns the component's fields into a `TextFormat` and hands it to `_block`, which holds the
 * layout for drawing, while `PreferredSize` measures separately and keeps its own last result.
 * `Draw` brings the layout up to date first, rebuilds the letter mesh only when the block reports
 * it stale, then adds the shadows and lastly the face.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_data.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Optional("text", &Text::text);
    fields.Optional("font", &Text::font);
    fields.Optional("fontSize", &Text::fontSize);
    fields.Optional("align", &Text::align);
    fields.Optional("verticalAlign", &Text::verticalAlign);
    fields.Optional("wrap", &Text::wrap);
    fields.Optional("autoSize", &Text::autoSize);
    fields.Optional("minSize", &Text::minSize);
    fields.Optional("lineSpacing", &Text::lineSpacing);
    fields.Optional("letterSpacing", &Text::letterSpacing);
    fields.Optional("thicken", &Text::thicken);
    fields.Optional("outlineWidth", &Text::outlineWidth);
    fields.Optional("outlineColor", &Text::outlineColor);
    fields.Method("SetText", &Text::SetText);
}

TextFormat Text::Format() const {
    TextFormat format;
    format.font = font;
    format.size = fontSize;
    format.wrap = wrap;
    format.autoSize = autoSize;
    format.minSize = minSize;
    format.align = align;
    format.verticalAlign = verticalAlign;
    format.lineSpacing = lineSpacing;
    format.letterSpacing = letterSpacing;
    format.color = color;
    return format;
}

const TextLayout& Text::LayoutIn(const Rect& box) {
    return _block.Update(text, Format(), box, GetWorld().System<UiSystem>().Fonts());
}

// Without a `UiRect` on the object the text is laid out in an empty rectangle.
const TextLayout& Text::Layout() {
    const UiRect* rect = Host().Find<UiRect>();
    return LayoutIn(rect ? rect->GetRect() : Rect{});
}

// Measures at the full `fontSize`, since shrinking to fit needs a given box and here the box is
// the question. One result is kept, so asking for two widths in turn measures each time.
Vec2 Text::PreferredSize(float width) {
    TextFormat format = Format();
    format.autoSize = false;
    // Unwrapped text does not depend on the width, so all widths become -1, meaning no limit, and
    // share the kept result.
    if (!wrap || width < 0) width = -1;
    if (_measured && _measured->text == text && _measured->format == format && _measured->width == width)
        return _measured->size;
    const Rect box{{0, 0}, {width, -1}};
    const Vec2 size = LayOutText(DecodeUtf8(text), format, box, GetWorld().System<UiSystem>().Fonts()).bounds.Size();
    _measured = Measured{text, format, width, size};
    return size;
}

void Text::Draw(UiDrawList& list, const UiRect& rect) {
    const TextLayout& layout = LayoutIn(rect.GetRect());
    if (!list.GetRenderer() || layout.letters.empty()) return;
    // Must follow `LayoutIn`, which may have changed the layout the mesh is built from.
    if (_block.MeshStale()) {
        _letters = {};
        _block.BuildMesh(_letters, _block.meshFonts);
        _block.MarkMeshBuilt();
    }
    const TextLook look{thicken, outlineWidth, outlineColor};
    const Mat4& toWorld = Host().LocalToWorld();
    for (const DropShadow* shadow : Host().FindAll<DropShadow>()) {
        if (!shadow->IsEnabled()) continue;
        const UiTextStyle style = ShadowStyle(look, *shadow, layout.size, Tint().a);
        // The offset is applied before the object's own transform, so the shadow turns and scales
        // with the text.
        const Mat4 moved = toWorld * ComposeMatrix(Vec3(shadow->offset, 0), NoRotation, Vec3(1));
        for (size_t i = 0; i < _block.meshFonts.size(); ++i)
            list.AddText(moved, _letters, int(i), list.FontAtlas(*_block.meshFonts[i]), style, Font::Spread);
    }
    const UiTextStyle style = FaceStyle(look, layout.size, Tint());
    // One call for each font in use, since each has its own atlas; `i` ties the mesh part to its
    // font.
    for (size_t i = 0; i < _block.meshFonts.size(); ++i)
        list.AddText(toWorld, _letters, int(i), list.FontAtlas(*_block.meshFonts[i]), style, Font::Spread);
}
