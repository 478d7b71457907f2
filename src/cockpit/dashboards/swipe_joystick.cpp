/*
 * Casts one finger onto a plane and derives both the stick's tilt and `_currentInput` from the
 * points it hits. `OnPointerDown` claims the finger and records the first point, `OnFrame` runs
 * `Follow` while it is held, and `OnPointerUp` lets go. Two reference points are kept apart:
 * `_startPointOnPlane` for the tilt and `_prevPointOnPlane` for the motion. `OnStart` has to come
 * first, as it sets the tilt limit and the rest pose.
 */
#include "cockpit/dashboards/swipe_joystick.h"

#include "cockpit/dashboards/dashboard_frame.h"
#include "engine/content/fields.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/render/components/camera.h"

namespace Game::Input {

void SwipeJoystick::Describe(Fields<SwipeJoystick>& fields) {
    fields.Inherit<BaseJoystick>();
    fields.Required("dashboardCamera", &SwipeJoystick::dashboardCamera);
    fields.Required("joystick", &SwipeJoystick::joystick);
    fields.Required("joystickRoot", &SwipeJoystick::joystickRoot);
    fields.Optional("maxAngle", &SwipeJoystick::maxAngle);
    fields.Optional("sensitivity", &SwipeJoystick::sensitivity);
    fields.Optional("timeToBack", &SwipeJoystick::timeToBack);
}

void SwipeJoystick::OnStart() {
    if (SceneObject* stick = joystick.Get()) _localEulerAngles = ToEuler(stick->LocalRotation());
    // The lean is an offset across an up vector of length 1, so an angle becomes its tangent: 45
    // degrees gives 1, 50 about 1.19. The clamp at 89 keeps the tangent finite.
    _maxMagnitude = std::tan(Clamp(maxAngle, 0.0f, 89.0f) * DegreesToRadians);
}

Vec2 SwipeJoystick::FingerPosition() const {
    if (_fingerId) {
        if (const Touch* touch = GetWorld().System<InputSystem>().FindTouch(*_fingerId)) return touch->position;
    }
    // `_pointerPosition` changes only on a press, so a finger the input system does not list reads
    // as held still.
    return _pointerPosition;
}

std::optional<Vec3> SwipeJoystick::CastFinger() const {
    const Camera* camera = dashboardCamera.Get();
    const SceneObject* root = joystickRoot.Get();
    if (!camera || !root) return std::nullopt;
    const SceneObject* frame = DashboardFrame(*root, camera);
    const Pose plane = PoseIn(*root, frame);
    return CastToPlane(*camera, frame, FingerPosition(), plane.position, plane.rotation * Axes::Up);
}

void SwipeJoystick::OnPointerDown(PointerEvent& event) {
    KillSpringBack();
    const std::optional<int> before = _fingerId;
    // `CastFinger` finds the finger through `_fingerId`, so the id is set before the cast and put
    // back if the ray misses. A second finger that hits takes the stick over, and the first one's
    // release is then ignored.
    _fingerId = event.touchId;
    _pointerPosition = event.position;
    const std::optional<Vec3> hit = CastFinger();
    if (!hit) {
        _fingerId = before;
        return;
    }
    _startPointOnPlane = _prevPointOnPlane = *hit;
    _currentInput = Vec2(0);
}

void SwipeJoystick::OnFrame() {
    if (IsPressed() && AvailableInput()) Follow();
}

void SwipeJoystick::Follow() {
    const std::optional<Vec3> hit = CastFinger();
    if (!hit) return;
    const SceneObject* root = joystickRoot.Get();
    const Pose plane = PoseIn(*root, DashboardFrame(*root, dashboardCamera.Get()));
    const Vec3 drag = (*hit - _startPointOnPlane) * sensitivity;
    const float length = glm::length(drag);
    const Vec3 lean = length > _maxMagnitude ? drag * (_maxMagnitude / length) : drag;
    // With a limit of 1 and `sensitivity` 1, a drag of 3 leans by 1 and moves the start point by
    // 2. The next frame measures 1 for the same finger, so turning back moves the stick at once.
    _startPointOnPlane += drag - lean;
    const Quat toRoot = glm::inverse(plane.rotation);

    // The stick looks at a point one unit up the root's axis, moved by the lean.
    if (SceneObject* stick = joystick.Get()) {
        const Vec3 aim = Axes::Up + toRoot * lean;
        stick->SetLocalRotation(LookRotation(aim, -Axes::Forward));
    }
    // The motion is neither scaled by `sensitivity` nor clamped, so input continues while the lean
    // is at its limit.
    const Vec3 moved = toRoot * (*hit - _prevPointOnPlane);
    _currentInput = Vec2(moved.x, moved.z);
    _prevPointOnPlane = *hit;
}

void SwipeJoystick::OnPointerUp(PointerEvent& event) {
    if (_fingerId != event.touchId) return;
    _fingerId.reset();
    _currentInput = Vec2(0);
    SpringBack(joystick, FromEuler(_localEulerAngles), timeToBack);
}

}  // namespace Game::Input
