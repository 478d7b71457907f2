/*
 * Shows the listed renderers' outline at full width on enable.
 */
#include "foundation/kit/render/easy_outline.h"

#include "engine/content/fields.h"

namespace OutlineSystem {

void EasyOutline::Describe(Fields<EasyOutline>& fields) {
    fields.Inherit<ListedOutline>();
}

void EasyOutline::OnEnable() {
    Initialize();
    // Matters on a second enable: disabling took the materials off but left the width, so setting
    // the same width again need not report a change.
    UseMaterials().Set(IsInitialized() && CurrentWidth().Get() > 0);
    CurrentWidth().Set(width);
}

}  // namespace OutlineSystem
