/*
 * Pointer events are passed on to the on-screen joystick, and `_fingers` decides whether a release
 * ends the hold or hands it to another finger. While any finger holds, each frame reads the
 * on-screen direction into `_currentInput` and leans the 3D stick by it. The last release zeroes
 * the input and leaves the stick to a spring-back, which the next press kills.
 */
#include "cockpit/dashboards/dashboard_joystick.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/dynamic_joystick.h"

namespace Game::Input {

void DashboardJoystick::Describe(Fields<DashboardJoystick>& fields) {
    fields.Inherit<BaseJoystick>();
    fields.Required("uiJoystick", &DashboardJoystick::uiJoystick);
    fields.Required("joystick", &DashboardJoystick::joystick);
    fields.Optional("maxAngle", &DashboardJoystick::maxAngle);
    fields.Optional("timeToBack", &DashboardJoystick::timeToBack);
}

void DashboardJoystick::OnStart() {
    if (SceneObject* stick = joystick.Get()) _localEulerAngles = ToEuler(stick->LocalRotation());
}

void DashboardJoystick::OnPointerDown(PointerEvent& event) {
    KillSpringBack();
    // An id already listed moves to the end instead of appearing twice; a second entry would keep
    // the stick pressed after the finger lifts.
    std::erase(_fingers, event.touchId);
    _fingers.push_back(event.touchId);
    if (DynamicJoystick* onScreen = uiJoystick.Get()) onScreen->OnPointerDown(event);
    OnJoystickDown.Raise();
}

void DashboardJoystick::OnDrag(PointerEvent& event) {
    if (DynamicJoystick* onScreen = uiJoystick.Get(); onScreen && IsPressed()) onScreen->OnDrag(event);
}

void DashboardJoystick::OnFrame() {
    if (IsPressed()) Lean();
}

void DashboardJoystick::Lean() {
    const DynamicJoystick* onScreen = uiJoystick.Get();
    const Vec2 axes = onScreen ? onScreen->Direction() : Vec2(0);
    _currentInput = axes;
    // Axes (0.5, 1) with a `maxAngle` of 50 give Euler angles (50, 0, -25). They replace the
    // stick's rotation and are not added to its rest pose.
    if (SceneObject* stick = joystick.Get())
        stick->SetLocalRotation(FromEuler(Vec3(axes.y * maxAngle, 0, -axes.x * maxAngle)));
}

void DashboardJoystick::OnPointerUp(PointerEvent& event) {
    const auto finger = std::find(_fingers.begin(), _fingers.end(), event.touchId);
    if (finger == _fingers.end()) {
        OnJoystickUp.Raise();
        return;
    }
    // Worked out before the erase, which changes what `back()` returns.
    const bool followed = event.touchId == _fingers.back();
    _fingers.erase(finger);
    DynamicJoystick* onScreen = uiJoystick.Get();
    if (onScreen && followed) onScreen->OnPointerUp(event);
    if (!_fingers.empty()) {
        // Another finger stays on it: the stick re-centres under that one.
        const Touch* touch = GetWorld().System<InputSystem>().FindTouch(_fingers.back());
        if (onScreen && followed && touch) {
            // A press made from the release event: it takes the remaining finger's id and present
            // position, and drops the cancelled flag, which belonged to the finger that left.
            PointerEvent next = event;
            next.touchId = touch->id;
            next.position = next.pressPosition = touch->position;
            next.cancelled = false;
            onScreen->OnPointerDown(next);
        }
        return;
    }
    // Zeroed before the event is raised, so its subscribers already read no input.
    _currentInput = Vec2(0);
    SpringBack(joystick, FromEuler(_localEulerAngles), timeToBack);
    OnJoystickUp.Raise();
}

}  // namespace Game::Input
