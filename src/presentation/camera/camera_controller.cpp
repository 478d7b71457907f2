/*
 * Moves the level camera by a tweened flight onto the follow pose, a per-frame follow, or a turn
 * toward a target. CalculateCameraOffset turns the placement into `_cameraOffset`, and flight and
 * follow both add it to the follow point plus the lead, so one hands over to the other on the same
 * pose. OnFrame blends placement and lead whether or not the camera follows. SetFollowPoint must
 * come before TryAddPreset, which otherwise refuses; StopFollow and StartLookAt drop the point, so
 * it must be set again before following can resume.
 */
#include "presentation/camera/camera_controller.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/render/components/camera.h"
#include "engine/tween/tween_system.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"

namespace Game::CameraSystem {

namespace {

// Drops the height and scales the rest to length 1, so callers get a heading without speed or
// tilt: (3, 5, 4) gives (0.6, 0, 0.8).
Vec3 Flat(const Vec3& vector) {
    return Normalized(Vec3(vector.x, 0, vector.z));
}

Quat LookFromTo(const Vec3& from, const Vec3& to) {
    return LookRotation(to - from, Axes::Up);
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

// `current` and `target` are left out because they are running state that UpdateDirectionOffset
// rewrites, not settings.
void CameraController::DirectionOffset::Describe(Fields<DirectionOffset>& fields) {
    fields.Optional("targetType", &DirectionOffset::targetType);
    fields.Optional("forwardOffset", &DirectionOffset::forwardOffset);
    fields.Optional("backwardOffset", &DirectionOffset::backwardOffset);
    fields.Optional("sideOffset", &DirectionOffset::sideOffset);
    fields.Optional("increasePower", &DirectionOffset::increasePower);
    fields.Optional("decreasePower", &DirectionOffset::decreasePower);
    fields.Optional("smoothPower", &DirectionOffset::smoothPower);
}

// Stretches the unit direction by the side and along offsets and measures the result, so the lead
// changes smoothly between them as the vehicle turns. The size of the factors drops out. With
// `forwardOffset` 3 and `sideOffset` 1, factors 4 and 3 give the unit (0.6, 0.8), then (0.6, 2.4),
// a lead of about 2.47 m.
float CameraController::DirectionOffset::GetOffset(float forwardFactor, float sideFactor) const {
    const Vec3 unit = Normalized(Vec3(sideFactor, 0, forwardFactor));
    const float along = forwardFactor >= 0 ? forwardOffset : backwardOffset;
    return glm::length(Vec3(unit.x * sideOffset, 0, unit.z * along));
}

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mainCamera", &CameraController::mainCamera);
    fields.Optional("startCameraPreset", &CameraController::startCameraPreset);
    fields.Optional("smoothSpeedY", &CameraController::smoothSpeedY);
    fields.Optional("smoothSpeedXZMaxDistance", &CameraController::smoothSpeedXZMaxDistance);
    fields.Optional("smoothSpeedXZCurve", &CameraController::smoothSpeedXZCurve);
    fields.Optional("smoothLookAtDistance", &CameraController::smoothLookAtDistance);
    fields.Optional("smoothLookAtCurve", &CameraController::smoothLookAtCurve);
    fields.Optional("currentCameraInfoValue", &CameraController::currentCameraInfoValue);
    fields.Optional("debugMode", &CameraController::debugMode);
    fields.Optional("startTransition", &CameraController::startTransition);
    fields.Optional("stageTransition", &CameraController::stageTransition);
    fields.Optional("updateOffsetEase", &CameraController::updateOffsetEase);
    fields.Optional("useDirectionOffset", &CameraController::useDirectionOffset);
    fields.Optional("directionOffset", &CameraController::directionOffset);
}

void CameraController::OnCreate() {
    SceneSingleton::OnCreate();
    // The private switch is the one read at run time; the public field keeps the configured value,
    // to which SetFollowPoint and StopFollow return it.
    _useDirectionOffset = useDirectionOffset;
    CalculateCameraOffset();
}

void CameraController::OnDestroy() {
    // The tween callbacks capture `this`, so they must end before the controller does.
    _startLookAtTweener.Kill();
    GetWorld().System<TweenSystem>().Kill(*this);
    SceneSingleton::OnDestroy();
}

SceneObject* CameraController::CameraObject() const {
    return mainCamera ? &mainCamera->Host() : nullptr;
}

// ---- placement

void CameraController::CalculateCameraOffset() {
    // Until a root is set the world axes stand in, so the offset is usable from OnCreate on. The
    // result is cached: a new root or an edited placement shows only after the next call.
    const SceneObject* root = _rootPoint.Get();
    const Vec3 up = root ? root->Up() : Axes::Up;
    const Vec3 forward = root ? root->Forward() : Axes::Forward;
    const CameraInfo& info = currentCameraInfoValue;
    // The default placement gives (0, 20, -20) on world axes, about 28.3 m from the point, and the
    // turn keeps that distance. The turn is about the world's up axis even when the root is
    // tilted.
    _cameraOffset = AngleAxis(info.rotateAngle, Axes::Up) * (up * info.height - forward * info.radius);
}

void CameraController::UpdateOffset(const CameraInfo& info, float time) {
    // `currentCameraInfoValue` holds the blended values of the moment, so a blend that interrupts
    // another goes on from there without a jump.
    _offsetFrom = currentCameraInfoValue;
    _offsetTo = info;
    _offsetStarted = GetWorld().Time().time;
    _offsetSeconds = time;
    // A blend runs only with a positive length, which keeps the division in UpdateOffsetBlend away
    // from zero. Zero or a negative time also ends a blend under way.
    _offsetBlending = time > 0;
    if (!_offsetBlending) ApplyOffsetBlend(1);
}

void CameraController::ApplyOffsetBlend(float factor) {
    // Clamping cuts off an ease that overshoots, so the placement stays between its two ends.
    const float v = Clamp01(factor);
    CameraInfo& current = currentCameraInfoValue;
    current.additionalOffset = Lerp(_offsetFrom.additionalOffset, _offsetTo.additionalOffset, v);
    // Angles blend as plain numbers, not by the shorter way round: 350 to 10 passes through 180.
    current.rotateAngle = Lerp(_offsetFrom.rotateAngle, _offsetTo.rotateAngle, v);
    current.height = Lerp(_offsetFrom.height, _offsetTo.height, v);
    current.radius = Lerp(_offsetFrom.radius, _offsetTo.radius, v);
    CalculateCameraOffset();
}

void CameraController::UpdateOffsetBlend() {
    if (!_offsetBlending) return;
    // The times are subtracted as doubles and narrowed afterwards, so the share stays exact late
    // in a long session. A 2 s blend begun at 10 s is at 0.5 when the clock reads 11.
    const float t = Clamp01(static_cast<float>((GetWorld().Time().time - _offsetStarted) / _offsetSeconds));
    ApplyOffsetBlend(Evaluate(updateOffsetEase, t));
    // Cleared after applying, so the frame that reaches 1 still lands the placement on its target.
    _offsetBlending = t < 1;
}

void CameraController::ApplyPreset(CameraPresetType type, float time) {
    ApplyPreset(type, currentCameraInfoValue.rotateAngle, currentCameraInfoValue.additionalOffset.x, time);
}

void CameraController::ApplyPreset(CameraPresetType type, float rotateAngle, float horizontalOffset, float time) {
    if (const CameraPreset* preset = CameraPresetStorage::Instance().GetAsset(type))
        UpdateOffset(preset->ToCameraInfo(rotateAngle, horizontalOffset), time);
}

// ---- start presets and the flight

void CameraController::SetStartCameraPreset() {
    // The preset stays pending until TryAddPreset uses it up, while its transition is copied at
    // once and serves later start flights too. With no preset the previous transition remains.
    _currentStartCameraPreset = startCameraPreset;
    if (startCameraPreset) startTransition = startCameraPreset->transitionInfo;
}

void CameraController::SetUnlockVehiclePreset(StartCameraPreset* preset) {
    _currentStartCameraPreset = preset;
    if (preset) startTransition = preset->transitionInfo;
}

void CameraController::SetFollowPoint(SceneObject* point) {
    _followPoint = point;
    _useDirectionOffset = useDirectionOffset;
    // The vehicle's parts are looked up among the parents of the point, so it must already be
    // attached to the vehicle; a part not found leaves the lead at zero.
    _followBody = point ? point->FindInParents<Body>() : nullptr;
    _driverVehicleController = point ? point->FindInParents<Game::Vehicle::DriverVehicleController>() : nullptr;
    _vehicleController = point ? point->FindInParents<Draxel::VehiclePhysics::VehicleController>() : nullptr;
    _driveVehicleDashboard = nullptr;
    // The dashboard belongs to the former vehicle, so DirectionFactor has to search again.
    _isDashboardCached = false;
    // Puts the look point straight on the new vehicle; otherwise the follow step would sweep the
    // view over from the old one.
    if (point) _lookAt = point->Position() + directionOffset.current;
}

bool CameraController::TryAddPreset(const CameraInfo& info) {
    StartCameraPreset* pending = _currentStartCameraPreset.Get();
    SceneObject* camera = CameraObject();
    if (!pending || !camera || !_followPoint) return false;
    const CameraInfo& extra = pending->preset;
    // The preset adds to the step's placement rather than replacing it: a height of 20 with a
    // preset left at its default 20 opens at 40 m. The sum stays in `currentCameraInfoValue`, so
    // the caller sets the step's own placement again if the flight is to end there.
    currentCameraInfoValue.additionalOffset = info.additionalOffset + extra.additionalOffset;
    currentCameraInfoValue.rotateAngle = info.rotateAngle + extra.rotateAngle;
    currentCameraInfoValue.height = info.height + extra.height;
    currentCameraInfoValue.radius = info.radius + extra.radius;
    CalculateCameraOffset();
    const Vec3 follow = _followPoint->Position();
    const Vec3 place = follow + _cameraOffset;
    const Quat rotation = LookFromTo(place, follow);
    // The lead shifts the position after the rotation is found, so the view direction stays the
    // same and the picture slides along with the lead.
    camera->SetPosition(place + rotation * currentCameraInfoValue.additionalOffset + directionOffset.current);
    camera->SetRotation(rotation);
    // One use per preset: a second call returns false until another is set.
    _currentStartCameraPreset = nullptr;
    return true;
}

float CameraController::MoveCameraToFollowPoint(TransitionType type, Callback callback) {
    SceneObject* camera = CameraObject();
    const TransitionInfo& transition = type == TransitionType::Start ? startTransition : stageTransition;
    // With the default 1.3 s duration, -1 calls back at 1.3 s, while 0.8 calls back with half a
    // second of flight still to go.
    const float callbackTime = transition.finishCallbackIn >= 0 ? transition.finishCallbackIn : transition.duration;
    _currentMoveToFollowTweener.Kill();
    _moveCallbackTweener.Kill();
    // Without a camera there is nothing to fly, but the callback still comes after the same time,
    // so a caller waiting on it goes on.
    if (!camera) {
        _moveCallbackTweener =
            Tween(this, 0.0f, 1.0f, callbackTime, [](const float&) {}).OnComplete([callback] { callback(); });
        return callbackTime;
    }
    const Vec3 start = camera->Position();
    const Quat startRotation = camera->Rotation();
    const bool slide = type == TransitionType::Start;
    // Copied, because setting another start preset may replace the transition while this flight
    // runs.
    const Curve inner = transition.rotationInnerCurve;
    _currentMoveToFollowTweener =
        Tween(this, 0.0f, 1.0f, transition.duration, [this, start, startRotation, slide, inner](const float& value) {
            SceneObject* moved = CameraObject();
            // A fail clears the follow point and a restart destroys it: the flight waits for a new one.
            if (!moved || !_followPoint) return;
            const float c = Clamp01(value);
            const Vec3 look = _followPoint->Position() + directionOffset.current;
            _lookAt = look;
            // Worked out anew at each update, since the vehicle and the placement may move during
            // the flight.
            const Vec3 end = look + _cameraOffset;
            // A start flight aims from the point it has reached on the way, keeping the vehicle in
            // view; the others turn straight toward the final view.
            const Vec3 from = slide ? start + (end - start) * c : end;
            const Quat rotation = Slerp(startRotation, LookFromTo(from, look), inner.Evaluate(value));
            // At 0 this is the start position exactly, at 1 the pose FollowStep keeps,
            // `additionalOffset` included.
            moved->SetPosition(start + (end + rotation * currentCameraInfoValue.additionalOffset - start) * c);
            moved->SetRotation(rotation);
            // Makes the first follow step after landing hold the camera on its placement instead
            // of letting it lag at once.
            _currentSmoothFactor = 1;
        }).SetEase(transition.curve);
    _moveCallbackTweener =
        Tween(this, 0.0f, 1.0f, callbackTime, [](const float&) {}).SetEase(transition.curve).OnComplete([callback] {
            callback();
        });
    return callbackTime;
}

// ---- following

void CameraController::StartFollow() {
    _followCameraDisposable = EveryFrame([this] { FollowStep(GetWorld().Time().deltaTime); });
}

void CameraController::StopFollow() {
    _followCameraDisposable.Cancel();
    // With the vehicle references gone, OnFrame takes the lead's target to zero and the lead
    // shrinks away gradually.
    _useDirectionOffset = useDirectionOffset;
    _followPoint = nullptr;
    _followBody = nullptr;
    _driverVehicleController = nullptr;
    _vehicleController = nullptr;
    _driveVehicleDashboard = nullptr;
    _isDashboardCached = false;
}

void CameraController::FollowStep(float dt) {
    SceneObject* camera = CameraObject();
    if (camera && _followPoint && !IsFlying()) {
        const Vec3 target = _followPoint->Position() + directionOffset.current;
        const Vec3 additional = currentCameraInfoValue.additionalOffset;
        // The offset in camera axes is taken off before smoothing and put back with the new
        // rotation below; smoothing with it in would mix the turn into the distance.
        const Vec3 position = camera->Position() - camera->Rotation() * additional;
        const Vec3 desired = target + _cameraOffset;
        const float kXZ =
            smoothSpeedXZCurve.Evaluate(Clamp01(HorizontalDistance(desired, position) / smoothSpeedXZMaxDistance));
        float& s = _currentSmoothFactor;
        // Decays from 1 after a flight, by a factor of 0.96 at a 0.02 s frame. Added to each rate,
        // it holds the camera tight first and then lets the normal lag in.
        s += (0 - s) * Clamp01(2 * dt);
        // At 3 m off or more the default curve reads 8, so a 0.02 s frame closes 0.16 of the gap
        // once `s` has faded. The clamp stops a long frame from overshooting.
        const float xz = Clamp01(kXZ * dt + s);
        const float y = Clamp01(smoothSpeedY * dt + s);
        const Vec3 moved(position.x + (desired.x - position.x) * xz, position.y + (desired.y - position.y) * y,
                         position.z + (desired.z - position.z) * xz);
        const float kLook =
            smoothLookAtCurve.Evaluate(Clamp01(HorizontalDistance(target, _lookAt) / smoothLookAtDistance));
        _lookAt += (target - _lookAt) * Clamp01(kLook * dt + s);
        // The rotation comes from the smoothed position and look point, and must be known before
        // the offset in its axes can be added.
        const Quat rotation = LookFromTo(moved, _lookAt);
        camera->SetRotation(rotation);
        camera->SetPosition(moved + rotation * additional);
    }
    // Lets edits of the placement fields show from the next step on, without a call to
    // UpdateOffset.
    if (debugMode) CalculateCameraOffset();
}

// ---- the lead

void CameraController::OnFrame() {
    UpdateOffsetBlend();
    UpdateDirectionOffset(GetWorld().Time().deltaTime);
}

void CameraController::UpdateDirectionOffset(float dt) {
    DirectionOffset& lead = directionOffset;
    SceneObject* camera = CameraObject();
    if (_useDirectionOffset && _vehicleController && _followBody && _driverVehicleController && camera) {
        const Vec3 direction = DirectionVector();
        const Vec3 right = camera->Right();
        // The cross product gives the view's forward direction laid level, however steeply the
        // camera looks down.
        const float forwardFactor = glm::dot(direction, glm::cross(right, Axes::Up));
        const float sideFactor = glm::dot(direction, right);
        const float length = lead.GetOffset(forwardFactor, sideFactor);
        const Vec3 raw = Flat(direction) * length;
        lead.target += (raw - lead.target) * Clamp01(dt * lead.smoothPower);
    } else {
        // Only the target drops at once; `current` still shrinks at `decreasePower`, so the look
        // point does not jump.
        lead.target = Vec3(0);
    }
    // Squared lengths are enough to tell which is longer. By default the lead builds up at 0.5 and
    // falls away at 1.5 per second.
    const bool growing = glm::dot(lead.current, lead.current) < glm::dot(lead.target, lead.target);
    lead.current += (lead.target - lead.current) * Clamp01(dt * (growing ? lead.increasePower : lead.decreasePower));
}

Vec3 CameraController::DirectionVector() {
    Vec3 direction{0};
    switch (directionOffset.targetType) {
        case DirectionTargetType::WheelForward: {
            Draxel::VehiclePhysics::WheelController* wheel =
                _vehicleController->axles.empty() ? nullptr
                                                  : _vehicleController->axles.front().leftWheel.GetWheelController();
            if (!wheel) return Vec3(0);
            // Built from the wheel's right axis, which steering turns but rolling does not.
            direction = glm::cross(Flat(wheel->Host().Right()), Axes::Up);
            break;
        }
        case DirectionTargetType::BodyForward: direction = _driverVehicleController->Host().Forward(); break;
        // Velocity already points backward in reverse, so it needs no factor.
        default: return Flat(_followBody->Velocity());
    }
    // UpdateDirectionOffset normalizes this again, so a nonzero factor counts by its sign alone:
    // level 3 leads no further than level 1, and a negative one turns the lead round.
    return Flat(direction) * DirectionFactor();
}

float CameraController::DirectionFactor() {
    if (!_isDashboardCached) {
        auto* skin = _followPoint ? _followPoint->FindInParents<Game::Vehicle::VehicleVariant>(true) : nullptr;
        auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
        auto* current = dashboards ? dashboards->CurrentDashboard().Get().Get() : nullptr;
        _driveVehicleDashboard = dynamic_cast<Game::Input::DriveVehicleDashboard*>(current);
        // Only a dashboard that was found is cached, so the search repeats on each call until one
        // exists; it is then kept until the follow point is set or dropped.
        _isDashboardCached = _driveVehicleDashboard.Get() != nullptr;
    }
    if (auto* dashboard = _driveVehicleDashboard.Get()) return static_cast<float>(dashboard->LevelValue());
    // Without a dashboard the input decides, and zero counts as forward.
    return _driverVehicleController->Input().y >= 0 ? 1.0f : -1.0f;
}

// ---- look-at mode and the unlock start

void CameraController::StartLookAt(SceneObject* target, float startDuration, float maxRotationSpeed,
                                   float maxAllowedAngle, const Curve& startCurve) {
    SceneObject* camera = CameraObject();
    if (!camera || !target) return;
    // Following also writes the rotation each frame and would undo the turn.
    StopFollow();
    _startLookAtTweener.Kill();
    _lookAtCameraDisposable.Cancel();
    Ref<SceneObject> looked = target;
    const Quat from = camera->Rotation();
    _startLookAtTweener =
        Tween(this, 0.0f, 1.0f, startDuration,
              [this, looked, from](const float& value) {
                  SceneObject* turned = CameraObject();
                  if (turned && looked)
                      turned->SetRotation(
                          SlerpUnclamped(from, LookFromTo(turned->Position(), looked->Position()), value));
              })
            .SetEase(startCurve)
            .OnComplete([this, looked, maxRotationSpeed, maxAllowedAngle] {
                _lookAtCameraDisposable = EveryFrame([this, looked, maxRotationSpeed, maxAllowedAngle] {
                    SceneObject* turned = CameraObject();
                    if (!turned || !looked) return;
                    const Quat rotation = turned->Rotation();
                    const Quat toward = LookFromTo(turned->Position(), looked->Position());
                    // The speed falls with the remaining angle, for a soft arrival: with 90
                    // degrees per second and an allowed angle of 30, being 10 off turns at 30. An
                    // allowed angle of zero would divide by zero, so it stops the turning instead.
                    const float speed = maxAllowedAngle == 0
                                            ? 0
                                            : maxRotationSpeed * Clamp01(Angle(rotation, toward) / maxAllowedAngle);
                    turned->SetRotation(RotateTowards(rotation, toward, speed * GetWorld().Time().deltaTime));
                });
            });
}

void CameraController::StopLookAt() {
    _lookAtCameraDisposable.Cancel();
    // The tween has to go too, since its completion starts the per-frame turn.
    _startLookAtTweener.Kill();
}

void CameraController::PrepareCameraForCongratulation(float fixUseDirectionDelay) {
    _useDirectionOffset = false;
    directionOffset.current = Vec3(0);
    _currentSmoothFactor = 1;
    // The lead has just been zeroed, so the look point is the follow point itself.
    if (_followPoint) _lookAt = _followPoint->Position() + directionOffset.current;
    if (SceneObject* camera = CameraObject()) {
        // The curve's value at 0 sets the share turned at once: none with the default linear
        // curve, 30 percent if it starts at 0.3.
        camera->SetRotation(Slerp(camera->Rotation(), LookFromTo(camera->Position(), _lookAt),
                                  startTransition.rotationInnerCurve.Evaluate(0)));
    }
    _congratulationTimer = After(fixUseDirectionDelay, [this] { _useDirectionOffset = true; });
    const float increase = directionOffset.increasePower;
    const float decrease = directionOffset.decreasePower;
    _congratulationTweener.Kill();
    // Scales both powers from zero up to the values captured above, so the lead returns gently: an
    // `increasePower` of 0.5 is 0.2 when the eased value is 0.4.
    _congratulationTweener =
        Tween(this, 0.0f, 1.0f, startTransition.duration, [this, increase, decrease](const float& value) {
            directionOffset.increasePower = increase * Clamp01(value);
            directionOffset.decreasePower = decrease * Clamp01(value);
        }).SetEase(startTransition.curve);
}

// Takes the pose as given, without `additionalOffset`. It lasts only while neither the follow step
// nor a flight runs, as both write the camera again.
void CameraController::SetPositionAndRotation(const SceneObject& pose) {
    if (SceneObject* camera = CameraObject()) {
        camera->SetPosition(pose.Position());
        camera->SetRotation(pose.Rotation());
    }
}

}  // namespace Game::CameraSystem
