/*
 * Measures the scroll range and turns the drag callbacks of ScrollView into events for listeners,
 * with the base class handling each drag first.
 */
#include "economy/skins/custom_scroll_rect.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace VehicleCustomizationSystem {

void CustomScrollRect::Describe(Fields<CustomScrollRect>& fields) {
    fields.Inherit<ScrollView>();
    fields.Optional("inputImage", &CustomScrollRect::_inputImage);
}

float CustomScrollRect::ContentSize() const {
    return content ? content->RectSize().x : 0;
}

MinMaxFloat CustomScrollRect::GetScrollRange() const {
    // Without a set viewport, the rectangle on this object's own host serves as the view. Content
    // 1000 wide in a view of 600 gives -200 to 200.
    const UiRect* view = viewport ? viewport.Get() : Host().Find<UiRect>();
    const float half = (ContentSize() - (view ? view->RectSize().x : 0)) / 2;
    return {-half, half};
}

void CustomScrollRect::SetEnableInput(bool enabled) {
    // An image once found is kept, so later calls skip the search; without content or image
    // nothing happens.
    if (!_inputImage && content) _inputImage = content->Host().Find<UiImage>();
    if (UiImage* image = _inputImage.Get()) image->SetEnabled(enabled);
}

void CustomScrollRect::OnDragBegin(PointerEvent& event) {
    ScrollView::OnDragBegin(event);
    _onStartMovement.Raise();
}

void CustomScrollRect::OnDragEnd(PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    _onStopMovement.Raise();
}

void CustomScrollRect::OnDestroy() {
    _onStartMovement.RemoveAll();
    _onStopMovement.RemoveAll();
}

}  // namespace VehicleCustomizationSystem
