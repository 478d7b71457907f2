// The base of what the interface draws on a `UiRect`: images, text, models. The interface walks its canvases in
// drawing order (parents before children, siblings in order) and asks each enabled graphic on an active object to
// add its draws; hits go the other way, to the last drawn graphic under the pointer that is a raycast target.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Material;
class MaterialAsset;
class UiDrawList;
class UiRect;
struct Rect;

class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color = Colors::White;
    /// Pointers stop at it; off for decoration that should let them through.
    bool raycastTarget = true;
    /// Drawn with this instead of the interface's own material; its shader is fed the same properties.
    Ref<MaterialAsset> material;

    /// From code, over `material`.
    void SetMaterial(std::shared_ptr<Material> own) { _material = std::move(own); }
    /// The material it is drawn with, or null for the interface's own.
    const Material* ShownMaterial() const;

    /// Multiplies `color`: buttons show their states through it.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    /// `color` times the tint.
    Color ShownColor() const { return color * _tint; }

    /// Before any graphic of the frame draws: work that changes what others draw with (a text's letters go into
    /// its font's atlas, whose texture every text of the font shares).
    virtual void Prepare(const UiRect&) {}
    /// Adds this graphic's draws for its object's rectangle.
    virtual void Draw(UiDrawList& list, const UiRect& rect) = 0;
    /// Whether a point of the object's space hits it; the rectangle by default.
    virtual bool Contains(Vec2 local, const UiRect& rect) const;

private:
    Color _tint = Colors::White;
    std::shared_ptr<Material> _material;
};
