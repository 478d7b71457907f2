// Text on a canvas, drawn from distance fields so that it is sharp at any size: wrapped in its rectangle, aligned,
// shrunk to fit if asked, thickened, outlined, and dropped (a `DropShadow` on the same object draws a blurred
// copy behind it). Letters the font lacks come from the fallback fonts, so icon code points work anywhere. It tells
// layout groups and size fitters its measured size. Sizes are in canvas units; `thicken` is a share of the size.
//
// Code can move and colour single letters each frame through `SetLetterAnimator`, which gets a fresh copy of the
// laid-out letters before every draw.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/mesh_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_rect.h"

class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Text>& fields);

    std::string text;
    std::string font{"Quicksand-Bold"};
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool autoSize = false;
    float minSize = 16;
    float lineSpacing = 1;
    float letterSpacing = 0;  // ems
    float thicken = 0.02f;    // share of the size
    float outlineWidth = 0;
    Color outlineColor = Color::FromHex(0x262B45);

    void SetText(std::string value) { text = std::move(value); }
    /// The layout for the rectangle it had at the last layout (made now if need be).
    const TextLayout& Layout();
    /// The box the lines take, in the object's space.
    Rect MeasuredBounds() { return Layout().bounds; }
    void SetLetterAnimator(Delegate<std::span<TextLetter>> animator) { _block.animator = std::move(animator); }

    void Prepare(const UiRect& rect) override { LayoutIn(rect.GetRect()); }
    void Draw(UiDrawList& list, const UiRect& rect) override;
    Vec2 PreferredSize(float width) override;

private:
    TextFormat Format() const;
    const TextLayout& LayoutIn(const Rect& box);

    TextBlock _block;
    /// The letters as last built, placed into the draw list's shared mesh at every draw.
    MeshData _letters;
    struct Measured {
        std::string text;
        TextFormat format;
        float width = 0;
        Vec2 size{0};
    };
    std::optional<Measured> _measured;  // layout groups ask every frame
};
