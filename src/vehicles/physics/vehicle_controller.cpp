/*
 * Runs one vehicle's physics step. UpdateBody reads the body's velocity and writes brakes, drive
 * and steering into the wheels, and only then are the wheels stepped, so they push with this
 * step's values. Initialize runs once, from OnStart, the first physics step or a trailer link,
 * whichever comes first. `_space` and `_bodyId` are set by UpdateBody, and ShareMass relies on
 * them. A vehicle parked asleep with everything settled skips the whole step.
 */
#include "vehicles/physics/vehicle_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "vehicles/physics/collision_tracker.h"
#include "vehicles/physics/utility.h"
#include "vehicles/physics/wheel_controller.h"

namespace Draxel::VehiclePhysics {

void VehicleController::Describe(Fields<VehicleController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("active", &VehicleController::active);
    fields.Optional("steering", &VehicleController::steering);
    fields.Optional("engine", &VehicleController::engine);
    fields.Optional("transmission", &VehicleController::transmission);
    fields.Optional("axles", &VehicleController::axles);
    fields.Optional("brakes", &VehicleController::brakes);
    fields.Optional("trailer", &VehicleController::trailer);
}

InputStates& VehicleController::Input() {
    VehicleController* from = _inputFrom.Get();
    // Asks the tower through its own Input(), so a tower that itself shares another's input passes
    // that on. If the tower is gone, the vehicle reads its own input again.
    return from && from != this ? from->Input() : _input;
}

// Acts only on a change, so repeated calls neither restart the engine nor touch the brakes.
void VehicleController::SetActive(bool value) {
    if (value && !active) {
        Activate();
    } else if (!value && active) {
        Suspend();
    }
    active = value;
}

void VehicleController::TryInitialize() {
    if (!_initialized) Initialize();
}

void VehicleController::Initialize() {
    _physics = &GetWorld().System<Physics>();
    _vehicleRigidbody = Host().Find<Body>();
    if (!Host().Find<CollisionTracker>()) Host().Add<CollisionTracker>();
    steering.Initialize(*this);
    for (Axle& axle : axles) axle.Initialize(*this);
    _wheels.clear();
    for (const Axle& axle : axles) {
        // These are copies, taken once the axles are initialised; a field changed later in an
        // axle's Wheel does not reach its copy here.
        _wheels.push_back(axle.leftWheel);
        _wheels.push_back(axle.rightWheel);
    }
    TakeOverWheels();
    engine.Initialize(*this);
    transmission.Initialize(*this);
    brakes.Initialize(*this);
    // A trailer starts switched off whatever `active` says, until a vehicle connects it. It needs
    // the engine and wheels, so it comes after them.
    if (trailer.IsTrailer()) Suspend();
    // Initialised before the trailer link, which may connect a trailer and copy input into it.
    _input.SetController(this);
    // Set before the trailer link runs, so a TryInitialize that comes back to this vehicle from
    // there does nothing.
    _initialized = true;
    trailer.Initialize(*this);
    // Called directly, because SetActive would see no change from `active` and skip the work.
    active ? Activate() : Suspend();
}

void VehicleController::Activate() {
    active = true;
    if (!engine.IsRunning()) engine.Start();
    for (Wheel& wheel : _wheels) {
        wheel.ResetBrakes(0);
        wheel.Activate();
    }
}

void VehicleController::Suspend() {
    active = false;
    if (engine.IsRunning()) engine.Stop();
    for (Wheel& wheel : _wheels) {
        // A light hold for a vehicle left standing; Activate resets it to 0.
        wheel.SetBrakeIntensity(0.2f);
        wheel.Suspend();
    }
}

void VehicleController::OnStart() {
    TryInitialize();
}

void VehicleController::TakeOverWheels() {
    _steppedWheels.clear();
    for (WheelController* wheel : Host().FindAllInChildren<WheelController>(true)) {
        // Only controllers directly under this object are taken; those nested deeper are not
        // stepped here.
        if (wheel->Parent() != &Host()) continue;
        wheel->SetSteppedBy(this);
        _steppedWheels.emplace_back(wheel);
    }
}

void VehicleController::OnPhysicsStep() {
    TryInitialize();
    // Parked asleep on its brakes, with its wheels settled, a step would work out what the last one did.
    if (_settledAsleep && IsParkedAsleep()) return;
    UpdateBody();
    bool wheelsSettled = true;
    for (const Ref<WheelController>& wheel : _steppedWheels) {
        WheelController* live = wheel.Get();
        if (!live || !live->IsActiveAndEnabled()) continue;
        live->Step();
        // One wheel that is not settled is enough to keep the full step running next time.
        wheelsSettled &= live->IsSettledAsleep();
    }
    // Checked again after the step, because the wheels or brakes may have woken the body during
    // it.
    _settledAsleep = wheelsSettled && IsParkedAsleep() && brakes.IsSettled() && _lastVelocity == Vec3(0) &&
                     _space->AngularVelocity(_bodyId) == Vec3(0);
}

bool VehicleController::IsParkedAsleep() {
    // `_space` is null until the first UpdateBody with a body, so the first step is never skipped.
    // A vertical input of 0.03 lies outside the dead zone and ends the parking.
    return !active && _space && _space->IsSleeping(_bodyId) && Utility::IsDeadzoneZero(Input().Vertical());
}

void VehicleController::UpdateBody() {
    Body* body = _vehicleRigidbody.Get();
    if (!body) return;
    // Through the handle: a body's own methods look the physics up on every call.
    _space = &_physics->Space();
    _bodyId = body->Id();
    PhysicsSpace& space = *_space;
    _lastVelocity = space.Velocity(_bodyId);
    // Turned into the object's frame, so z is the forward speed: negative when rolling backwards.
    _velocity = Host().InverseTransformDirection(_lastVelocity);
    _forwardVelocity = _velocity.z;

    brakes.Update();
    if (active) {
        // Forces never wake a body, so driving does; and a sleeping body's wheels push nothing, so neither do its
        // anti-roll bars (a push judged against gravity alone would wake it).
        if (!Utility::IsDeadzoneZero(Input().Vertical()) && space.IsSleeping(_bodyId)) space.WakeUp(_bodyId);
        if (!space.IsSleeping(_bodyId)) {
            for (Axle& axle : axles) axle.Update();
        }
        // A trailer has no drive of its own but still steers.
        if (!trailer.IsTrailer()) ApplyDrive();
        steering.Steer();
        steering.AdjustGeometry();
    }
    // Runs after the drive, so the reduction it sets counts from the next step's engine update.
    LimitPower();
    // No pull to rest: a push that cancels the body's motion hides it from the braked wheels, which hold the vehicle
    // still, and damps the springs into a slow sag.
    ShareMass();

    const Vec3 spin = space.AngularVelocity(_bodyId);
    // A spin of 20 rad/s is cut to 10 about the same axis.
    if (glm::length(spin) > MaxAngularVelocity)
        space.SetAngularVelocity(_bodyId, ClampLength(spin, MaxAngularVelocity));
}

// The order matters: the engine's torque is brought up to date and the gear chosen before the
// ratio is applied.
void VehicleController::ApplyDrive() {
    engine.Update();
    transmission.Update();
    transmission.TorqueSplit(transmission.TransmitTorque(engine.Torque()));
}

// Fades the power out over the last fifth below the limit. With a limit of 20 m/s nothing is taken
// up to 16; at 18 the share is 0.5 and the reduction 0.25; from 20 on it is 1. A limit of 0 skips
// the division and gives no reduction.
void VehicleController::LimitPower() {
    float reduction = 0;
    const float speed = std::abs(_forwardVelocity);
    if (_speedLimiter != 0 && speed > 0.8f * _speedLimiter) {
        const float over = Clamp01((speed - 0.8f * _speedLimiter) / (0.2f * _speedLimiter));
        reduction = std::min(1.0f, over * over);
    }
    engine.SetPowerReduction(reduction);
}

// The shares of the grounded wheels add up to the whole mass: 1500 kg with loads of 3000, 3000,
// 2000 and 2000 gives 450, 450, 300 and 300. The loads are those of the wheels' last step, as they
// are stepped after this.
void VehicleController::ShareMass() {
    float load = 0;
    for (const Wheel& wheel : _wheels) {
        const WheelController* controller = wheel.GetWheelController();
        if (controller && controller->IsGrounded()) load += controller->wheel.tireLoad;
    }
    const float mass = _space->Mass(_bodyId);
    for (Wheel& wheel : _wheels) {
        WheelController* controller = wheel.GetWheelController();
        if (!controller) continue;
        // A wheel in the air holds nothing, and with no load at all the division is skipped.
        const bool carries = load > 0 && controller->IsGrounded();
        controller->SetHeldMass(carries ? mass * controller->wheel.tireLoad / load : 0);
    }
}

void VehicleController::AddForceAtPoint(const Vec3& force, const Vec3& point) {
    // Before the first step there is no space to push in, and the force is dropped.
    if (_space) _space->AddForceAtPoint(_bodyId, force, point);
}

void VehicleController::OnDestroy() {
    // Stops a trailer slide still under way.
    trailer.ProcessOnDestroy();
}

}  // namespace Draxel::VehiclePhysics
