#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_rect.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Inherit<Component>();
    fields.Optional("color", &Graphic::color);
    fields.Optional("raycastTarget", &Graphic::raycastTarget);
}

bool Graphic::Contains(Vec2 local, const UiRect& rect) const {
    return rect.GetRect().Contains(local);
}
