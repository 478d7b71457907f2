// The steering wheel of the drive dashboard, turned by dragging a finger around it. Every frame while it is held,
// a ray from the dashboard's camera through the finger meets the wheel's plane, and the wheel turns by the change of
// the finger's angle about its centre, by a share that the finger's distance from the centre picks off the game
// settings' curve. It stops at `maxRotateAngle` degrees to either side: a finger that goes on past a stop leaves the
// wheel there, and the wheel leaves the stop only once the finger has come back to it, so it never passes to the
// other stop by the far side. Released, it springs back to the centre over `timeToBackSteering` seconds.
//
// Several fingers may hold it. It follows the one that took hold last, and the others take over as it lifts; it is
// pressed while any of them stays down and springs back only when the last one is gone. A finger that was already
// down when the wheel appeared, and whose press reached nothing that still listens, is taken up if the wheel comes
// under it while its dashboard shows, as though it had gone down there.
//
// Its input is (x, y): x in [-1, 1] is the wheel's angle over the stop angle, positive to the right; y is 1 while
// the wheel is held, which is the accelerator. Rig: the wheel turns about its local z axis, which faces the driver,
// its rest rotation is identity, and the root's forward is the wheel plane's normal, its up the finger angle's zero.
//
// The finger's ray and the wheel plane are worked out in the frame of the dashboard's root object, from local poses
// alone: 1000 m from the origin a world position keeps only about 0.1 mm, and that noise would turn a wheel held
// still by a few hundredths of a degree every frame.
#pragma once

#include <optional>
#include <vector>

#include "cockpit/dashboards/base_dashboard_item.h"
#include "engine/input/pointer_handlers.h"
#include "engine/tween/tween.h"

class Camera;

namespace Game::Input {

class DashboardSteering final : public BaseDashboardItem, public PointerDownHandler, public PointerUpHandler {
public:
    enum class SteeringState { Stopped = 0, Rotated = 1, ReturnToStart = 2 };
    enum class RotateDirection { Center = 0, Right = 1, Left = -1 };
    /// The spring-back's tween, which a press kills.
    static constexpr const char* BackSteeringTweenId = "BackSteering";

    static void Describe(Fields<DashboardSteering>& fields);

    /// Rays are cast from it.
    Ref<Camera> steeringDashboardCamera;
    /// m in the wheel plane: the finger's distance is read off the factor curve in these.
    float steeringColliderRadius = 0.54f;
    /// The wheel's centre and plane; the widget's own object when unset.
    Ref<SceneObject> steeringRoot;
    /// The visible wheel.
    Ref<SceneObject> steeringWheel;
    float timeToBackSteering = 0.3f;  // s

    /// x steers in [-1, 1], y is 1 while held.
    Vec2 GetSteeringInput() const;
    /// True on press, false on release.
    Event<bool> OnPressToSteering;
    ReactiveProperty<bool>& IsPressed() { return _isPressed; }

    /// Made unavailable (or while disabled) the wheel lets go of the throttle and springs back at once.
    void ChangeAvailableInput(bool value) override;
    void SetNewCamera(Camera& camera);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    /// Lets go as though every finger on it had lifted; their real lift later does nothing.
    void ReleaseFingers();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static float MaxAngle();
    SceneObject& Root() const;
    /// The frame the finger is followed in: the dashboard's root, or the world for a camera outside the dashboard.
    const SceneObject* Frame() const;
    /// Where the finger's ray meets the wheel plane, if it does.
    std::optional<Vec3> CastToPlane(Vec2 screenPoint) const;
    Vec3 PlanarOffset(const Vec3& point) const;
    /// Degrees in [-180, 180] from the root's up axis, positive clockwise as the driver sees it.
    float FingerAngle(const Vec3& point) const;
    /// Where the finger that turns the wheel is; the press's point when no touch of its id is listed.
    Vec2 FingerPosition() const;
    void RefreshInputPlane();
    /// The wheel's grip starts afresh from the finger that turns it now, at the wheel's present angle.
    void Grip();
    /// The last finger is gone: the throttle lets go and the wheel springs back.
    void ReleaseLastFinger();
    void Follow();
    void TakeUpFingersAlreadyDown();
    bool IsUnder(Vec2 screenPoint);
    TweenBuilder SpringBack();
    void KillSpringBacks();

    SteeringState _currentSteeringState = SteeringState::Stopped;
    RotateDirection _currentRotateDir = RotateDirection::Center;
    /// The touch that turns the wheel: the last of `_fingers` to have gone down.
    std::optional<int> _fingerID;
    /// Every touch that holds the wheel, in the order they took hold.
    std::vector<int> _fingers;
    /// Touches that were down when the wheel appeared and that it may take up while its dashboard shows.
    std::vector<int> _fingersDownBefore;
    Vec2 _pointerPosition{0};
    // In the frame, as the plane's up axis is.
    Vec3 _planePoint{0};
    Vec3 _planeNormal = Axes::Forward;
    Vec3 _planeUp = Axes::Up;
    /// Degrees where the finger's grip would put the wheel, without its stops: past a stop by what the finger has
    /// turned beyond it.
    float _gripAngle = 0;
    float _initAngle = 0;
    Vec3 _hitPoint{0};
    TweenHandle _backSteeringTween;
    ReactiveProperty<bool> _isPressed{false};
};

}  // namespace Game::Input
