// A prop that vehicles can knock about. It starts frozen (kinematic, its colliders triggers) and comes alive for
// good when a moving body enters it; its first contact, with a vehicle's body or under a wheel, runs its collision
// handlers once. Wheels push it through `ForceByWheel` when pushing is on.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/component.h"

class Body;
class Collider;

namespace Draxel::VehiclePhysics {
class WheelController;
}

namespace Game::Vehicle {

class CollisionHandler;

class PhysicalObject final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<PhysicalObject>& fields);

    Ref<Body> rigidBody;
    bool forceByWheel = false;  // wheels may push it
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<CollisionHandler>> collisionHandlers;
    bool applyDamageOnCollision = false;  // hitting it counts as a crash

    bool ApplyDamageOnCollision() const { return applyDamageOnCollision; }
    /// On: dynamic and solid. Off: kinematic, frozen, its colliders triggers.
    void SwitchCollision(bool value);
    void ForceByWheel(const Vec3& force, const Vec3& position, ForceMode mode,
                      Draxel::VehiclePhysics::WheelController& wheel);

protected:
    void OnCreate() override;
    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnCollisionBegin(const Collision& collision) override;

private:
    template <class F>
    void InvokeHandlersOnce(F&& process);

    bool _areHandlersInvoked = false;
};

}  // namespace Game::Vehicle
