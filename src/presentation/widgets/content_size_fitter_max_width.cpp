/*
 * Switches the fitter's horizontal mode each frame by the content's preferred width, and writes
 * the rectangle's width itself while the cap holds.
 */
#include "presentation/widgets/content_size_fitter_max_width.h"

#include "engine/content/fields.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/ui_rect.h"

namespace ScreenSystem {

void ContentSizeFitterMaxWidth::Describe(Fields<ContentSizeFitterMaxWidth>& fields) {
    fields.Inherit<Component>();
    fields.Optional("maxWidth", &ContentSizeFitterMaxWidth::maxWidth);
}

void ContentSizeFitterMaxWidth::OnEnable() {
    _rtfm = Host().Find<UiRect>();
    _fitter = Host().Find<ContentSizeFitter>();
}

void ContentSizeFitterMaxWidth::OnFrame() {
    if (!_rtfm || !_fitter) return;
    if (PreferredSizeOf(Host(), -1).x > maxWidth) {
        // The fitter has to let go of the width, or it would set it to the content's again.
        _fitter->horizontalFit = FitMode::Unconstrained;
        // Stretched anchors add the parent's span, which only the last layout knows.
        const bool pointAnchors = _rtfm->anchorMin.x == _rtfm->anchorMax.x;
        // With stretched anchors `size.x` is relative to the parent's span: size -200 in a span of
        // 800 is 600 wide, so a cap of 500 gives -200 + 500 - 600 = -300.
        _rtfm->size.x = pointAnchors ? maxWidth : _rtfm->size.x + maxWidth - _rtfm->RectSize().x;
    } else {
        _fitter->horizontalFit = FitMode::Preferred;
    }
}

}  // namespace ScreenSystem
