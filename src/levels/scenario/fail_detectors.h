// Small scene components that turn physical situations into a failed level: touching a forbidden object
// (FailCollider), entering a forbidden area (FailTrigger, after its delay in scaled seconds), overturning
// (FallDetector, on a vehicle) and being hit hard by a moving hazard (MovingFailDetector). Each finds the vehicle
// involved, the VehicleInfo on the collider's object or above, and asks the current level's scenario to fail for it,
// which it does only for the current vehicle or one attached to it.
#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class Body;

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::FailSystem {

/// The vehicle a collider belongs to, or null.
Game::Vehicle::VehicleInfo* VehicleOf(const Collider* collider);
/// Fails the current level's scenario for the vehicle; false when no level is current.
bool TryForceFail(const Game::Vehicle::VehicleInfo* vehicle);

class FailCollider final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<FailCollider>& fields);
    void OnCollisionBegin(const Collision& collision) override;
};

class FailTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<FailTrigger>& fields);

    float delay = 0;  // s from entry to the fail, whether or not the vehicle is still inside; 0: the next frame

    void OnTriggerEnter(const TriggerContact& contact) override;
};

class FallDetector final : public Component {
public:
    static void Describe(Fields<FallDetector>& fields);

    /// s that a vehicle must lie tilted, with at most half its wheels on the ground.
    static constexpr float Timeout = 0.3f;
    /// Degrees between the vehicle's up and the sky above which it counts as tilted.
    static constexpr float MinAngle = 60;

    Ref<Game::Vehicle::VehicleInfo> vehicleInfo;
    Ref<Draxel::VehiclePhysics::VehicleController> vehicleController;

    bool FlippedOver() const { return _flippedOver; }

protected:
    void OnPhysicsStep() override;

private:
    bool _flippedOver = false;
    float _timeSinceFlip = 0;
};

class MovingFailDetector final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<MovingFailDetector>& fields);

    /// m/s above which the hazard is armed.
    static constexpr float MinVelocity = 1;
    /// A hit fails when its impulse (N s) reaches this share of the vehicle's mass (kg).
    static constexpr float MinImpulsePerMass = 0.3f;

    /// Armed from the frame after it first moves faster than MinVelocity until it first slows down, never again.
    bool IsDetecting() const { return _isDetecting; }

    void OnCollisionBegin(const Collision& collision) override;

protected:
    void OnCreate() override;

private:
    Ref<Body> _rigidbody;
    bool _isDetecting = false;
    bool _isMoving = false;
    Subscription _velocityDisposable;
};

}  // namespace Game::FailSystem
