// An on-screen joystick that re-centres under the finger: where a touch goes down becomes its centre, and the
// finger's offset from there, over `radius`, gives two axes, right and up. There is no dead zone; the offset is
// clamped to the circle, so each axis lies in [-1, 1] and together they never reach past a length of 1. It follows
// the finger that pressed it from the touches the input system lists, so it answers in the frame the finger moves,
// before any drag has begun; released, both axes are 0.
//
// It draws nothing by default. With `visible`, its `base` (a rectangle directly under a canvas that fills the screen)
// stands at the centre while it is held, and its `handle` (a child of the base) at the finger.
//
// It hears pointers on its own object, or another component passes them on (`OnPointerDown`, `OnDrag`,
// `OnPointerUp`). `radius` is in pixels of a screen 1080 wide, and scales with the screen's width.
#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class UiRect;

class DynamicJoystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Fields<DynamicJoystick>& fields);

    /// The screen width that `radius` is given for, pixels.
    static constexpr float ReferenceWidth = 1080;

    float radius = 150;
    bool visible = false;
    Ref<UiRect> base;
    Ref<UiRect> handle;

    /// Right and up, each in [-1, 1], within the unit circle; 0 while released.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool IsHeld() const { return _touchId.has_value(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Where the finger is now: its listed touch, or the last event's position.
    Vec2 FingerPosition() const;
    void ShowBase(bool shown);

    std::optional<int> _touchId;
    Vec2 _center{0};
    Vec2 _position{0};
    /// Pixels per unit of `radius`, from the screen the press was on.
    float _pixelsPerUnit = 1;
    Vec2Int _screenSize{0};
};
