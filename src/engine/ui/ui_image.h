// A rectangle drawn in a colour or a vertical gradient, with rounded corners, a border, a soft edge, a texture, and
// filled partly (a bar or a radial timer). Sizes in canvas units.
#pragma once

#include "engine/render/gpu_handles.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_list.h"

class UiImage : public Graphic {
public:
    static void Describe(Fields<UiImage>& fields);

    float cornerRadius = 0;
    /// With `useGradient`, `color` is the top and this the bottom.
    bool useGradient = false;
    Color bottomColor = Colors::White;
    float borderWidth = 0;
    Color borderColor = Colors::White;
    float softness = 0;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // share of the whole, 0 to 1
    int fillOrigin = 0;    // see UiShape
    /// From code: a texture on the renderer the interface draws with, and the part of it shown.
    TextureHandle texture;
    Vec4 uvRect{0, 0, 1, 1};

    /// The shape as drawn, in the object's space.
    UiShape Shape(const UiRect& rect) const;
    void Draw(UiDrawList& list, const UiRect& rect) override;
    /// Rounded corners and unfilled parts do not hit.
    bool Contains(Vec2 local, const UiRect& rect) const override;
};
