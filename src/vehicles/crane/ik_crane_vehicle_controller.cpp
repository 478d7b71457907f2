/*
 * Moves a two-bone arm so that its end stays above a travelling follow point, with the jaw on a
 * rope below. Input and tweens do not pose the arm: they write `_targetFollowPoint`,
 * `_targetHandlerLenght` and `_targetHeight`, and UpdateCrane reads these each frame to place the
 * anchor, solve the bones and stretch the rope. Initialize measures the rig and has to come before
 * StartFollow, which detaches the hook and starts the updates. StopFollow brings everything back
 * to the starting place, then ends the updates and attaches the hook again.
 */
#include "vehicles/crane/ik_crane_vehicle_controller.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/services/playing_level.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::CraneSystem {

namespace {

constexpr float RopeTime = 0.5f;  // s of every winch move
constexpr float TakeCastRadius = 0.2f;
constexpr float CastLength = 100;
constexpr float HeightCastLift = 10;     // m above the hook the height ray starts
constexpr float StowJawFollow = 0.045f;  // share of the way the jaw turns to the boom's tip each frame while stowing

// Gives the model's own extent along one axis, without the object's scale. A missing or empty
// model gives 0, which callers test before they divide by it.
float MeshSize(const MeshRenderer* renderer, int axis) {
    const Model* model = renderer ? renderer->model.Get() : nullptr;
    if (!model) return 0;
    const Bounds bounds = model->GetBounds();
    return bounds.IsEmpty() ? 0 : bounds.max[axis] - bounds.min[axis];
}

float Degrees(float radians) {
    return radians * RadiansToDegrees;
}

}  // namespace

void IKCraneVehicleController::CraneBone::Describe(Fields<CraneBone>& fields) {
    fields.Required("bone", &CraneBone::bone);
    fields.Optional("availableAngle", &CraneBone::availableAngle);
}

void IKCraneVehicleController::Describe(Fields<IKCraneVehicleController>& fields) {
    fields.Inherit<Component>();
    fields.Required("craneRoot", &IKCraneVehicleController::craneRoot);
    fields.Required("firstBone", &IKCraneVehicleController::firstBone);
    fields.Required("secondBone", &IKCraneVehicleController::secondBone);
    fields.Required("finishBone", &IKCraneVehicleController::finishBone);
    fields.Required("endCrane", &IKCraneVehicleController::endCrane);
    fields.Optional("expander", &IKCraneVehicleController::expander);
    fields.Optional("continuationSecondBone", &IKCraneVehicleController::continuationSecondBone);
    fields.Required("craneFollowPoint", &IKCraneVehicleController::craneFollowPoint);
    fields.Required("jaw", &IKCraneVehicleController::jaw);
    fields.Required("jawFollowPoint", &IKCraneVehicleController::jawFollowPoint);
    fields.Required("jawRotator", &IKCraneVehicleController::jawRotator);
    fields.Required("jointHandler", &IKCraneVehicleController::jointHandler);
    fields.Optional("jawOffset", &IKCraneVehicleController::jawOffset);
    fields.Optional("changeHeightSpeed", &IKCraneVehicleController::changeHeightSpeed);
    fields.Optional("jawLenght", &IKCraneVehicleController::jawLenght);
    fields.Optional("jawLenghtWithCargo", &IKCraneVehicleController::jawLenghtWithCargo);
}

void IKCraneVehicleController::OnCreate() {
    _soundSettings = &Game::Vehicle::VehicleSoundSettings::Instance();
}

void IKCraneVehicleController::OnDestroy() {
    _updateCraneDisposable.Cancel();
}

// The expander and the second bone's continuation are left out because SolveArm works without
// them.
bool IKCraneVehicleController::HasRig() const {
    return craneRoot && firstBone.bone && secondBone.bone && finishBone && endCrane && craneFollowPoint && jaw &&
           jawFollowPoint && jawRotator && jointHandler;
}

void IKCraneVehicleController::Initialize(MinMaxFloat craneRange, float speed) {
    // The tweens of this component are targeted at it, so this stops a move still running from
    // writing over the new set-up.
    GetWorld().System<TweenSystem>().Kill(*this);
    if (!HasRig()) {
        Log::Error("{}: the crane arm misses one of its parts", Host().Path());
        return;
    }
    _craneRange = craneRange;
    _speed = speed;
    // Takes the pose of this moment as the rest pose: SolveArm later measures how far the second
    // bone extends against these lengths.
    MeasureRig();
    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    _camera = level ? level->LevelCamera() : nullptr;
    _initialized = true;
}

void IKCraneVehicleController::Initialize(float maxRange, float speed) {
    if (!HasRig()) return Initialize(MinMaxFloat{0, maxRange}, speed);
    const float reach = glm::distance(secondBone.bone->Position(), finishBone->Position());
    Initialize(MinMaxFloat{reach - 0.1f, maxRange}, speed);
}

void IKCraneVehicleController::MeasureRig() {
    if (continuationSecondBone) _startContinuationBonePoint = continuationSecondBone->LocalPosition().z;
    _expanderSize = MeshSize(expander.Get(), 2);
    _handlerSize = MeshSize(jointHandler.Get(), 1);
    _startHeight = jointHandler->Host().LocalScale().y;
    const Vec3 p1 = firstBone.bone->Position(), p2 = secondBone.bone->Position();
    _firstBoneLenght = glm::distance(p1, p2);
    _secondBoneLenght = glm::distance(p2, finishBone->Position());
    _finishBoneLenght = glm::distance(finishBone->Position(), endCrane->Position());
}

void IKCraneVehicleController::StartFollow(float time, std::function<void()> callback) {
    if (!_initialized) {
        Log::Warning("Can not start follow before initialize");
        return;
    }
    if (_soundSettings) _soundSettings->StartCraneSound();
    const Vec3 start = jawFollowPoint->Host().Position();
    // The points begin where the hook hangs now, so the first update does not make it jump.
    _startCraneFollowPoint = _prefFollowPoint = _targetFollowPoint = start;
    _targetHeightPoint = _currentHeightPoint = start;
    _targetHandlerLenght = _targetHeight = _startHeight;

    const Vec3 root = craneRoot->Position();
    // Points from the root toward the hook's present place, so the trip to the inner circle goes
    // straight in or out with no swing.
    const Vec3 outward = Normalized(Flat(WorkingHeightPoint(start)) - root);
    MoveFollowPoint(root + outward * _craneRange.min, time, {});
    Tween(this, _startHeight, jawLenght, time,
          [this](const float& length) { _targetHandlerLenght = _targetHeight = length; })
        .SetTarget(this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });

    // The old parent is stored before the hook is moved, for StopFollow to restore. Under the
    // level's root the hook and its anchor are no longer carried along by the arm's bones, which
    // themselves are solved from the anchor's place.
    _jawParent = jaw->Host().Parent();
    SceneObject* levelRoot = nullptr;
    if (const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current())
        levelRoot = &level->LevelRoot();
    jawFollowPoint->Host().SetParent(levelRoot);
    jaw->Host().SetParent(levelRoot);
    _updateCraneDisposable = EveryFrame([this] { UpdateCrane(); });
}

void IKCraneVehicleController::UpdateCrane() {
    const Vec3 height = WorkingHeightPoint(_targetFollowPoint);
    const Vec3 up = craneRoot->Up();
    SceneObject& anchor = jawFollowPoint->Host();
    // Read before the anchor is given its new place, because the sound below compares the two.
    _prefFollowPoint = anchor.Position();
    // With a 2 m rope mesh, a scale of 1.5 puts the anchor 1 m above the working height, which
    // makes up for the longer rope. The rope's drawn length is a separate value: PrepareToTake
    // changes that one alone, so the jaw goes down while the anchor stays.
    const Vec3 anchorAt = height + up * (_handlerSize * (_targetHeight - 1));
    jawFollowPoint->MoveTo({anchorAt, LookRotation(craneRoot->Forward(), up)});
    _targetFinishBonePoint = anchorAt + up * _finishBoneLenght;

    if (_soundSettings) {
        const float moved = glm::distance(_prefFollowPoint, anchorAt);
        // The sound follows the share of full speed: at 4 m/s a frame of 0.02 s allows 0.08 m, so
        // a move of 0.04 m gives 0.5. A frame of no length gives 0 instead of a division by zero.
        const float reach = _speed * FrameTime();
        _soundSettings->UpdateCraneSound(reach > 0 ? Clamp01(moved / reach) : 0, moved < 0.001f ? 0.f : 1.f);
    }
    SolveArm();

    SceneObject& rope = jointHandler->Host();
    const Vec3 scale = rope.LocalScale();
    rope.SetLocalScale({scale.x, _targetHandlerLenght, scale.z});
    const Vec3 rotatorAt = jawRotator->LocalPosition();
    // Scaling the rope does not move the jaw, so the rotator is put at the rope's lower end by
    // hand.
    jawRotator->SetLocalPosition({rotatorAt.x, -(_handlerSize * _targetHandlerLenght), rotatorAt.z});
}

Vec3 IKCraneVehicleController::WorkingHeightPoint(const Vec3& point) {
    CastFilter filter;
    filter.layers = 1u << GetWorld().LayerIndex("HeightDetector");
    const Physics::Hit hit =
        GetWorld().System<Physics>().CastRay({point + Vec3(0, HeightCastLift, 0), -Axes::Up}, CastLength, filter);
    // Where the ray meets nothing, the last height found stays the goal.
    if (hit) _targetHeightPoint = hit.point;
    // `_initialized` is false both while the arm is stowed and while FreezeJoint holds it. The
    // frozen jaw rotation marks the second case, whose height has to stay; a stowing arm returns
    // to the height it started from.
    if (!_initialized && !IsJawRotationFrozen()) _targetHeightPoint = _startCraneFollowPoint;
    // Approaching the goal at a limited speed keeps the hook from jumping at the edge of a step in
    // the ground heights.
    _currentHeightPoint = MoveTowards(_currentHeightPoint, _targetHeightPoint, changeHeightSpeed * FrameTime());
    return {point.x, _currentHeightPoint.y, point.z};
}

void IKCraneVehicleController::SolveArm() {
    SceneObject& root = *craneRoot;
    root.LookAt(craneFollowPoint->Position(), root.Parent() ? root.Parent()->Up() : Axes::Up);
    // Keeps the heading alone, so the arm's base does not tip toward a higher or lower follow
    // point.
    root.SetLocalEulerAngles({0, root.LocalEulerAngles().y, 0});

    const Vec3 target = _targetFinishBonePoint;
    const Vec3 p1 = firstBone.bone->Position();
    const float l1 = _firstBoneLenght, l2 = _secondBoneLenght;
    _medianLenght = glm::distance(target, p1);
    const float m = _medianLenght;

    const float c = Angle(root.Forward(), p1 - target);
    // The law of cosines gives the angle between the first bone and the line to the target. With
    // both bones 5 m and a level target 5 m ahead, c is 180, k is 0.5 and its angle 60, so the
    // bone is set to 30, which leans it 30 degrees from upright. A target out of reach gives k
    // above 1, and the clamp points the bone straight at it.
    const float k = l1 * m > 0 ? Clamp01((l1 * l1 + m * m - l2 * l2) / (2 * l1 * m)) : 1;
    SetBoneAngle(firstBone, c - Degrees(std::acos(k)) - 90);

    // Has to follow the setting of the first bone, which moves the joint this angle is measured
    // at.
    float a2 = Clamp(SecondBoneAngle(target), -secondBone.availableAngle, secondBone.availableAngle);
    if (NearlyEqual(std::abs(a2), secondBone.availableAngle) && m > 0) {
        // The second bone is held at its limit: solve the first again from the triangle with that bone's angle.
        const Vec3 p2 = secondBone.bone->Position();
        const float o = Angle(p2 - p1, -secondBone.bone->Forward());
        // The law of sines gives the triangle's angle at the target; taking it and o from 180
        // leaves the angle at the first joint. The clamp keeps asin within its domain when the
        // lengths form no triangle.
        const float sine = Clamp(std::sin(o * DegreesToRadians) * l1 / m, -1.f, 1.f);
        const float atTarget = Degrees(std::asin(sine));
        const float v = Angle(root.Up(), target - p1);
        SetBoneAngle(firstBone, v - (180 - o - atTarget));
        a2 = Clamp(SecondBoneAngle(target), -secondBone.availableAngle, secondBone.availableAngle);
    }
    SetBoneAngle(secondBone, a2);

    const Vec3 p2 = secondBone.bone->Position();
    // What the rotations can't cover is made up by length. A 4 m bone with the target 5.5 m away
    // extends by 1.5 m: the continuation slides that far, and an expander mesh of 3 m gets a scale
    // of 1.5 / 3 + 1 = 1.5. A nearer target makes the value negative and draws them in.
    const float extension = glm::distance(target, p2) - l2;
    if (continuationSecondBone) {
        const Vec3 at = continuationSecondBone->LocalPosition();
        continuationSecondBone->SetLocalPosition({at.x, at.y, _startContinuationBonePoint + extension});
    }
    if (expander && _expanderSize > 0) {
        if (SceneObject* section = expander->Host().Parent()) {
            const Vec3 scale = section->LocalScale();
            section->SetLocalScale({scale.x, scale.y, extension / _expanderSize + 1});
        }
    }
    // Set after the bones, so the end piece takes the root's heading and not their tilt.
    finishBone->SetRotation(LookRotation(root.Forward(), root.Up()));
}

// Zero is a right angle between the bones; a straight arm gives -90 and an angle of 60 at the
// joint gives 30.
float IKCraneVehicleController::SecondBoneAngle(const Vec3& target) const {
    const Vec3 p1 = firstBone.bone->Position(), p2 = secondBone.bone->Position();
    return 90 - Angle(p2 - target, p2 - p1);
}

void IKCraneVehicleController::SetBoneAngle(const CraneBone& bone, float angle) const {
    bone.bone->SetLocalEulerAngles({Clamp(angle, -bone.availableAngle, bone.availableAngle), 0, 0});
}

void IKCraneVehicleController::OnInputUpdate(Vec3 input) {
    if (!_initialized) return;
    const Vec3 right = _camera ? _camera->Host().Right() : Axes::Right;
    // The cross product with up is level even when the camera looks down, so pushing the stick
    // forward never drives the hook into the ground.
    const Vec3 forward = glm::cross(right, Axes::Up);
    const Vec3 direction = LookRotation(forward) * Vec3(input.x, 0, input.y);
    const float step = glm::length(input) * _speed * FrameTime();
    const Vec3 root = craneRoot->Position();
    // The hook heads for a point on the outer circle. From inside the circle the straight way
    // there never leaves it, and at the rim the hook slides along it instead of stopping.
    const Vec3 rimPoint = Flat(root + Normalized(direction) * _craneRange.max);

    // Flattening first drops the height that CorrectReach added in the last call, which would
    // otherwise pile up.
    Vec3 point = MoveTowards(Flat(_targetFollowPoint), rimPoint, step);
    point = KeepOffMinimumCircle(point, rimPoint, step);
    _targetFollowPoint = point;
    CorrectReach();
}

Vec3 IKCraneVehicleController::KeepOffMinimumCircle(Vec3 point, const Vec3& rimPoint, float step) {
    const Vec3 root = craneRoot->Position();
    if (glm::distance(Flat(point), root) >= _craneRange.min) {
        _onCircleMovement = false;
        return point;
    }
    // Goes on from the last point on the circle, not from the one that the straight step has just
    // pulled inward.
    if (_onCircleMovement) point = _prevCirclePoint;
    _onCircleMovement = true;
    const Vec3 up = craneRoot->Up();
    const Vec3 onCircle = Normalized(point - root) * _craneRange.min;
    const Vec3 toRim = rimPoint - root;
    // The sign of the cross product picks the shorter way round to the rim point.
    const bool clockwise = glm::dot(up, glm::cross(toRim, onCircle)) >= 0;
    // Turns the step into an angle of the same arc length: 0.06 m on a circle of 3 m is 0.02
    // radians, about 1.15 degrees.
    const float turn = _craneRange.min > 0 ? Degrees(step / _craneRange.min) : 0;
    point = root + AngleAxis(clockwise ? -turn : turn, up) * onCircle;
    _prevCirclePoint = point;
    return point;
}

void IKCraneVehicleController::CorrectReach() {
    const Vec3 root = craneRoot->Position();
    const Vec3 axis = glm::cross(Flat(_targetFollowPoint) - root, Axes::Up);
    // This is where the first bone would end if it leaned back from the hook as far as its limit
    // allows. When the second bone is longer than the gap from there, the point is raised by the
    // third side of a right triangle: a bone of 5 m and a gap of 4 m add 3 m.
    const Vec3 tip =
        firstBone.bone->Position() + AngleAxis(firstBone.availableAngle, axis) * craneRoot->Up() * _firstBoneLenght;
    const float a = glm::distance(_targetFollowPoint, tip);
    if (_secondBoneLenght > a) _targetFollowPoint.y += std::sqrt(_secondBoneLenght * _secondBoneLenght - a * a);
}

void IKCraneVehicleController::MoveFollowPoint(Vec3 point, float time, std::function<void()> callback) {
    _autoMovingTween.Kill();
    const Vec3 start = _targetFollowPoint;
    const Vec3 anchor = jawFollowPoint ? jawFollowPoint->Host().Position() : start;
    // Shifts the target by what the anchor still lacks, on the level. `point` is thus where the
    // anchor should arrive, even if the anchor and the target differ at the start.
    const Vec3 goal = start + Vec3(point.x - anchor.x, 0, point.z - anchor.z);
    _autoMovingTween = Tween(this, 0.f, 1.f, time,
                             [this, start, goal](const float& factor) {
                                 _targetFollowPoint = start + (goal - start) * Clamp01(factor);
                             })
                           .SetTarget(this)
                           .OnKill([callback = std::move(callback)] {
                               if (callback) callback();
                           });
}

void IKCraneVehicleController::StopAutoMoving() {
    _autoMovingTween.Kill();
}

void IKCraneVehicleController::RotateJaw(Vec3 forward, float time, std::function<void()> callback) {
    // Holds the hook's rotation against physics while the tweens set it; the end of the second
    // tween lets it go.
    FreezeJawRotation(true);
    // Either way round will do for the jaw, so it takes the direction nearer to its present one.
    const float sign = glm::dot(forward, jawRotator->Forward()) >= 0 ? 1.f : -1.f;
    const Quat goal = LookRotation(forward * sign);
    SceneObject* hook = &jaw->Host();
    SceneObject* rotator = jawRotator.Get();
    Tween(
        this, [hook] { return hook->Rotation(); }, [hook](const Quat& now) { hook->SetRotation(now); },
        jawFollowPoint->Host().Rotation(), time)
        .SetTarget(this);
    Tween(
        this, [rotator] { return rotator->Rotation(); }, [rotator](const Quat& now) { rotator->SetRotation(now); },
        goal, time)
        .SetTarget(this)
        .OnComplete([this, callback = std::move(callback)] {
            FreezeJawRotation(false);
            if (callback) callback();
        });
}

void IKCraneVehicleController::PrepareToTake(std::function<void()> callback) {
    CastFilter filter;
    filter.layers = 1u << GetWorld().LayerIndex("CargoItem");
    const Vec3 from = jawFollowPoint->Host().Position();
    const Physics::Hit hit =
        GetWorld().System<Physics>().CastSphere({from, -Axes::Up}, TakeCastRadius, CastLength, filter);
    // The goal is a scale of the rope's mesh, not metres. With the joint at a height of 6 m, the
    // item hit at 1 m, an offset of 0.5 m and a 3 m mesh it is 4.5 / 3 = 1.5.
    const float goal =
        hit && _handlerSize > 0 ? (jointHandler->Host().Position().y - hit.point.y - jawOffset) / _handlerSize : 0;
    if (_soundSettings) {
        _soundSettings->StartCraneWinchSound();
        _soundSettings->UpdateCraneWinchSound(_soundSettings->DownWinchPitch());
    }
    Tween(this, &_targetHandlerLenght, goal, RopeTime)
        .SetTarget(this)
        .OnComplete([this, callback = std::move(callback)] {
            if (_soundSettings) _soundSettings->StopCraneWinchSound();
            if (callback) callback();
        });
}

void IKCraneVehicleController::FinishTake(std::function<void()> callback) {
    TweenRope(jawLenghtWithCargo, RopeTime, std::move(callback));
}

void IKCraneVehicleController::FinishDrop() {
    TweenRope(jawLenght, RopeTime, {});
}

void IKCraneVehicleController::TweenRope(float goal, float seconds, std::function<void()> callback) {
    if (_soundSettings) {
        _soundSettings->StartCraneWinchSound();
        _soundSettings->UpdateCraneWinchSound(_soundSettings->UpWinchPitch());
    }
    // The two values differ after PrepareToTake, so each starts from its own and they meet at the
    // goal. From 1.5 and 1 toward 0.8 they are 1.15 and 0.9 halfway.
    const Vec2 start(_targetHandlerLenght, _targetHeight);
    Tween(this, 0.f, 1.f, seconds,
          [this, start, goal](const float& factor) {
              const Vec2 now = start + (Vec2(goal) - start) * Clamp01(factor);
              _targetHandlerLenght = now.x;
              _targetHeight = now.y;
          })
        .SetTarget(this)
        .OnComplete([this, callback = std::move(callback)] {
            if (_soundSettings) _soundSettings->StopCraneWinchSound();
            if (callback) callback();
        });
}

// Clearing `_initialized` shuts out the stick, while UpdateCrane goes on running and keeps the arm
// posed. The frozen rotation also tells WorkingHeightPoint to hold the height.
void IKCraneVehicleController::FreezeJoint() {
    _isForceFreeze = true;
    if (_soundSettings) _soundSettings->UpdateCraneSound(0, 0);
    FreezeJawRotation(true);
    _initialized = false;
}

void IKCraneVehicleController::UnFreezeJoint() {
    // Without this test a call that follows no freeze would set `_initialized` on an arm that is
    // stowed or was never set up.
    if (!_isForceFreeze) return;
    _isForceFreeze = false;
    FreezeJawRotation(false);
    _initialized = true;
}

void IKCraneVehicleController::StopFollow(float angleSpeed, std::function<void()> callback) {
    _initialized = false;
    if (!HasRig()) return;
    const Vec3 root = craneRoot->Position();
    const auto level = [](Vec3 v) { return Normalized(Vec3(v.x, 0, v.z)); };
    const Vec3 current = level(_targetFollowPoint - root);
    const Vec3 home = level(_startCraneFollowPoint - root);
    const float fromDistance = glm::length(Flat(jawFollowPoint->Host().Position()) - root);
    const float toDistance = glm::length(Flat(_startCraneFollowPoint) - root);
    const Vec2 fromRope(_targetHandlerLenght, _targetHeight);

    const float angle = Angle(home, current);
    const float turn = glm::dot(craneRoot->Up(), glm::cross(current, home)) < 0 ? -angle : angle;
    // Half a turn at 90 degrees a second takes 2 s; an eighth of a turn would take 0.5 s and is
    // held to the minimum of 1.
    const float duration = angleSpeed > 0 ? std::max(1.f, angle / angleSpeed) : 1.f;

    SceneObject* rotator = jawRotator.Get();
    const bool facesAhead = glm::dot(rotator->Forward(), Host().Forward()) > 0;
    Tween(
        this, [rotator] { return rotator->LocalRotation(); },
        [rotator](const Quat& now) { rotator->SetLocalRotation(now); }, FromEuler({0, facesAhead ? 0.f : 180.f, 0}),
        duration)
        .SetTarget(this);
    Tween(this, 0.f, 1.f, duration,
          [=, this](const float& factor) {
              const float f = Clamp01(factor);
              const Vec3 heading = AngleAxis(turn * factor, craneFollowPoint->Up()) * current;
              // Heading and distance change separately, so the hook swings round the root on an
              // arc. A straight line between the two places could cut across the root.
              _targetFollowPoint = root + Normalized(heading) * (fromDistance + f * (toDistance - fromDistance));
              const Vec2 rope = fromRope + (Vec2(_startHeight) - fromRope) * f;
              _targetHandlerLenght = rope.x;
              _targetHeight = rope.y;
              SceneObject& hook = jaw->Host();
              hook.SetRotation(Slerp(hook.Rotation(), endCrane->Rotation(), StowJawFollow));
          })
        .SetTarget(this)
        .OnComplete([this, callback = std::move(callback)] {
            if (_soundSettings) _soundSettings->StopCraneSound();
            // The updates stop before the hook and anchor go back under the arm; another update
            // would go on placing the anchor by itself.
            _updateCraneDisposable.Cancel();
            jawFollowPoint->Host().SetParent(finishBone.Get());
            jaw->Host().SetParent(_jawParent.Get());
            if (callback) callback();
        });
}

void IKCraneVehicleController::FreezeJawRotation(bool frozen) const {
    if (Body* hook = jaw.Get()) hook->SetFrozenRotation({frozen, frozen, frozen});
}

bool IKCraneVehicleController::IsJawRotationFrozen() const {
    const Body* hook = jaw.Get();
    return hook && hook->FrozenRotation() == AxisFlags{true, true, true};
}

// Uses the root's height rather than 0, so distances from the root to such a point are horizontal.
Vec3 IKCraneVehicleController::Flat(const Vec3& point) const {
    return {point.x, craneRoot->Position().y, point.z};
}

float IKCraneVehicleController::FrameTime() const {
    return GetWorld().Time().deltaTime;
}

}  // namespace Game::CraneSystem
