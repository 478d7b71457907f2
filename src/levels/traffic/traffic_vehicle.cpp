/*
 * Drives a vehicle along its chain by distance travelled: each physics step turns a throttle
 * factor into speed, adds to the distance and places the frames through two follower points each.
 * StartMovement and StopMovement tween that factor, and a repeating sphere cast switches between
 * them. Crash detectors pass hits to CollisionDetect, where cars and rail vehicles decide what
 * counts as a crash. Initialize comes first, then PrepareToMove, then StartMovement. Reaching the
 * end or a crash is told through events, whose listeners may remove the vehicle.
 */
#include "levels/traffic/traffic_vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/path/scene_path.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "foundation/kit/storage/object_storage.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/game_settings.h"
#include "presentation/audio/game_feedbacks.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/physics/collision_tracker.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Traffic {

using Game::Vehicle::VehicleInfo;

namespace {

VehicleInfo* VehicleInfoOf(const Collider* collider) {
    return collider ? collider->Host().FindInParents<VehicleInfo>(true) : nullptr;
}

/// The player's vehicle, or one attached to it; never while no level plays (a scene loading or unloading).
bool IsPlayerVehicle(const VehicleInfo* vehicle) {
    Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    return vehicle && level && level->IsPlayerVehicle(vehicle);
}

const Core::GameSettings::GeneralData& General() {
    return Core::GameSettings::Instance().CurrentGeneralData();
}

}  // namespace

// Looks up the parents, so a collider anywhere in a vehicle's hierarchy leads to the vehicle; null
// gives null.
BaseTrafficVehicle* TrafficVehicleOf(const Collider* collider) {
    return collider ? collider->Host().FindInParents<BaseTrafficVehicle>(true) : nullptr;
}

// ---- follower point

void TrafficFollowerPoint::Describe(Fields<TrafficFollowerPoint>& fields) {
    fields.Inherit<Component>();
}

// An index outside the chain or a piece that is gone gives 0, so an empty chain needs no special
// case.
float TrafficFollowerPoint::PieceLength(int index) const {
    const ScenePath* piece =
        index >= 0 && index < static_cast<int>(_targetPath.size()) ? _targetPath[index].Get() : nullptr;
    return piece ? piece->Length() : 0;
}

// The offset is how far this point trails the vehicle's travelled distance. It must be set afresh
// here, as UpdatePosition changes it while walking the chain.
void TrafficFollowerPoint::Initialize(const TrafficChain& path, float offset) {
    _targetPath = path;
    _currentPathIndex = 0;
    _currentPath = path.empty() ? Ref<ScenePath>() : path.front();
    _currentPathDistance = PieceLength(0);
    _offset = offset;
    _prevDist = 0;
}

// Turns the vehicle's distance into a place on the current piece. With pieces of 30 and 50 m and
// an offset of 4, distance 20 lies 16 m along the first. At 35 the result is 31, past its end, so
// the offset grows to 34 and the point stands 1 m into the second.
void TrafficFollowerPoint::UpdatePosition(float distance) {
    float local;
    // A smaller distance means the vehicle has wrapped. With pieces of 30 and 70 m and an offset
    // of 34, going from 99 to 1 gives 99 + 1 - 34 = 66, still on the last piece. _prevDist keeps
    // the 99 until this point wraps too.
    if (distance < _prevDist) {
        // The loop began again: this point still walks the end of the chain until it too reaches it.
        local = _prevDist + distance - _offset;
        if (local >= _currentPathDistance) {
            // Takes back the lengths added at each joint, which are all but the last piece's. In
            // that example, distance 5 reaches 70, the offset returns from 34 to 4 and the point
            // starts 1 m into the first piece.
            for (size_t i = 0; i + 1 < _targetPath.size(); ++i) _offset -= PieceLength(static_cast<int>(i));
            _currentPathIndex = 0;
            _currentPath = _targetPath.empty() ? Ref<ScenePath>() : _targetPath.front();
            _currentPathDistance = PieceLength(0);
            _prevDist = distance;
            local = distance - _offset;
        }
    } else {
        _prevDist = distance;
        local = distance - _offset;
    }
    // One call crosses at most one joint, because this is a test and not a loop.
    if (local >= _currentPathDistance) {
        ++_currentPathIndex;
        if (_currentPathIndex < static_cast<int>(_targetPath.size())) {
            _offset += _currentPathDistance;
            _currentPath = _targetPath[_currentPathIndex];
            _currentPathDistance = PieceLength(_currentPathIndex);
            local = distance - _offset;
        } else {
            // Past the last piece the point rests at the chain's end.
            local = _currentPathDistance;
        }
    }
    // The lower clamp holds a trailing point at the chain's start until the vehicle has covered
    // its offset: distance 2 with offset 4 gives -2, placed at 0.
    if (const ScenePath* piece = _currentPath.Get())
        CachedTransform().SetPosition(piece->PointAt(Clamp(local, 0.0f, _currentPathDistance)));
}

// ---- crash detect collider

void CrashDetectCollider::Describe(Fields<CrashDetectCollider>& fields) {
    fields.Inherit<Component>();
    fields.Optional("detectCollider", &CrashDetectCollider::detectCollider);
}

void CrashDetectCollider::Initialize() {
    // Preparing a vehicle again must not leave two subscriptions, or each hit would be reported
    // twice.
    _detectCollision.Cancel();
    if (Collider* collider = detectCollider.Get())
        _detectCollision =
            Listen(collider->Events().collisionBegin, [this](const Collision& hit) { _onCollisionDetect.Raise(hit); });
}

// Drops both the collider's subscription and everyone listening here, so no hit gets through until
// PrepareToMove connects them again.
void CrashDetectCollider::Realize() {
    _detectCollision.Cancel();
    _onCollisionDetect.RemoveAll();
}

void BaseCrashHandler::Describe(Fields<BaseCrashHandler>& fields) {
    fields.Inherit<Component>();
}

// ---- vehicle

void BaseTrafficVehicle::VehicleFrame::Describe(Fields<VehicleFrame>& fields) {
    fields.Optional("root", &VehicleFrame::root);
    fields.Optional("firstPoint", &VehicleFrame::firstPoint);
    fields.Optional("secondPoint", &VehicleFrame::secondPoint);
}

void BaseTrafficVehicle::Describe(Fields<BaseTrafficVehicle>& fields) {
    fields.Inherit<Component>();
    fields.Optional("unbreakable", &BaseTrafficVehicle::unbreakable);
    fields.Optional("isDetectionActive", &BaseTrafficVehicle::isDetectionActive);
    fields.Optional("forwardRayPoint", &BaseTrafficVehicle::forwardRayPoint);
    fields.Optional("raycastLayerMask", &BaseTrafficVehicle::raycastLayerMask);
    fields.Optional("raycastThiccness", &BaseTrafficVehicle::raycastThiccness);
    fields.Optional("raycastLength", &BaseTrafficVehicle::raycastLength);
    fields.Optional("raycastFrequency", &BaseTrafficVehicle::raycastFrequency);
    fields.Optional("maxSpeedRange", &BaseTrafficVehicle::maxSpeedRange);
    fields.Optional("fullThrottleDurationRange", &BaseTrafficVehicle::fullThrottleDurationRange);
    fields.Optional("fullStopDurationRange", &BaseTrafficVehicle::fullStopDurationRange);
    fields.Optional("accelerationCurve", &BaseTrafficVehicle::accelerationCurve);
    fields.Optional("decelerationCurve", &BaseTrafficVehicle::decelerationCurve);
    fields.Optional("crashColliders", &BaseTrafficVehicle::crashColliders);
    fields.Optional("frames", &BaseTrafficVehicle::frames);
}

// Movement code dereferences frame roots and follower points without checks, so each way into it
// has to pass this test first.
bool BaseTrafficVehicle::IsValid() const {
    if (frames.empty() || accelerationCurve.keys.empty() || decelerationCurve.keys.empty()) return false;
    return std::all_of(frames.begin(), frames.end(),
                       [](const VehicleFrame& frame) { return frame.root && frame.firstPoint && frame.secondPoint; });
}

void BaseTrafficVehicle::ReportDesignErrors() const {
    const std::string where = Host().Path();
    if (frames.empty()) Log::Error("{} has no frames; it stays where it stands", where);
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].root || !frames[i].firstPoint || !frames[i].secondPoint)
            Log::Error("{}: frame {} needs a root and both follower points; the vehicle stays where it stands", where,
                       i + 1);
    }
    if (accelerationCurve.keys.empty() || decelerationCurve.keys.empty()) {
        Log::Error("{} lacks an acceleration or a deceleration curve; it stays where it stands", where);
    }
}

void BaseTrafficVehicle::OnCreate() {
    ReportDesignErrors();
    // Layer numbers are handed out as names are first used, so the data names them.
    if (!raycastLayerMask.empty()) {
        // One bit for each named layer: layer 3 adds 8. With no names listed, the mask keeps the
        // value it already had.
        _raycastLayers = 0;
        for (const std::string& layer : raycastLayerMask) _raycastLayers |= 1u << GetWorld().LayerIndex(layer);
    }
    // Drawn once for each vehicle, so its pull-away and braking times stay the same throughout its
    // drive.
    _fullThrottleDuration = fullThrottleDurationRange.Random();
    _fullStopDuration = fullStopDurationRange.Random();
}

// The tween and the repeating updates call back into this object, so they end with it.
void BaseTrafficVehicle::OnDestroy() {
    _accelerationTweener.Kill();
    _movementUpdate.Cancel();
    _raycastUpdate.Cancel();
}

float BaseTrafficVehicle::VehicleMaxSpeed() {
    if (!_maxSpeed) _maxSpeed = maxSpeedRange.Random() * _speedModifier;
    return *_maxSpeed;
}

Vec3 BaseTrafficVehicle::FirstPosition() const {
    const TrafficFollowerPoint* point = frames.empty() ? nullptr : frames.front().firstPoint.Get();
    return point ? point->Host().Position() : Host().Position();
}

// The tail is the rear point of the last frame, so a train of several cars is measured at its very
// end. Without frames the vehicle's own position serves.
Vec3 BaseTrafficVehicle::BackPosition() const {
    const TrafficFollowerPoint* point = frames.empty() ? nullptr : frames.back().secondPoint.Get();
    return point ? point->Host().Position() : Host().Position();
}

// Each point's offset is its straight distance from the vehicle's origin, measured as the points
// stand now. This therefore has to happen before PrepareToMove moves them onto the chain.
void BaseTrafficVehicle::Initialize(const TrafficChain& trafficPath, float lenght, bool isCirclePath) {
    _vehiclePath = trafficPath;
    _pathLenght = lenght;
    _isCirclePath = isCirclePath;
    if (!IsValid()) return;
    const Vec3 origin = Host().Position();
    for (VehicleFrame& frame : frames) {
        for (TrafficFollowerPoint* point : {frame.firstPoint.Get(), frame.secondPoint.Get()})
            point->Initialize(trafficPath, glm::distance(origin, point->Host().Position()));
    }
}

// A vehicle placed down the road may begin at full speed, and StartMovement then takes its
// throttle from that speed. At distance 0 it starts from rest.
void BaseTrafficVehicle::SetTraveledDistance(float distance, bool setMaxSpeed) {
    _passedLenght = distance;
    if (distance > 0 && setMaxSpeed) _currentSpeed = VehicleMaxSpeed();
}

// Puts the frames straight onto the chain without a physics move and connects the crash detectors.
// The detectors are connected even when the vehicle cannot drive, so it can still be hit.
void BaseTrafficVehicle::PrepareToMove(bool checkRotate) {
    if (IsValid()) {
        for (VehicleFrame& frame : frames) {
            if (checkRotate) _passedLenght += VehicleMaxSpeed() * GetWorld().Time().deltaTime;
            TrafficFollowerPoint& front = *frame.firstPoint;
            TrafficFollowerPoint& rear = *frame.secondPoint;
            front.UpdatePosition(_passedLenght);
            rear.UpdatePosition(_passedLenght);
            // Both points must have moved before the rear one turns to the front one, and the root
            // then takes that rotation.
            rear.CachedTransform().LookAt(front.CachedTransform().Position());
            frame.root->Host().SetPose(front.CachedTransform().Position(), rear.CachedTransform().Rotation());
        }
    }
    for (const Ref<CrashDetectCollider>& collider : crashColliders) {
        if (CrashDetectCollider* detector = collider.Get()) {
            detector->Initialize();
            // No subscription is kept in the vehicle; Realize ends the listening by clearing the
            // detector's listeners.
            Listen(detector->OnCollisionDetect(), [this](const Collision& hit) { CollisionDetect(hit); }).Release();
        }
    }
}

// Each root sits on its front point and faces along the line from the rear point, so the frames of
// a long vehicle bend through a curve one by one.
void BaseTrafficVehicle::PlaceFrames(bool kinematicMove) {
    for (VehicleFrame& frame : frames) {
        TrafficFollowerPoint& front = *frame.firstPoint;
        TrafficFollowerPoint& rear = *frame.secondPoint;
        front.UpdatePosition(_passedLenght);
        rear.UpdatePosition(_passedLenght);
        rear.CachedTransform().LookAt(front.CachedTransform().Position());
        const Pose pose{front.CachedTransform().Position(), rear.CachedTransform().Rotation()};
        if (kinematicMove)
            frame.root->MoveTo(pose);
        else
            frame.root->Host().SetPose(pose.position, pose.rotation);
    }
}

void BaseTrafficVehicle::StartMovement() {
    // A vehicle that reached the end of its chain, or cannot drive, stays where it is.
    if (_finished || !IsValid()) return;
    _currentState = VehicleState::Moving;
    _accelerationTweener.Kill();
    // From the speed, not the factor, and at once: a vehicle still rolling at 1 m/s or more is back at its full
    // fraction from the next step.
    const float duration = _fullThrottleDuration * (1 - _accelerationTimeFactor);
    _accelerationTimeFactor = _currentSpeed;
    _accelerationTweener =
        Tween(this, _currentSpeed, 1.0f, duration, [this](float factor) { _accelerationTimeFactor = factor; });
    _movementUpdate = EveryPhysicsStep([this] { MovementUpdate(); });
    // Started once and left running through stops, because this same check is what sets a waiting
    // vehicle going again.
    if (!_raycastStarted && isDetectionActive && forwardRayPoint) {
        _raycastStarted = true;
        _raycastUpdate = Every(raycastFrequency, [this] { CheckObstacle(); });
    }
    _onStartMovement.Raise();
}

// The physics update goes on while the brakes work, so the vehicle rolls to a halt, and it ends
// only with the tween. Braking time shrinks with the throttle: 2 s from a factor of 0.5 takes 1 s.
void BaseTrafficVehicle::StopMovement() {
    if (_finished || !IsValid()) return;
    _currentState = VehicleState::Waiting;
    _accelerationTweener.Kill();
    _accelerationTweener =
        Tween(this, _accelerationTimeFactor, 0.0f, _fullStopDuration * _accelerationTimeFactor, [this](float factor) {
            _accelerationTimeFactor = factor;
        }).OnComplete([this] { _movementUpdate.Cancel(); });
    _onStopMovement.Raise();
}

void BaseTrafficVehicle::ChangeAccelerationTimeFactor(float factor) {
    _accelerationTimeFactor = Clamp(factor, 0.0f, 1.0f);
}

void BaseTrafficVehicle::MovementUpdate() {
    _accelerationTimeFactor = Clamp(_accelerationTimeFactor, 0.0f, 1.0f);
    // The braking curve runs forwards in time: a factor falling from 1 to 0 reads it from 0 to 1,
    // so 0.75 reads it at 0.25. Both curves give a share of the maximum speed.
    const float fraction = _currentState == VehicleState::Moving
                               ? accelerationCurve.Evaluate(_accelerationTimeFactor)
                               : decelerationCurve.Evaluate(1 - _accelerationTimeFactor);
    _currentSpeed = VehicleMaxSpeed() * Clamp(fraction, 0.0f, 1.0f);
    _passedLenght += FrameTime::FixedDeltaTime * _currentSpeed;
    if (_passedLenght >= _pathLenght) {
        if (_isCirclePath && _pathLenght > 0) {
            // Keeps the overshoot: on a 100 m loop, 100.3 becomes 0.3. The follower points
            // recognise the wrap by this drop.
            _passedLenght -= _pathLenght;
        } else {
            _movementUpdate.Cancel();
            FinishPath();
            // Leaves before the frames are placed, as a finish listener may already have asked for
            // the vehicle to be destroyed.
            return;
        }
    }
    PlaceFrames(true);
}

// Acts only when the answer disagrees with the state, so a tween under way is not restarted at
// each check. Without a ray point nothing blocks, and a waiting vehicle moves off.
void BaseTrafficVehicle::CheckObstacle() {
    if (!isDetectionActive) return;
    bool blocked = false;
    if (const SceneObject* origin = forwardRayPoint.Get()) {
        CastFilter filter;
        filter.layers = _raycastLayers;
        filter.hitTriggers = true;
        // The cast starts at the vehicle itself and would otherwise hit its own front body.
        if (!frames.empty() && frames.front().root) filter.ignoredBody = frames.front().root->Id();
        blocked = static_cast<bool>(GetWorld().System<Physics>().CastSphere(Ray{origin->Position(), origin->Forward()},
                                                                            raycastThiccness, raycastLength, filter));
    }
    if (_currentState == VehicleState::Waiting && !blocked)
        StartMovement();
    else if (_currentState == VehicleState::Moving && blocked)
        StopMovement();
}

void BaseTrafficVehicle::SetCrashed() {
    if (unbreakable) return;
    // Left running, the check could start the wreck driving again once the road ahead was clear.
    _raycastUpdate.Cancel();
    const TrafficVehicleType type = Type();
    // Trams, trains and vehicles of no kind keep their kinematic bodies and go on moving along the
    // chain; the others become loose bodies that physics moves.
    if (type == TrafficVehicleType::None || type == TrafficVehicleType::Tram || type == TrafficVehicleType::Train)
        return;
    for (VehicleFrame& frame : frames) {
        if (Body* body = frame.root.Get()) {
            body->SetKinematic(false);
            body->SetUsesGravity(true);
        }
    }
    _accelerationTweener.Kill();
    _currentSpeed = 0;
    _movementUpdate.Cancel();
}

// The detectors are shut off before the event goes out, so further contacts of the same crash are
// not reported. An unbreakable vehicle returns first and keeps its detectors.
void BaseTrafficVehicle::DetectCrash() {
    if (unbreakable) return;
    Game::Audio::GameFeedbacks::Instance().PlayTrafficCollisionFeedback();
    for (const Ref<CrashDetectCollider>& collider : crashColliders)
        if (CrashDetectCollider* detector = collider.Get()) detector->Realize();
    _onDetectCrash.Raise(*this);
}

void BaseTrafficVehicle::FinishPath() {
    // Once: the obstacle check could otherwise set it off again and finish it a second time.
    if (_finished) return;
    _finished = true;
    _raycastUpdate.Cancel();
    _accelerationTweener.Kill();
    for (const Ref<CrashDetectCollider>& collider : crashColliders)
        if (CrashDetectCollider* detector = collider.Get()) detector->Realize();
    _onStartMovement.RemoveAll();
    _onStopMovement.RemoveAll();
    // Raised last, because the spawner answers by destroying the vehicle.
    _onFinishPath.Raise(*this);
}

// ---- car

void CarTrafficVehicle::Describe(Fields<CarTrafficVehicle>& fields) {
    fields.Inherit<BaseTrafficVehicle>();
    fields.Optional("wheelRadius", &CarTrafficVehicle::wheelRadius);
    fields.Optional("wheels", &CarTrafficVehicle::wheels);
    fields.Optional("currentType", &CarTrafficVehicle::currentType);
}

void CarTrafficVehicle::WheelInfo::Rotate(float angle) const {
    SceneObject* wheel = root.Get();
    if (!wheel) return;
    // A wheel mounted facing the other way has its axis reversed, so the opposite angle makes both
    // sides roll forwards.
    const float turn = side == Side::Left ? -angle : angle;
    wheel->SetLocalRotation(wheel->LocalRotation() * AngleAxis(turn, Axes::Right));
}

void CarTrafficVehicle::OnCreate() {
    BaseTrafficVehicle::OnCreate();
    for (const Ref<SceneObject>& wheel : wheels) {
        SceneObject* root = wheel.Get();
        if (!root) continue;
        // In the car's own space, a wheel whose right axis points to negative x is a left one,
        // whichever way the car faces.
        const Vec3 right = Host().InverseTransformDirection(root->Right());
        _wheelInfos.push_back({wheel, right.x < 0 ? Side::Left : Side::Right});
    }
}

void CarTrafficVehicle::MovementUpdate() {
    BaseTrafficVehicle::MovementUpdate();
    if (wheelRadius <= 0) return;
    // Distance covered divided by the circumference gives turns: 0.2 m on a 0.4 m radius is about
    // 0.08 of a turn, or 29 degrees. The base update runs first so that this uses the step's own
    // speed.
    const float angle = _currentSpeed * FrameTime::FixedDeltaTime / (2 * Pi * wheelRadius) * 360;
    for (const WheelInfo& wheel : _wheelInfos) wheel.Rotate(angle);
}

// The player's hit counts only from a minimum relative speed; gentler touches change nothing. A
// hard one wrecks the car, reports the crash and may damage the player's vehicle.
void CarTrafficVehicle::CollisionDetect(const Collision& collision) {
    VehicleInfo* hitter = VehicleInfoOf(collision.other.Get());
    if (IsPlayerVehicle(hitter)) {
        if (glm::length(collision.relativeVelocity) < General().minTrafficCollisionFactor) return;
        SetCrashed();
        DetectCrash();
        Game::Vehicle::VehicleVariant* skin = hitter->CurrentVehicleVariant();
        if (!skin) return;
        if (auto* tracker = skin->Host().FindInChildren<Draxel::VehiclePhysics::CollisionTracker>(true)) {
            Game::Vehicle::DamageData damage;
            if (tracker->CanApplyDamage(collision, damage)) tracker->TryApplyDamage(damage);
        }
        // An unbreakable car keeps its detectors and can be hit again. Damage is offered at each
        // hard hit, but the restored velocity and the effect come only with the first.
        if (std::exchange(_isCrashed, true)) return;
        // The player drives on as before the hit.
        if (Body* body = skin->VehicleRigidbody())
            if (auto* physics = skin->GetVehicleController()) body->SetVelocity(physics->LastVelocity());
        if (!frames.empty() && frames.front().root && frames.front().firstPoint && frames.front().secondPoint) {
            const VehicleFrame& frame = frames.front();
            const Vec3 middle = (frame.firstPoint->Host().Position() + frame.secondPoint->Host().Position()) * 0.5f;
            SceneObject& root = frame.root->Host();
            Managers::ObjectStorage::Instance().CreateTrafficEasyCollisionEffect(middle, root.Rotation(), &root);
        }
        return;
    }
    // Contact with other traffic loosens the car at any speed, but brings no feedback and no crash
    // event.
    if (TrafficVehicleOf(collision.other.Get())) SetCrashed();
}

// ---- rail

void RailTrafficVehicle::Describe(Fields<RailTrafficVehicle>& fields) {
    fields.Inherit<BaseTrafficVehicle>();
    fields.Optional("currentType", &RailTrafficVehicle::currentType);
}

void RailTrafficVehicle::CollisionDetect(const Collision& collision) {
    if (!IsPlayerVehicle(VehicleInfoOf(collision.other.Get()))) return;
    const Body* body = collision.otherBody.Get();
    const float mass = body ? body->Mass() : 0;
    // The threshold grows with the mass of the body that hit: at a factor of 3, a body of 1000
    // needs an impulse of at least 3000. Without a body the mass is 0 and the hit counts.
    if (glm::length(collision.impulse) < mass * General().minRailCollisionFactor) return;
    // Called separately because SetCrashed returns at once for an unbreakable vehicle, before it
    // reaches the obstacle check.
    DropObstacleCheck();
    SetCrashed();
    DetectCrash();
}

}  // namespace Game::Traffic
