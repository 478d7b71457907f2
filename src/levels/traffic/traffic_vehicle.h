// A traffic vehicle glides along a chain of paths, its bodies placed by distance: each body (a frame) hangs between a
// front and a rear follower point that walk the chain a fixed distance behind the vehicle's origin, so a tram's
// cars bend round a curve one after another. Its speed is its top speed times a curve of a factor that a tween drives
// to 1 when it sets off and to 0 when it brakes; a sphere cast ahead, a few times a second, brakes it for what stands
// in its way and lets it go again once the way is clear. The bodies are kinematic while driving, so nothing pushes
// them; a car that is hit becomes loose and tumbles, a tram or train keeps going and its owner decides what that costs.
//
// The vehicle reaches the end of its chain once: it stops for good, reports no more hits and tells its owner, who may
// remove it. Designer data without frames, follower points or curves is reported when the vehicle is made, and such
// a vehicle never moves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "foundation/kit/values/min_max.h"

class Body;
class Collider;
class ScenePath;
struct Collision;

namespace Game::Traffic {

NAMED_ENUM(TrafficVehicleType, None = 0, Car = 1, Tram = 2, Train = 3, Plane = 4, Truck = 5, AirportVehicles = 6,
           TruckWithTrailer = 7, Forklift = 8, SportCar = 9, Cart = 10);

using TrafficChain = std::vector<Ref<ScenePath>>;

/// A point that walks a chain of paths a fixed distance behind its vehicle's origin.
class TrafficFollowerPoint final : public Component {
public:
    static void Describe(Fields<TrafficFollowerPoint>& fields);

    void Initialize(const TrafficChain& path, float offset);
    /// `distance` is the vehicle's along the whole chain; a smaller one than the last means a loop began again.
    void UpdatePosition(float distance);
    SceneObject& CachedTransform() { return Host(); }

private:
    float PieceLength(int index) const;

    int _currentPathIndex = 0;
    float _offset = 0;
    float _currentPathDistance = 0;
    float _prevDist = 0;
    Ref<ScenePath> _currentPath;
    TrafficChain _targetPath;
};

/// Hands the collisions that begin on one collider to its vehicle.
class CrashDetectCollider final : public Component {
public:
    static void Describe(Fields<CrashDetectCollider>& fields);

    Ref<Collider> detectCollider;

    Event<const Collision&>& OnCollisionDetect() { return _onCollisionDetect; }
    void Initialize();
    /// No more hits are told, and nobody listens any more.
    void Realize();

private:
    Subscription _detectCollision;
    Event<const Collision&> _onCollisionDetect;
};

class BaseTrafficVehicle;
class TrafficSpawner;

class ICrashHandler {
public:
    virtual void Handle(TrafficSpawner& spawner, BaseTrafficVehicle& crashedVehicle) = 0;

protected:
    ~ICrashHandler() = default;
};

class BaseCrashHandler : public Component, public ICrashHandler {
public:
    static void Describe(Fields<BaseCrashHandler>& fields);
};

class BaseTrafficVehicle : public Component {
public:
    NAMED_MEMBER_ENUM(VehicleState, None = 0, Stopped = 1, Moving = 2, Waiting = 3);
    NAMED_MEMBER_ENUM(Side, None = 0, Left = 1, Right = 2);

    /// One rigid body of the vehicle, between its front and rear points.
    struct VehicleFrame {
        static void Describe(Fields<VehicleFrame>& fields);
        Ref<Body> root;
        Ref<TrafficFollowerPoint> firstPoint;
        Ref<TrafficFollowerPoint> secondPoint;
    };

    static void Describe(Fields<BaseTrafficVehicle>& fields);

    bool unbreakable = false;
    bool isDetectionActive = false;
    Ref<SceneObject> forwardRayPoint;
    std::vector<std::string> raycastLayerMask;          // the layers the check sees; none named: every layer
    float raycastThiccness = 0.4f;                      // m
    float raycastLength = 2;                            // m
    float raycastFrequency = 0.1f;                      // s
    MinMaxFloat maxSpeedRange;                          // m/s
    MinMaxFloat fullThrottleDurationRange{1.2f, 1.8f};  // s
    MinMaxFloat fullStopDurationRange{0.8f, 1.2f};      // s
    Curve accelerationCurve;
    Curve decelerationCurve;
    std::vector<Ref<CrashDetectCollider>> crashColliders;
    std::vector<VehicleFrame> frames;  // front first

    virtual TrafficVehicleType Type() const { return TrafficVehicleType::None; }
    VehicleState CurrentState() const { return _currentState; }
    Event<>& OnStopMovement() { return _onStopMovement; }
    Event<>& OnStartMovement() { return _onStartMovement; }
    Event<BaseTrafficVehicle&>& OnFinishPath() { return _onFinishPath; }
    Event<BaseTrafficVehicle&>& OnDetectCrash() { return _onDetectCrash; }
    float SpeedModifier() const { return _speedModifier; }
    void SetSpeedModifier(float modifier) { _speedModifier = modifier; }
    /// Drawn from the range on first reading, times the speed modifier, then fixed.
    float VehicleMaxSpeed();
    Vec3 FirstPosition() const;
    Vec3 BackPosition() const;
    float CurrentSpeed() const { return _currentSpeed; }
    float PassedLength() const { return _passedLenght; }
    float PathLength() const { return _pathLenght; }
    bool HasFinishedPath() const { return _finished; }
    /// Its designer data lets it drive: frames with a body and both points each, and both curves.
    bool IsValid() const;

    void Initialize(const TrafficChain& trafficPath, float lenght, bool isCirclePath);
    void SetTraveledDistance(float distance, bool setMaxSpeed);
    /// Puts every body in its place on the path at once and arms the crash colliders; with `checkRotate` it first
    /// moves on by a frame's drive per body, so that its points part and it faces along the path.
    void PrepareToMove(bool checkRotate);
    void StartMovement();
    void StopMovement();
    void ChangeAccelerationTimeFactor(float factor);

    virtual void SetCrashed();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void MovementUpdate();
    virtual void CollisionDetect(const Collision&) {}
    void DetectCrash();
    void FinishPath();
    void DropObstacleCheck() { _raycastUpdate.Cancel(); }

    float _currentSpeed = 0;  // m/s

private:
    void ReportDesignErrors() const;
    void PlaceFrames(bool kinematicMove);
    void CheckObstacle();

    bool _isCirclePath = false;
    TrafficChain _vehiclePath;
    float _accelerationTimeFactor = 0;
    std::optional<float> _maxSpeed;
    float _fullThrottleDuration = 0;
    float _fullStopDuration = 0;
    float _pathLenght = 0;
    float _passedLenght = 0;
    TweenHandle _accelerationTweener;
    Subscription _movementUpdate;
    Subscription _raycastUpdate;
    bool _raycastStarted = false;
    uint32_t _raycastLayers = ~0u;
    bool _finished = false;
    VehicleState _currentState = VehicleState::None;
    float _speedModifier = 1;
    Event<> _onStopMovement;
    Event<> _onStartMovement;
    Event<BaseTrafficVehicle&> _onFinishPath;
    Event<BaseTrafficVehicle&> _onDetectCrash;
};

/// A road vehicle: it turns its wheels as it drives, and a hit by the player's vehicle or by other traffic sets it
/// loose.
class CarTrafficVehicle final : public BaseTrafficVehicle {
public:
    struct WheelInfo {
        Ref<SceneObject> root;
        Side side = Side::None;
        void Rotate(float angle) const;
    };

    static void Describe(Fields<CarTrafficVehicle>& fields);

    float wheelRadius = 0.35f;  // m
    std::vector<Ref<SceneObject>> wheels;
    TrafficVehicleType currentType = TrafficVehicleType::Car;

    TrafficVehicleType Type() const override { return currentType; }

protected:
    void OnCreate() override;
    void MovementUpdate() override;
    void CollisionDetect(const Collision& collision) override;

private:
    bool _isCrashed = false;
    std::vector<WheelInfo> _wheelInfos;
};

/// A tram or a train: a hard hit by the player's vehicle is told to its owner, and it drives on.
class RailTrafficVehicle final : public BaseTrafficVehicle {
public:
    static void Describe(Fields<RailTrafficVehicle>& fields);

    TrafficVehicleType currentType = TrafficVehicleType::Tram;

    TrafficVehicleType Type() const override { return currentType; }

protected:
    void CollisionDetect(const Collision& collision) override;
};

/// The traffic vehicle on this object or above it, if any.
BaseTrafficVehicle* TrafficVehicleOf(const Collider* collider);

}  // namespace Game::Traffic
