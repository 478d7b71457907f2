// The arm of a jaw crane: a turntable (the crane root), two boom bones solved by two-bone inverse kinematics, a
// telescopic extension, a short vertical end piece, a rope and a hook. The hook is two bodies: a kinematic anchor
// that the arm places every frame, and a swinging jaw body that hangs from it on a joint, below which the jaw rotator
// turns the load about the vertical.
//
// The arm keeps a target point for the hook. Stick input moves it on the ground plane between a minimum and a
// maximum radius around the root; surfaces on the layer "HeightDetector" give the hook its working height; each
// frame the root turns toward the hook, the bones reach for a point above it, the telescope takes up the rest of the
// distance and the rope takes its length. The crane work mode owns the arm and drives it with the stick, timed moves
// of the hook, jaw turns and winch moves. Metres, degrees, seconds; rope lengths are scales of the rope's mesh.
#pragma once

#include <functional>

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/kit/values/min_max.h"

class Body;
class Camera;
class MeshRenderer;

namespace Game::Vehicle {
class VehicleSoundSettings;
}

namespace Game::CraneSystem {

class IKCraneVehicleController final : public Component {
public:
    /// A boom bone turns about its local x axis, within plus or minus `availableAngle`.
    struct CraneBone {
        static void Describe(Fields<CraneBone>& fields);
        Ref<SceneObject> bone;
        float availableAngle = 90;
    };

    static void Describe(Fields<IKCraneVehicleController>& fields);

    Ref<SceneObject> craneRoot;
    CraneBone firstBone;
    CraneBone secondBone;
    Ref<SceneObject> finishBone;
    Ref<SceneObject> endCrane;
    /// The telescopic section, whose parent is scaled along z; its mesh's length is read.
    Ref<MeshRenderer> expander;
    /// The outer part of the second bone, slid along its local z.
    Ref<SceneObject> continuationSecondBone;
    /// What the root turns to face; it hangs under the anchor, so that the root follows the hook.
    Ref<SceneObject> craneFollowPoint;
    Ref<Body> jaw;
    Ref<Body> jawFollowPoint;
    Ref<SceneObject> jawRotator;
    /// The rope, scaled along its local y from its top; its mesh's height is read.
    Ref<MeshRenderer> jointHandler;
    float jawOffset = 0.2f;           // m kept above cargo when lowering onto it
    float changeHeightSpeed = 3;      // m/s at which the working height follows the surfaces below
    float jawLenght = 2;              // rope scale of the empty hook at work
    float jawLenghtWithCargo = 1.2f;  // rope scale while carrying

    void Initialize(MinMaxFloat craneRange, float speed);
    /// The range runs from just past the second bone's reach to `maxRange`.
    void Initialize(float maxRange, float speed);
    /// Out of the stowed pose: the hook heads for the minimum radius and the rope pays out to its working length; the
    /// callback runs `time` s later.
    void StartFollow(float time, std::function<void()> callback);
    /// Back to the start point at `angleSpeed` degrees a second (a second at least), rope stowed, then the callback.
    void StopFollow(float angleSpeed, std::function<void()> callback);
    /// This frame's stick: x sideways and y forward from the level camera's view; z only adds to the magnitude.
    void OnInputUpdate(Vec3 input);
    /// The hook target moves, level, until the anchor stands over `point`; the callback runs when the move ends or
    /// is stopped, and starting another stops this one.
    void MoveFollowPoint(Vec3 point, float time, std::function<void()> callback);
    void StopAutoMoving();
    /// Turns the jaw rotator to face `forward` or its reverse, whichever is nearer.
    void RotateJaw(Vec3 forward, float time, std::function<void()> callback);
    /// Pays the rope out onto the cargo below the hook.
    void PrepareToTake(std::function<void()> callback);
    /// Hauls the rope in to the carrying length.
    void FinishTake(std::function<void()> callback);
    void FinishDrop();
    void UpdateMinRange(float min) { _craneRange.min = min; }
    /// Stops input and the hook's swing until `UnFreezeJoint`.
    void FreezeJoint();
    void UnFreezeJoint();

    SceneObject* JawRotator() const { return jawRotator.Get(); }
    SceneObject* CraneRoot() const { return craneRoot.Get(); }
    SceneObject* EndCrane() const { return endCrane.Get(); }
    Vec3 StartCraneFollowPoint() const { return _startCraneFollowPoint; }
    bool IsInitialized() const { return _initialized; }
    const MinMaxFloat& Range() const { return _craneRange; }
    Vec3 TargetFollowPoint() const { return _targetFollowPoint; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool HasRig() const;
    void MeasureRig();
    void UpdateCrane();
    Vec3 WorkingHeightPoint(const Vec3& point);
    void SolveArm();
    float SecondBoneAngle(const Vec3& target) const;
    void SetBoneAngle(const CraneBone& bone, float angle) const;
    Vec3 KeepOffMinimumCircle(Vec3 point, const Vec3& rimPoint, float step);
    void CorrectReach();
    void TweenRope(float goal, float seconds, std::function<void()> callback);
    void FreezeJawRotation(bool frozen) const;
    bool IsJawRotationFrozen() const;
    Vec3 Flat(const Vec3& point) const;
    float FrameTime() const;

    Ref<Game::Vehicle::VehicleSoundSettings> _soundSettings;
    TweenHandle _autoMovingTween;
    float _firstBoneLenght = 0;
    float _secondBoneLenght = 0;
    float _finishBoneLenght = 0;
    float _medianLenght = 0;
    MinMaxFloat _craneRange;
    float _speed = 0;
    bool _isForceFreeze = false;
    bool _initialized = false;
    bool _onCircleMovement = false;
    float _startContinuationBonePoint = 0;
    float _expanderSize = 0;
    float _handlerSize = 0;
    float _startHeight = 1;
    float _targetHandlerLenght = 1;
    float _targetHeight = 1;
    Vec3 _targetHeightPoint{0};
    Vec3 _currentHeightPoint{0};
    Vec3 _targetFinishBonePoint{0};
    Vec3 _targetFollowPoint{0};
    Vec3 _prefFollowPoint{0};
    Vec3 _startCraneFollowPoint{0};
    Vec3 _prevCirclePoint{0};
    Ref<Camera> _camera;
    Ref<SceneObject> _jawParent;
    Subscription _updateCraneDisposable;
};

}  // namespace Game::CraneSystem
