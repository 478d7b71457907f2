/*
 * A press lists the finger and calls Grip, which notes the wheel's angle and the finger's angle.
 * While the state is Rotated, each frame Follow adds the change in the finger's angle to
 * `_gripAngle` and sets the wheel from it. GetSteeringInput reads the steering back from the
 * wheel's rotation, so it holds for a spring-back as well as for a finger. The last release, or
 * losing availability, leaves Rotated and starts the spring-back tween.
 */
#include "cockpit/dashboards/dashboard_steering.h"

#include <algorithm>
#include <limits>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_frame.h"
#include "engine/content/fields.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/render/components/camera.h"
#include "engine/tween/tween_system.h"
#include "foundation/shell/game_settings.h"

namespace Game::Input {

void DashboardSteering::Describe(Fields<DashboardSteering>& fields) {
    fields.Inherit<BaseDashboardItem>();
    fields.Optional("steeringDashboardCamera", &DashboardSteering::steeringDashboardCamera);
    fields.Optional("steeringColliderRadius", &DashboardSteering::steeringColliderRadius);
    fields.Optional("steeringRoot", &DashboardSteering::steeringRoot);
    fields.Required("steeringWheel", &DashboardSteering::steeringWheel);
    fields.Optional("timeToBackSteering", &DashboardSteering::timeToBackSteering);
}

float DashboardSteering::MaxAngle() {
    return Core::GameSettings::Instance().CurrentSteeringData().maxRotateAngle;
}

SceneObject& DashboardSteering::Root() const {
    SceneObject* root = steeringRoot.Get();
    return root ? *root : Host();
}

const SceneObject* DashboardSteering::Frame() const {
    return DashboardFrame(Root(), steeringDashboardCamera.Get());
}

void DashboardSteering::SetNewCamera(Camera& camera) {
    steeringDashboardCamera = &camera;
}

Vec2 DashboardSteering::FingerPosition() const {
    if (_fingerID) {
        // Read live from the input system, since the wheel handles no drag events;
        // `_pointerPosition` stays where the press was.
        if (const Touch* touch = GetWorld().System<InputSystem>().FindTouch(*_fingerID)) return touch->position;
    }
    return _pointerPosition;
}

void DashboardSteering::RefreshInputPlane() {
    // Taken in the same frame as the camera's ray in CastToPlane; mixing frames would put the hit
    // point in the wrong place.
    const Pose root = PoseIn(Root(), Frame());
    _planePoint = root.position;
    _planeNormal = root.rotation * Axes::Forward;
    _planeUp = root.rotation * Axes::Up;
}

std::optional<Vec3> DashboardSteering::CastToPlane(Vec2 screenPoint) const {
    const Camera* camera = steeringDashboardCamera.Get();
    if (!camera) return std::nullopt;
    return Game::Input::CastToPlane(*camera, Frame(), screenPoint, _planePoint, _planeNormal);
}

Vec3 DashboardSteering::PlanarOffset(const Vec3& point) const {
    const Vec3 offset = point - _planePoint;
    const Vec3 forward = _planeNormal;
    const float square = glm::dot(forward, forward);
    if (square < std::numeric_limits<float>::epsilon()) return offset;
    // Takes out the part along the normal: offset (3, 4, 2) with normal (0, 0, 1) leaves (3, 4,
    // 0). Dividing by the square keeps this right for a normal that is not of unit length.
    return offset - forward * (glm::dot(offset, forward) / square);
}

float DashboardSteering::FingerAngle(const Vec3& point) const {
    const Vec3 offset = PlanarOffset(point);
    const Vec3 up = _planeUp;
    const float lengths = glm::length(up) * glm::length(offset);
    // A finger exactly at the centre has no direction, and dividing by the zero length would give
    // no usable angle.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN; the clamp prevents that.
    const float angle = std::acos(Clamp(glm::dot(up, offset) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
    // The cross product gives the side: with up (0, 1, 0) and normal (0, 0, 1), an offset of (-1,
    // 0, 0) gives 90 and (1, 0, 0) gives -90.
    return glm::dot(glm::cross(up, offset), _planeNormal) >= 0 ? angle : -angle;
}

void DashboardSteering::OnPointerDown(PointerEvent& event) {
    // A press refused here is not listed, so its later lift is ignored too.
    if (!AvailableInput()) return;
    const bool firstFinger = _fingers.empty();
    std::erase(_fingers, event.touchId);
    _fingers.push_back(event.touchId);
    std::erase(_fingersDownBefore, event.touchId);
    _fingerID = event.touchId;
    _pointerPosition = event.position;
    // Only the first finger announces the press; those that join it just take over the turning.
    if (firstFinger) {
        OnPressToSteering.Raise(true);
        _isPressed.Set(true);
    }
    // Must come before Grip, which reads the wheel's rotation: a wheel caught on its way back is
    // then held from where it is.
    KillSpringBacks();
    _currentSteeringState = SteeringState::Rotated;
    Grip();
}

void DashboardSteering::Grip() {
    // Read from the wheel and not from the old grip, so a finger taking over does not inherit what
    // the last one had turned past a stop.
    const float z = ToEuler(steeringWheel->LocalRotation()).z;
    // Angles above 180 count as turns the other way: 350 becomes -10.
    _gripAngle = z <= 180 ? z : z - 360;
    RefreshInputPlane();
    if (std::optional<Vec3> hit = CastToPlane(FingerPosition())) _initAngle = FingerAngle(*hit);
}

void DashboardSteering::OnEnable() {
    // The fingers on the screen as the wheel appears: it takes up those it comes under.
    _fingersDownBefore.clear();
    const InputSystem& input = GetWorld().System<InputSystem>();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (touch.IsDown() && !touch.taken) _fingersDownBefore.push_back(touch.id);
    }
}

void DashboardSteering::OnFrame() {
    if (!_fingersDownBefore.empty()) TakeUpFingersAlreadyDown();
    if (_currentSteeringState == SteeringState::Rotated) Follow();
}

void DashboardSteering::TakeUpFingersAlreadyDown() {
    InputSystem& input = GetWorld().System<InputSystem>();
    // Lifted fingers go first; the loop below relies on it when it uses the result of FindTouch
    // without a test.
    std::erase_if(_fingersDownBefore, [&input](int id) {
        const Touch* touch = input.FindTouch(id);
        return !touch || !touch->IsDown();
    });
    // The list is kept while the wheel is unavailable, so the fingers still down wait for it.
    if (!AvailableInput()) return;
    // Loops over a copy, because the body erases from the list, as OnPointerDown also does.
    for (const int id : std::vector<int>(_fingersDownBefore)) {
        // Only a finger whose press nothing hears any more: a hidden dashboard's wheel, or an object gone.
        const SceneObject* pressed = input.PressedObject(id);
        const DashboardSteering* wheel = pressed ? pressed->Find<DashboardSteering>() : nullptr;
        const bool unheard = !pressed || !pressed->IsActive() || (wheel && !wheel->AvailableInput());
        if (!unheard || !IsUnder(input.FindTouch(id)->position)) continue;
        std::erase(_fingersDownBefore, id);
        input.HandOver(id, Host());
    }
    // The wheel rises under the fingers as its dashboard shows; once it stands, a finger not on it stays elsewhere.
    auto* dashboard = Host().FindInParents<BaseVehicleDashboard>();
    if (!dashboard || dashboard->IsShown().Get()) _fingersDownBefore.clear();
}

bool DashboardSteering::IsUnder(Vec2 screenPoint) {
    const PointerHit hit = GetWorld().System<InputSystem>().Raycast(screenPoint);
    // Climbs from the object hit, so a hit on a child of the wheel's object counts as well.
    for (const SceneObject* object = hit.object.Get(); object; object = object->Parent()) {
        if (object == &Host()) return true;
    }
    return false;
}

void DashboardSteering::Follow() {
    RefreshInputPlane();
    const std::optional<Vec3> hit = CastToPlane(FingerPosition());
    // On a miss the wheel and `_initAngle` stay as they are, and the next hit applies the change
    // since the last one.
    if (!hit) return;
    _hitPoint = *hit;
    const float angle = FingerAngle(_hitPoint);
    // Distance from the centre in collider radii: 0.27 m with a radius of 0.54 m gives 0.5.
    const float reach = glm::length(PlanarOffset(_hitPoint)) / steeringColliderRadius;
    const float share = Core::GameSettings::Instance().CurrentSteeringData().AngleFactor(reach);
    // DeltaAngle takes the short way round: from 179 to -179 it gives 2, not -358, and a share of
    // 0.5 then turns the grip by 1 degree.
    _gripAngle += DeltaAngle(_initAngle, angle) * Clamp01(share);
    _initAngle = angle;

    // The grip keeps what the finger turned past a stop, so that the wheel stays there until the finger is back.
    const float m = MaxAngle();
    _currentRotateDir = _gripAngle >= 0 ? RotateDirection::Right : RotateDirection::Left;
    // Only the wheel is clamped. With a stop at 90, a grip of 120 shows 90; turned back by 20 it
    // is 100 and the wheel still shows 90, and it moves once the grip falls below 90.
    steeringWheel->SetLocalRotation(AngleAxis(Clamp(_gripAngle, -m, m), Axes::Forward));
}

Vec2 DashboardSteering::GetSteeringInput() const {
    // The turn against the wheel's column: the dashboard copies the vehicle's roll, which must not steer.
    const float m = MaxAngle();
    const float z = ToEuler(steeringWheel->LocalRotation()).z;
    float x = 0;
    // With a stop angle of 90, z = 45 gives 0.5 and z = 315 gives -0.5. Center gives 0 without
    // looking at the angle.
    if (_currentRotateDir != RotateDirection::Center)
        x = z <= 180 ? std::min(z / m, 1.0f) : -std::min((360 - z) / m, 1.0f);
    return {x, _currentSteeringState == SteeringState::Rotated ? 1.0f : 0.0f};
}

TweenBuilder DashboardSteering::SpringBack() {
    KillSpringBacks();
    Ref<SceneObject> wheel = steeringWheel;
    TweenBuilder tween = Tween(
        this, [wheel] { return wheel->LocalRotation(); }, [wheel](const Quat& at) { wheel->SetLocalRotation(at); },
        NoRotation, timeToBackSteering);
    // KillSpringBacks kills by the wheel object, so this target is what lets it find the tween.
    tween.SetTarget(wheel.Get());
    return tween;
}

void DashboardSteering::KillSpringBacks() {
    // Every spring-back, not only the last: one left running would centre a held wheel and stop it.
    if (SceneObject* wheel = steeringWheel.Get()) GetWorld().System<TweenSystem>().Kill(*wheel);
}

void DashboardSteering::OnPointerUp(PointerEvent& event) {
    const auto finger = std::find(_fingers.begin(), _fingers.end(), event.touchId);
    // Covers fingers whose press was refused and those already dropped by ReleaseFingers.
    if (finger == _fingers.end()) return;
    _fingers.erase(finger);
    if (!_fingers.empty()) {
        if (_fingerID == event.touchId) {
            _fingerID = _fingers.back();
            // Without a fresh grip the wheel would jump by the angle between the two fingers. When
            // the lifted finger was not the one turning, nothing needs to change.
            if (AvailableInput()) Grip();
        }
        return;
    }
    ReleaseLastFinger();
}

void DashboardSteering::ReleaseFingers() {
    if (_fingers.empty()) return;
    _fingers.clear();
    ReleaseLastFinger();
}

void DashboardSteering::ReleaseLastFinger() {
    _fingerID.reset();
    if (!AvailableInput()) return;
    OnPressToSteering.Raise(false);
    _isPressed.Set(false);
    _currentSteeringState = SteeringState::ReturnToStart;
    // The direction goes to Center only at the end, so until then GetSteeringInput still reads the
    // wheel and x eases to 0 with it instead of dropping at once.
    _backSteeringTween = SpringBack().SetId(std::string(BackSteeringTweenId)).OnComplete([this] {
        _currentSteeringState = SteeringState::Stopped;
        _currentRotateDir = RotateDirection::Center;
    });
}

void DashboardSteering::ChangeAvailableInput(bool value) {
    BaseDashboardItem::ChangeAvailableInput(value);
    // Being made available while disabled is treated as being made unavailable.
    if (value && !IsDisabled()) return;
    // Takes effect at once: y drops to 0 and Follow stops, so the finger does not work against the
    // tween started below.
    _currentSteeringState = SteeringState::Stopped;
    SpringBack().OnComplete([this] { _currentRotateDir = RotateDirection::Center; });
}

void DashboardSteering::OnDestroy() {
    KillSpringBacks();
}

}  // namespace Game::Input
