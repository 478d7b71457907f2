// A stick that reads the finger's motion over a plane: a ray from the dashboard's camera through the finger meets the
// plane through `joystickRoot` across its up axis, and the vector is how far the finger moved over it since the last
// frame, in the root's x and z, not a deflection: held still, it is (0, 0) whatever the stick's lean. The stick
// leans towards where the finger is from where it went down (times `sensitivity`), by at most `maxAngle` degrees;
// past that, the point it leans from trails the finger. Released, the vector is (0, 0) and the stick springs back to
// its rest pose over `timeToBack` seconds. Rig: the stick is a child of the root and looks along its local z, which
// stands along the root's up at rest, with its local y along the root's back.
#pragma once

#include <optional>

#include "cockpit/dashboards/base_joystick.h"
#include "engine/input/pointer_handlers.h"

class Camera;

namespace Game::Input {

class SwipeJoystick final : public BaseJoystick, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Fields<SwipeJoystick>& fields);

    Ref<Camera> dashboardCamera;
    Ref<SceneObject> joystick;
    /// Its up axis is the plane's normal, and its position lies in the plane.
    Ref<SceneObject> joystickRoot;
    float maxAngle = 50;  // degrees
    float sensitivity = 1;
    float timeToBack = 1;  // s

    bool IsPressed() const { return _fingerId.has_value(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Where the finger's ray meets the plane, in the dashboard's frame.
    std::optional<Vec3> CastFinger() const;
    Vec2 FingerPosition() const;
    void Follow();

    std::optional<int> _fingerId;
    Vec2 _pointerPosition{0};
    float _maxMagnitude = 0;
    Vec3 _startPointOnPlane{0};
    Vec3 _prevPointOnPlane{0};
    Vec3 _localEulerAngles{0};
};

}  // namespace Game::Input
