#include "cockpit/dashboards/dashboard_steering.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/render/components/camera.h"
#include "engine/tween/tween_system.h"
#include "foundation/shell/game_settings.h"

namespace Game::Input {
namespace {

const SceneObject& TopOf(const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

/// An object's pose in an ancestor's frame (the world's for none), from its local poses alone.
Pose PoseIn(const SceneObject& object, const SceneObject* frame) {
    Pose pose;
    for (const SceneObject* at = &object; at && at != frame; at = at->Parent()) {
        pose.position = at->LocalRotation() * (at->LocalScale() * pose.position) + at->LocalPosition();
        pose.rotation = at->LocalRotation() * pose.rotation;
    }
    return pose;
}

}  // namespace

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

void DashboardSteering::OnStart() {
    const float m = MaxAngle();
    _angleBoarder = MinMaxFloat(m, 360 - m);
}

SceneObject& DashboardSteering::Root() const {
    SceneObject* root = steeringRoot.Get();
    return root ? *root : Host();
}

const SceneObject* DashboardSteering::Frame() const {
    const SceneObject& top = TopOf(Root());
    const Camera* camera = steeringDashboardCamera.Get();
    return camera && &TopOf(camera->Host()) == &top ? &top : nullptr;
}

void DashboardSteering::SetNewCamera(Camera& camera) {
    steeringDashboardCamera = &camera;
}

Vec2 DashboardSteering::PrimaryPointer() const {
    const InputSystem& input = GetWorld().System<InputSystem>();
    return input.TouchCount() > 0 ? input.GetTouch(0).position : _pointerPosition;
}

void DashboardSteering::RefreshInputPlane() {
    const Pose root = PoseIn(Root(), Frame());
    _planePoint = root.position;
    _planeNormal = root.rotation * Axes::Forward;
    _planeUp = root.rotation * Axes::Up;
}

std::optional<Vec3> DashboardSteering::CastToPlane(Vec2 screenPoint) const {
    const Camera* camera = steeringDashboardCamera.Get();
    if (!camera) return std::nullopt;
    CameraView view = camera->View();
    view.pose = PoseIn(camera->Host(), Frame());
    const Ray ray = view.ScreenPointToRay(screenPoint, camera->TargetSize());
    const float along = glm::dot(_planeNormal, ray.direction);
    if (std::abs(along) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(_planePoint - ray.origin, _planeNormal) / along;
    if (distance < 0) return std::nullopt;
    return ray.PointAt(distance);
}

Vec3 DashboardSteering::PlanarOffset(const Vec3& point) const {
    const Vec3 offset = point - _planePoint;
    const Vec3 forward = _planeNormal;
    const float square = glm::dot(forward, forward);
    if (square < std::numeric_limits<float>::epsilon()) return offset;
    return offset - forward * (glm::dot(offset, forward) / square);
}

float DashboardSteering::FingerAngle(const Vec3& point) const {
    const Vec3 offset = PlanarOffset(point);
    const Vec3 up = _planeUp;
    const float lengths = glm::length(up) * glm::length(offset);
    if (lengths < 1e-15f) return 0;
    const float angle = std::acos(Clamp(glm::dot(up, offset) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
    return glm::dot(glm::cross(up, offset), _planeNormal) >= 0 ? angle : -angle;
}

void DashboardSteering::OnPointerDown(PointerEvent& event) {
    if (!AvailableInput()) return;
    // Touch 0 may be another finger, which the wheel then follows; a press that no touch made follows its own
    // point.
    const InputSystem& input = GetWorld().System<InputSystem>();
    _pointerPosition = event.position;
    _fingerID = input.TouchCount() > 0 ? std::optional<int>(input.GetTouch(0).id) : std::nullopt;
    OnPressToSteering.Raise(true);
    _isPressed.Set(true);
    _backSteeringTween.Kill();
    _currentSteeringState = SteeringState::Rotated;
    _initRotation = steeringWheel->LocalRotation();
    RefreshInputPlane();
    if (std::optional<Vec3> hit = CastToPlane(PrimaryPointer())) _initAngle = FingerAngle(*hit);
}

void DashboardSteering::OnFrame() {
    if (_currentSteeringState == SteeringState::Rotated) Follow();
}

void DashboardSteering::Follow() {
    Vec2 point = PrimaryPointer();
    if (_fingerID) {
        if (const Touch* touch = GetWorld().System<InputSystem>().FindTouch(*_fingerID)) point = touch->position;
    }
    RefreshInputPlane();
    const std::optional<Vec3> hit = CastToPlane(point);
    if (!hit) return;
    _hitPoint = *hit;
    const float angle = FingerAngle(_hitPoint);
    const Quat target = _initRotation * AngleAxis(angle - _initAngle, Axes::Forward);
    _initAngle = angle;
    const float reach = glm::length(PlanarOffset(_hitPoint)) / steeringColliderRadius;
    const float share = Core::GameSettings::Instance().CurrentSteeringData().AngleFactor(reach);
    Quat rotation = Slerp(_initRotation, target, Clamp01(share));

    const float z = ToEuler(rotation).z;
    if (_angleBoarder.ContainsValue(z)) {
        // At or past a stop: held there, so that the far side cannot lead to the other stop.
        const float m = MaxAngle();
        if (_currentRotateDir == RotateDirection::Right) rotation = AngleAxis(m, Axes::Forward);
        if (_currentRotateDir == RotateDirection::Left) rotation = AngleAxis(360 - m, Axes::Forward);
    } else if (z < _angleBoarder.min) {
        _currentRotateDir = RotateDirection::Right;
    } else if (z > _angleBoarder.max) {
        _currentRotateDir = RotateDirection::Left;
    }
    steeringWheel->SetLocalRotation(rotation);
    _initRotation = rotation;
}

Vec2 DashboardSteering::GetSteeringInput() const {
    // The turn against the wheel's column: the dashboard copies the vehicle's roll, which must not steer.
    const float m = MaxAngle();
    const float z = ToEuler(steeringWheel->LocalRotation()).z;
    float x = 0;
    if (_currentRotateDir != RotateDirection::Center)
        x = z <= 180 ? std::min(z / m, 1.0f) : -std::min((360 - z) / m, 1.0f);
    return {x, _currentSteeringState == SteeringState::Rotated ? 1.0f : 0.0f};
}

TweenBuilder DashboardSteering::SpringBack() {
    Ref<SceneObject> wheel = steeringWheel;
    TweenBuilder tween = Tween(
        this, [wheel] { return wheel->LocalRotation(); }, [wheel](const Quat& at) { wheel->SetLocalRotation(at); },
        NoRotation, timeToBackSteering);
    tween.SetTarget(wheel.Get());
    return tween;
}

void DashboardSteering::OnPointerUp(PointerEvent&) {
    _fingerID.reset();
    if (!AvailableInput()) return;
    OnPressToSteering.Raise(false);
    _isPressed.Set(false);
    _currentSteeringState = SteeringState::ReturnToStart;
    _backSteeringTween = SpringBack().SetId(std::string(BackSteeringTweenId)).OnComplete([this] {
        _currentSteeringState = SteeringState::Stopped;
        _currentRotateDir = RotateDirection::Center;
    });
}

void DashboardSteering::ChangeAvailableInput(bool value) {
    BaseDashboardItem::ChangeAvailableInput(value);
    if (value && !IsDisabled()) return;
    _currentSteeringState = SteeringState::Stopped;
    SpringBack().OnComplete([this] { _currentRotateDir = RotateDirection::Center; });
}

void DashboardSteering::OnDestroy() {
    if (SceneObject* wheel = steeringWheel.Get()) GetWorld().System<TweenSystem>().Kill(*wheel);
}

}  // namespace Game::Input
