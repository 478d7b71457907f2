/*
 * Picks a graphic's material, first the one set from code, then the asset's shared one, then null,
 * and by default counts a hit anywhere in the rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/ui/ui_rect.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Inherit<Component>();
    fields.Optional("color", &Graphic::color);
    fields.Optional("raycastTarget", &Graphic::raycastTarget);
    fields.Optional("material", &Graphic::material);
}

const Material* Graphic::ShownMaterial() const {
    if (_material) return _material.get();
    MaterialAsset* asset = material.Get();
    return asset ? asset->Shared().get() : nullptr;
}

bool Graphic::Contains(Vec2 local, const UiRect& rect) const {
    return rect.GetRect().Contains(local);
}
