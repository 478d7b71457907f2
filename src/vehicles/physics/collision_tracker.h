// Watches a vehicle's collisions for crashes. It sits on the vehicle body with the vehicle's detector colliders;
// a collision that touches one of them, that the damage rule calls a crash (judged with the velocity from before
// the contact), and whose other side counts (static scenery but a pallet on the floor, a damaging prop, a vehicle not
// coupled to this one, or anything marked as damaging) is handed on as damage. The level's border walls never count.
// Road traffic uses the same two entry points.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class Collider;

namespace Game::Vehicle {
struct DamageData;
class VehicleInfo;
}  // namespace Game::Vehicle

namespace Draxel::VehiclePhysics {

class VehicleController;

class CollisionTracker : public Component, public PhysicsListener {
public:
    static void Describe(Fields<CollisionTracker>& fields);

    Ref<Game::Vehicle::VehicleInfo> vehicleInfo;
    Ref<VehicleController> vehicleController;
    /// The colliders whose contacts count; none: no collision counts.
    std::vector<Ref<Collider>> detectorColliders;

    /// Only an active vehicle takes damage.
    bool CanApplyDamage(const Collision& collision, Game::Vehicle::DamageData& damage) const;
    /// Hands the damage to the playing level, which counts it for the player's vehicle only.
    virtual void TryApplyDamage(const Game::Vehicle::DamageData& damage);

protected:
    void OnCollisionBegin(const Collision& collision) override;

private:
    bool IsDetector(const Collider* collider) const;
    /// The level's border walls never count.
    static bool IsLevelBorder(const Collision& collision);
    bool IsCoupledTo(const VehicleController& other) const;
};

}  // namespace Draxel::VehiclePhysics
