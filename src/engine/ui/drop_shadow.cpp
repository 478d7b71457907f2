/*
 * Describes the shadow's colour, offset, spread and softness as optional fields, after those of
 * every component.
 */
#include "engine/ui/drop_shadow.h"

#include "engine/content/fields.h"

void DropShadow::Describe(Fields<DropShadow>& fields) {
    fields.Inherit<Component>();
    fields.Optional("color", &DropShadow::color);
    fields.Optional("offset", &DropShadow::offset);
    fields.Optional("spread", &DropShadow::spread);
    fields.Optional("softness", &DropShadow::softness);
}
