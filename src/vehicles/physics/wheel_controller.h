// One wheel, on a child object of the vehicle body, placed where the suspension is mounted with its up axis along the
// suspension. Every physics step it finds the ground below the tyre (a batch of rays along the contact patch,
// averaged, or one ray while the vehicle is parked), works out the spring and damper, turns wheel spin and ground
// speed into slip, reads grip off its friction preset and pushes the body at the contact. It also poses the visual
// wheel, its non-rotating parts and a rim collider, lifts the visual over small obstacles and pushes props it runs
// over. The vehicle controller writes its motor torque, brake torque and steer angle. Braked at a crawl, the tyre holds
// like static friction, along and across, instead of braking by speed, so that a vehicle stands still on a slope.
// A wheel of a vehicle is stepped by that vehicle, right after it has written the step's torques, whatever order
// their hooks were enabled in; only while the vehicle's controller is off does the wheel step by its own hook.
//
// Units: metres, newtons, N·m, degrees for steering and spin angle, rad/s for spin.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "vehicles/physics/friction_preset.h"

class Body;
class Physics;

namespace Draxel::VehiclePhysics {

class VehicleController;

class WheelController : public Component {
public:
    static void Describe(Fields<WheelController>& fields);

    NAMED_MEMBER_ENUM(Side, Left = -1, Right = 1, Center = 0, Auto = 2);

    struct Wheel {
        static void Describe(Fields<Wheel>& fields);

        float rimOffset = 0;      // m, from the mount towards the outside
        float tireRadius = 0.4f;  // m
        float width = 0.25f;      // m
        Ref<SceneObject> visual;
        Ref<SceneObject> nonRotating;  // brake calipers and the like: steered, not spun

        // run-time
        Ref<SceneObject> rim;
        Vec3 worldPosition{0};
        Quat worldRotation = NoRotation;
        float angularVelocity = 0;             // rad/s
        float freeRollingAngularVelocity = 0;  // rad/s
        float residualAngularVelocity = 0;     // rad/s: spin left over from the air
        float steerAngle = 0;                  // degrees
        float rotationAngle = 0;               // degrees
        Vec3 up{0, 1, 0};
        Vec3 inside{0};
        Vec3 forward{0, 0, 1};
        Vec3 right{1, 0, 0};
        float tireLoad = 0;     // N
        float motorTorque = 0;  // N·m
        float brakeTorque = 0;  // N·m
        Vec3 nonRotatingPostionOffset{0};
    };

    struct Spring {
        static void Describe(Fields<Spring>& fields);

        float maxLength = 0.3f;  // m
        Curve forceCurve;        // force share over compression share; linear when empty
        float maxForce = 22000;  // N

        // run-time
        float length = 0;  // m
        float prevLength = 0;
        float compressionPercent = 0;
        float force = 0;     // N
        float velocity = 0;  // m/s
        Vec3 targetPoint{0};
        float overflow = 0;  // m: how far the ground is above full compression
        float prevOverflow = 0;
        float overflowVelocity = 0;
        float bottomOutForce = 0;  // N
    };

    struct Damper {
        static void Describe(Fields<Damper>& fields);

        Curve dampingCurve;  // force share over |spring velocity|; (0, 0) to (100, 400) when empty
        float unitBumpForce = 800;
        float unitReboundForce = 1000;
        float force = 0;  // N
    };

    struct Friction {
        float slip = 0;
        float speed = 0;  // m/s
        float force = 0;  // N
    };

    struct WheelHit {
        CastHit raycastHit;
        float angleForward = 0;  // rad, the ray's angle around the axle
        float distanceFromTire = 0;
        Vec2 offset{0};  // x sideways, y along the tyre
        float weight = 0;
        bool valid = false;
        float curvatureOffset = 0;
        Vec3 groundPoint{0};
        Vec3 forwardDir{0};
        Vec3 sidewaysDir{0};

        Vec3 Point() const { return groundPoint; }
        Vec3 Normal() const { return raycastHit.normal; }
    };

    Wheel wheel;
    Spring spring;
    Damper damper;
    Ref<SceneObject> parent;  // the body's object; the nearest above with a body when not set
    bool useRimCollider = true;
    Side vehicleSide = Side::Auto;
    FrictionPreset::FrictionPresetEnum activeFrictionPresetEnum = FrictionPreset::FrictionPresetEnum::TarmacDry;
    int forwardScanResolution = 3;  // rays along the contact patch
    bool debug = false;

    // ---- what the vehicle and others read and write
    float MotorTorque() const { return wheel.motorTorque; }
    void SetMotorTorque(float torque) { wheel.motorTorque = torque; }
    float BrakeTorque() const { return wheel.brakeTorque; }
    /// Negative torque is stored as 0, with a warning.
    void SetBrakeTorque(float torque);
    float SteerAngle() const { return wheel.steerAngle; }
    void SetSteerAngle(float degrees) { wheel.steerAngle = degrees; }
    bool IsGrounded() const { return _hasHit; }
    float TireRadius() const { return wheel.tireRadius; }
    void SetTireRadius(float radius);
    /// Current length over maximum length.
    float SpringCompression() const { return 1 - spring.compressionPercent; }
    float SpringLength() const { return spring.maxLength; }
    void SetSpringLength(float length) { spring.maxLength = length; }
    float SpringMaximumForce() const { return spring.maxForce; }
    const Curve& SpringCurve() const { return spring.forceCurve; }
    const Curve& DamperCurve() const { return damper.dampingCurve; }
    Side VehicleSide() const { return vehicleSide; }
    SceneObject* Parent() const { return parent.Get(); }
    SceneObject* Visual() const { return wheel.visual.Get(); }
    bool SingleRay() const { return _singleRay; }
    void SetSingleRay(bool single) { _singleRay = single; }
    const Friction& ForwardFriction() const { return _fFriction; }
    const Friction& SideFriction() const { return _sFriction; }
    const WheelHit& Hit() const { return _wheelHit; }
    const std::vector<WheelHit>& WheelHits() const { return _wheelHits; }
    const FrictionPreset& ActiveFrictionPreset() const { return *_activeFrictionPreset; }
    /// The part of the body's mass this wheel holds when it brakes at a crawl, kg; the vehicle shares the body's
    /// mass among its grounded wheels by load. 0: the tyre's load over gravity.
    float HeldMass() const { return _heldMass; }
    void SetHeldMass(float kilograms) { _heldMass = kilograms; }

    static Side DetermineSide(const Vec3& point, const SceneObject& reference);

    /// One physics step of this wheel: ground, suspension, friction and pushes.
    void Step();
    /// Its body asleep at the last step, which left the wheel as it stays while the body sleeps.
    bool IsSettledAsleep() const { return _settledAsleep; }
    /// The vehicle that steps this wheel while its controller is enabled.
    void SetSteppedBy(VehicleController* vehicle);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void MakeRim();
    void BuildScanParameters();
    void CreateBuffers();
    void ReleaseBuffers();
    void DetectGround();
    void CastSingleRay(const Vec3& start);
    void CastScanRays(const Vec3& start);
    void UpdateSuspension();
    void UpdateDirections();
    void UpdatePose();
    void UpdateFriction();
    /// The force a braked wheel near rest holds against along `direction` (N), moving along it at `speed`, with the
    /// push it has learnt, at most `limit`.
    float Hold(const Vec3& direction, float speed, float& learnt, float limit);
    void ApplyForces();
    void LiftVisual(const Vec3& forcePoint);
    void PlaceRim();
    float SideSign() const;

    Physics* _physics = nullptr;
    PhysicsSpace* _space = nullptr;  // and the body's handle, refreshed every step
    BodyId _bodyId;
    bool _settledAsleep = false;
    Ref<Body> _parentRigidbody;
    Ref<VehicleController> _steppedBy;
    const FrictionPreset* _activeFrictionPreset = nullptr;
    Friction _fFriction;
    Friction _sFriction;
    std::vector<WheelHit> _wheelHits;
    WheelHit _wheelHit;
    WheelHit _singleWheelHit;
    bool _hasHit = true;
    bool _prevHasHit = true;
    bool _singleRay = false;
    Quat _totalRotation = NoRotation;
    float _boundsY = 0, _boundsW = 0, _stepY = 0;
    float _rayLength = 0;
    int _minDistRayIndex = -1;
    Vec3 _transformUp{0, 1, 0}, _transformForward{0, 0, 1}, _transformRight{1, 0, 0}, _transformPosition{0};
    Quat _transformRotation = NoRotation;
    float _maxPutDownForce = 0;
    Vec3 _wheelDown{0, -1, 0};
    float _prevForwardSpeed = 0;
    float _prevFreeRollingAngularVelocity = 0;
    float _motorForce = 0, _brakeForce = 0;
    float _heldMass = 0;        // kg
    float _learntHold = 0;      // N along the ground's forward direction, beyond the slope's pull
    float _learntSideHold = 0;  // N along its sideways direction
    std::vector<RayQuery> _rays;
    std::vector<CastHit> _rayHits;
    uint32_t _rayMask = ~0u;
    uint32_t _visualOffsetMask = 0;
    bool _applyForceToOthers = false;
    float _forceToOthers = 1;
    ForceMode _forceModeToOthers = ForceMode::Force;
    float _currentVisualOffset = 0, _targetVisualOffset = 0;
    float _visualOffsetIncreaseSpeed = 1, _visualOffsetDecreaseSpeed = 1;
    Vec3 _rimPlaced{NAN};  // the rim's last local position, to move it only when it has really moved
    float _rimSteerPlaced = NAN;
};

}  // namespace Draxel::VehiclePhysics
