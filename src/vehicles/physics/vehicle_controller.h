// The wheeled-vehicle physics of one skin, on the skin's object beside its body. Every physics step it reads the body's
// velocity, updates the brakes and, while active, the anti-roll bars, the engine and gearbox (not on a trailer) and the
// steering, and writes motor torque, brake torque and steer angle into its wheels; then it steps its wheels
// (WheelController), which find the ground and push the body themselves. An inactive vehicle holds its brakes, stops
// its engine and lets each wheel use a single ground ray. Standing still, it is held by its braked wheels, each
// holding its share of the mass.
//
// Speeds in m/s (forward speed signed along the body's forward axis), torques in N·m, power in kW.
#pragma once

#include <vector>

#include "engine/physics/physics_handles.h"
#include "engine/scene/component.h"
#include "vehicles/physics/axle.h"
#include "vehicles/physics/brakes.h"
#include "vehicles/physics/engine.h"
#include "vehicles/physics/input_states.h"
#include "vehicles/physics/steering.h"
#include "vehicles/physics/trailer_handler.h"
#include "vehicles/physics/transmission.h"

class Body;
class Physics;
class PhysicsSpace;

namespace Draxel::VehiclePhysics {

class VehicleController : public Component {
public:
    static void Describe(Fields<VehicleController>& fields);

    /// Rotation speeds above this are cut back every step, rad/s.
    static constexpr float MaxAngularVelocity = 10;

    bool active = true;  // the starting state
    Steering steering;
    Engine engine;
    Transmission transmission;
    std::vector<Axle> axles;
    Brakes brakes;
    TrailerHandler trailer;

    bool Active() const { return active; }
    void SetActive(bool value);
    bool Initialized() const { return _initialized; }
    void TryInitialize();
    void Initialize();

    /// Its own, or the tower's while the trailer link shares it.
    InputStates& Input();
    /// The trailer link's "all enable" mode makes a trailer read its tower's input; none reads its own again.
    void ShareInput(VehicleController* from) { _inputFrom = from; }
    /// 0: no limit, m/s.
    float SpeedLimiter() const { return _speedLimiter; }
    void SetSpeedLimiter(float metresPerSecond) { _speedLimiter = metresPerSecond; }
    float ForwardVelocity() const { return _forwardVelocity; }
    float Speed() const { return std::abs(_forwardVelocity); }
    /// In the body's frame.
    Vec3 LocalVelocity() const { return _velocity; }
    /// The body's world velocity at the start of the last physics step, before anything it hit stopped it.
    Vec3 LastVelocity() const { return _lastVelocity; }
    const std::vector<Wheel>& Wheels() const { return _wheels; }
    std::vector<Wheel>& Wheels() { return _wheels; }
    Body* VehicleRigidbody() const { return _vehicleRigidbody.Get(); }
    /// For pushes in the step, which go by handle. Valid from the first step on.
    void AddForceAtPoint(const Vec3& force, const Vec3& point);

    void Activate();
    void Suspend();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    /// Its wheels, in the scene's order: it steps them itself once it has written their torques.
    void TakeOverWheels();
    /// The body's velocity in, brakes, drive and steering out into the wheels.
    void UpdateBody();
    /// Switched off, asleep, and not told to drive (a trailer hears its tower).
    bool IsParkedAsleep();
    void ApplyDrive();
    void LimitPower();
    /// Tells each grounded wheel the share of the body's mass it holds when braked, by its load.
    void ShareMass();

    InputStates _input;
    Ref<VehicleController> _inputFrom;
    std::vector<Wheel> _wheels;
    std::vector<Ref<WheelController>> _steppedWheels;
    float _speedLimiter = 0;
    float _forwardVelocity = 0;
    Vec3 _velocity{0};
    Vec3 _lastVelocity{0};
    Ref<Body> _vehicleRigidbody;
    Physics* _physics = nullptr;
    PhysicsSpace* _space = nullptr;  // and the body's handle, refreshed every step
    BodyId _bodyId;
    bool _settledAsleep = false;  // parked asleep at the last step, which left brakes and wheels as they stay
    bool _initialized = false;
};

}  // namespace Draxel::VehiclePhysics
