/*
 * Registers the corner radius as an optional field beside the inherited ones.
 */
#include "engine/ui/rect_mask.h"

#include "engine/content/fields.h"

void RectMask::Describe(Fields<RectMask>& fields) {
    fields.Inherit<Component>();
    fields.Optional("cornerRadius", &RectMask::cornerRadius);
}
