// The level camera. It sits at a placement (CameraInfo) relative to a follow point on the player's vehicle, measured
// along the level's root so the view keeps the level's own direction, and smooths toward it every frame: sideways
// at a rate read off a curve by how far it is off (per second, at distances up to `smoothSpeedXZMaxDistance`
// metres), upward at `smoothSpeedY`, its look point likewise. A lead shifts the look point ahead of the vehicle in
// its direction of travel. At each step start it flies from a start pose onto the follow pose; placements tween when
// presets or triggers change them; look-at mode turns it toward a target instead of following.
//
// A scene service of the main scene. The level drives it at every step start and end; triggers and mini-scenario
// actions change its placement. The follow step waits while a flight runs and skips while the follow point is
// absent (a fail clears it, a restart destroys it). Metres, degrees, seconds.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/kit/scene_singleton.h"
#include "presentation/camera/camera_preset.h"

class Body;
class Camera;

namespace Draxel::VehiclePhysics {
class VehicleController;
}
namespace Game::Vehicle {
class DriverVehicleController;
}
namespace Game::Input {
class DriveVehicleDashboard;
}

namespace Game::CameraSystem {

class CameraController final : public SceneSingleton<CameraController> {
public:
    static void Describe(Fields<CameraController>& fields);

    using TransitionInfo = CameraSystem::TransitionInfo;
    NAMED_MEMBER_ENUM(DirectionTargetType, None = 0, Velocity = 1, BodyForward = 2, WheelForward = 3);
    NAMED_MEMBER_ENUM(TransitionType, None = 0, Start = 1, Default = 2);

    /// The lead of the look point ahead of the vehicle, and its state.
    struct DirectionOffset {
        static void Describe(Fields<DirectionOffset>& fields);

        DirectionTargetType targetType = DirectionTargetType::Velocity;
        float forwardOffset = 1;     // m ahead in the view
        float backwardOffset = 1;    // m behind
        float sideOffset = 1;        // m across
        float increasePower = 0.5f;  // rate at which it grows, per second
        float decreasePower = 1.5f;  // rate at which it shrinks
        float smoothPower = 7;       // rate at which its target follows the raw lead
        Vec3 current{0};             // applied to the look point
        Vec3 target{0};

        /// The lead's length for a direction in the view's terms.
        float GetOffset(float forwardFactor, float sideFactor) const;
    };

    Ref<Camera> mainCamera;
    Ref<StartCameraPreset> startCameraPreset;
    float smoothSpeedY = 4;                                      // per second
    float smoothSpeedXZMaxDistance = 3;                          // m at which the curve is read at its end
    Curve smoothSpeedXZCurve = Curve::Smooth({{0, 2}, {1, 8}});  // per second, by the share of that distance
    float smoothLookAtDistance = 3;                              // m
    Curve smoothLookAtCurve = Curve::Smooth({{0, 3}, {1, 10}});
    CameraInfo currentCameraInfoValue;
    bool debugMode = false;
    TransitionInfo startTransition;
    TransitionInfo stageTransition;
    Ease updateOffsetEase = Ease::InOutSine;
    bool useDirectionOffset = false;
    DirectionOffset directionOffset;

    Camera* MainCamera() const { return mainCamera.Get(); }
    CameraInfo& GetCameraInfo() { return currentCameraInfoValue; }
    bool DebugMode() const { return debugMode; }
    void SetDebugMode(bool value) { debugMode = value; }
    bool UseDirectionOffset() const { return _useDirectionOffset; }
    void SetUseDirectionOffset(bool value) { _useDirectionOffset = value; }
    DirectionOffset& CurrentDirectionOffset() { return directionOffset; }
    SceneObject* FollowPoint() const { return _followPoint.Get(); }
    const Vec3& LookAtPoint() const { return _lookAt; }
    /// While a flight runs, following waits.
    bool IsFlying() const { return _currentMoveToFollowTweener.IsPlaying(); }

    /// The opening pose of an ordinary level start comes from `startCameraPreset`.
    void SetStartCameraPreset();
    /// The opening pose and flight of the start that shows a newly unlocked vehicle.
    void SetUnlockVehiclePreset(StartCameraPreset* preset);
    /// The placement's orientation reference: the level's camera root.
    void SetRootPoint(SceneObject* root) { _rootPoint = root; }
    void SetFollowPoint(SceneObject* point);
    /// Puts the camera at the pending start preset's pose over `info`; false, changing nothing, without one.
    bool TryAddPreset(const CameraInfo& info);
    /// Tweens the placement to `info` over `time` seconds, from where a running placement tween has got to; at once
    /// for 0 or less.
    void UpdateOffset(const CameraInfo& info, float time);
    /// The stored preset of that type with the current rotate angle and sideways offset; nothing without one.
    void ApplyPreset(CameraPresetType type, float time);
    void ApplyPreset(CameraPresetType type, float rotateAngle, float horizontalOffset, float time);
    /// Flies onto the follow pose; `callback` runs after the returned number of seconds.
    float MoveCameraToFollowPoint(TransitionType type, Callback callback);
    void StartFollow();
    /// Also forgets the follow point and the vehicle.
    void StopFollow();
    void StartLookAt(SceneObject* target, float startDuration, float maxRotationSpeed, float maxAllowedAngle,
                     const Curve& startCurve);
    void StopLookAt();
    /// Right after the start flight of a level that shows a new vehicle: the lead waits `fixUseDirectionDelay` s,
    /// then grows back in over the flight.
    void PrepareCameraForCongratulation(float fixUseDirectionDelay);
    void SetPositionAndRotation(const SceneObject& pose);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    SceneObject* CameraObject() const;
    void CalculateCameraOffset();
    void FollowStep(float dt);
    void UpdateDirectionOffset(float dt);
    void ApplyOffsetBlend(float factor);
    void UpdateOffsetBlend();
    Vec3 DirectionVector();
    float DirectionFactor();

    Ref<SceneObject> _rootPoint;
    Ref<SceneObject> _followPoint;
    Ref<Body> _followBody;
    Ref<Game::Vehicle::DriverVehicleController> _driverVehicleController;
    Ref<Draxel::VehiclePhysics::VehicleController> _vehicleController;
    Ref<Game::Input::DriveVehicleDashboard> _driveVehicleDashboard;
    bool _isDashboardCached = false;
    Ref<StartCameraPreset> _currentStartCameraPreset;
    Vec3 _cameraOffset{0};
    /// The placement blend of `UpdateOffset`, run by the controller itself: a camera zone starts one from inside a
    /// physics step, which must not take memory from the heap as a tween would.
    CameraInfo _offsetFrom;
    CameraInfo _offsetTo;
    double _offsetStarted = 0;  // s of game time
    float _offsetSeconds = 0;
    bool _offsetBlending = false;
    Subscription _followCameraDisposable;
    Subscription _lookAtCameraDisposable;
    Vec3 _lookAt{0};
    TweenHandle _currentMoveToFollowTweener;
    TweenHandle _moveCallbackTweener;
    TweenHandle _startLookAtTweener;
    TweenHandle _congratulationTweener;
    Subscription _congratulationTimer;
    bool _useDirectionOffset = false;
    float _currentSmoothFactor = 0;
};

}  // namespace Game::CameraSystem
