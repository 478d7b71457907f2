// The 3D stick of the crane and joystick dashboards, driven by an on-screen joystick that re-centres under the
// finger. While a finger holds it, its vector is the on-screen joystick's two axes, and the stick leans by
// `maxAngle` degrees at full deflection: pushed up it tilts about its x axis, towards its local z, pushed right about
// its -z axis, towards its local x (rig: the stick stands along its local y; its parent turns it so that its z is the
// player's up and its x the player's right). Released, the vector is (0, 0) at once and the stick springs back to its
// rest pose over `timeToBack` seconds.
//
// It follows the finger whether or not it is available, so the stick moves while its dashboard is locked; only
// `TryGetInput` says whether the vector may be used. Several fingers may hold it: it follows the last to go down,
// re-centres under another that stays when that one lifts, and is released when the last lifts. `OnJoystickDown`
// is raised on every press, `OnJoystickUp` once the vector is zero after the last finger has gone, and also for a
// release it never heard the press of.
#pragma once

#include <vector>

#include "cockpit/dashboards/base_joystick.h"
#include "engine/input/pointer_handlers.h"
#include "engine/reactive/event.h"

class DynamicJoystick;

namespace Game::Input {

class DashboardJoystick final : public BaseJoystick,
                                public PointerDownHandler,
                                public DragHandler,
                                public PointerUpHandler {
public:
    static void Describe(Fields<DashboardJoystick>& fields);

    Ref<DynamicJoystick> uiJoystick;
    /// The stick that leans.
    Ref<SceneObject> joystick;
    float maxAngle = 50;   // degrees at full deflection
    float timeToBack = 1;  // s

    Event<> OnJoystickDown;
    Event<> OnJoystickUp;

    bool IsPressed() const { return !_fingers.empty(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Lean();

    /// The fingers that hold it, in the order they went down; it follows the last.
    std::vector<int> _fingers;
    Vec3 _localEulerAngles{0};
};

}  // namespace Game::Input
