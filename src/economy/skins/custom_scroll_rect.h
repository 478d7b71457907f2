// The scroll view of the skin list and the star track: its content width, the range of horizontal offsets that keep
// the content centred within the viewport, a switch for the image that takes the drags, and events at the start and
// end of a drag. Canvas units.
#pragma once

#include "engine/reactive/event.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/values/min_max.h"

class UiImage;

namespace VehicleCustomizationSystem {

class CustomScrollRect final : public ScrollView {
public:
    static void Describe(Fields<CustomScrollRect>& fields);

    /// The content's width.
    float ContentSize() const;
    /// ±(content width − viewport width) / 2.
    MinMaxFloat GetScrollRange() const;
    /// Switches the image on the content that takes the drags; found there once when not set.
    void SetEnableInput(bool enabled);

    void OnDragBegin(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;

    Event<>& OnStartMovement() { return _onStartMovement; }
    Event<>& OnStopMovement() { return _onStopMovement; }

    Ref<UiImage> _inputImage;

protected:
    void OnDestroy() override;

private:
    Event<> _onStartMovement;
    Event<> _onStopMovement;
};

}  // namespace VehicleCustomizationSystem
