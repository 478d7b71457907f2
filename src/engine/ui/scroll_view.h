// A view that scrolls its content with the finger: `content` (a child of `viewport`, usually with a layout group
// and a size fitter) moves inside `viewport` (by default the scroll view's own rectangle, usually with a
// `RectMask`). Beyond the ends it stretches like rubber and springs back in `elasticity` seconds; let go while
// moving, it glides on, slowing to `decelerationRate` of its speed each second. A touch that drags it beyond the
// pointer's threshold takes the click from any button under the finger. Real time throughout, so menus scroll while
// the game is paused. Canvas units.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class UiRect;
struct Rect;

class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of speed kept per second
    float elasticity = 0.1f;          // s

    /// Content units per second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }
    /// How far the content is scrolled, 0 to 1 along each axis: x from the left, y from the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnDragPressed(PointerEvent& event) override;
    void OnDragBegin(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;

protected:
    void OnLateFrame() override;

private:
    UiRect* Viewport() const;
    /// The content's rectangle in the viewport's space, and the viewport's own.
    bool Bounds(Rect& contentBox, Rect& viewBox) const;
    /// How far the content must move to be back inside.
    Vec2 Overshoot(Vec2 extraOffset = Vec2(0)) const;
    void SetContentPosition(Vec2 position);
    Vec2 AllowedAxes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    bool _dragging = false;
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};
