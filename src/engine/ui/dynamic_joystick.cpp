/*
 * Remembers the touch that holds the stick and where it went down, and looks up that touch's
 * position whenever a direction is asked for. A press sets the id, centre and screen size
 * together; release or disabling clears the id, which alone tells whether the stick is held. The
 * base and knob are only moved to match and do not affect the direction.
 */
#include "engine/ui/dynamic_joystick.h"

#include "engine/content/fields.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

void DynamicJoystick::Describe(Fields<DynamicJoystick>& fields) {
    fields.Inherit<Component>();
    fields.Optional("radius", &DynamicJoystick::radius);
    fields.Optional("visible", &DynamicJoystick::visible);
    fields.Optional("base", &DynamicJoystick::base);
    fields.Optional("handle", &DynamicJoystick::handle);
}

Vec2 DynamicJoystick::FingerPosition() const {
    // Reads `_touchId` without a test, so call this only while held, as `Direction` does.
    if (const auto* input = GetWorld().FindSystem<InputSystem>()) {
        if (const Touch* touch = input->FindTouch(*_touchId)) return touch->position;
    }
    return _position;
}

Vec2 DynamicJoystick::Direction() const {
    if (!_touchId || radius <= 0) return Vec2(0);
    // On a screen 540 wide a radius of 150 is 75 pixels, so a finger 30 right and 45 above the
    // centre gives (0.4, 0.6).
    const Vec2 offset = FingerPosition() - _center;
    // Screen y runs down; up is positive.
    const Vec2 axes = Vec2(offset.x, -offset.y) / (radius * _pixelsPerUnit);
    const float length = glm::length(axes);
    return length > 1 ? axes / length : axes;
}

void DynamicJoystick::OnPointerDown(PointerEvent& event) {
    // A second finger takes the stick over; the first one's drags and release no longer match.
    _touchId = event.touchId;
    _center = _position = event.position;
    _screenSize = event.screenSize;
    _pixelsPerUnit = event.screenSize.x > 0 ? static_cast<float>(event.screenSize.x) / ReferenceWidth : 1;
    ShowBase(visible);
}

void DynamicJoystick::OnDrag(PointerEvent& event) {
    if (_touchId == event.touchId) _position = event.position;
}

void DynamicJoystick::OnPointerUp(PointerEvent& event) {
    if (_touchId != event.touchId) return;
    _touchId.reset();
    ShowBase(false);
}

void DynamicJoystick::OnDisable() {
    _touchId.reset();
    ShowBase(false);
}

void DynamicJoystick::ShowBase(bool shown) {
    UiRect* rect = base.Get();
    if (!rect) return;
    rect->Host().SetActive(shown);
    if (!shown) return;
    const Canvas* canvas = rect->GetCanvas();
    const float scale = canvas ? canvas->ScaleFor(_screenSize) : 1;
    rect->SetAnchor(Vec2(0));
    rect->pivot = Vec2(0.5f);
    // The anchor is the bottom left corner, so y is flipped, then pixels become canvas units.
    rect->position = Vec2(_center.x, static_cast<float>(_screenSize.y) - _center.y) / scale;
}

void DynamicJoystick::OnLateFrame() {
    UiRect* knob = handle.Get();
    if (!knob || !_touchId || !visible) return;
    const Canvas* canvas = knob->GetCanvas();
    const float scale = canvas ? canvas->ScaleFor(_screenSize) : 1;
    knob->position = Direction() * radius * _pixelsPerUnit / scale;
}
