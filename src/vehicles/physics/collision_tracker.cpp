/*
 * Filters the contacts of a vehicle body down to those that count as crash damage and reports them
 * to the current level. OnCollisionBegin runs the chain: border walls out, a detector collider
 * must be involved, CanApplyDamage must accept and fill in the damage, and then the kind of object
 * on the other side decides. The order matters, because the later steps rely on the damage data
 * and on the controller that CanApplyDamage has checked.
 */
#include "vehicles/physics/collision_tracker.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/services/playing_level.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/model/damage_object.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/level_border_collider.h"
#include "vehicles/model/physical_object.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

using Game::Vehicle::DamageData;

void CollisionTracker::Describe(Fields<CollisionTracker>& fields) {
    fields.Inherit<Component>();
    fields.Optional("vehicleInfo", &CollisionTracker::vehicleInfo);
    fields.Optional("vehicleController", &CollisionTracker::vehicleController);
    fields.Optional("detectorColliders", &CollisionTracker::detectorColliders);
}

bool CollisionTracker::CanApplyDamage(const Collision& collision, DamageData& damage) const {
    VehicleController* vehicle = vehicleController.Get();
    if (!vehicle || !vehicle->Active()) return false;
    // The damage is filled in by the settings' rule; on an early false it stays as the caller
    // passed it.
    return Game::Vehicle::DamageSettings::Instance().TryGetDamage(*vehicle, collision, damage);
}

// With no current level the damage is dropped.
void CollisionTracker::TryApplyDamage(const DamageData& damage) {
    if (Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current())
        level->ReportCollision(vehicleInfo.Get(), damage);
}

bool CollisionTracker::IsDetector(const Collider* collider) const {
    for (const Ref<Collider>& detector : detectorColliders) {
        // An empty detector slot equals a null collider, so the null test stops a missing collider
        // from passing as a detector.
        if (detector.Get() == collider) return collider != nullptr;
    }
    return false;
}

bool CollisionTracker::IsLevelBorder(const Collision& collision) {
    const Collider* other = collision.other.Get();
    const Body* otherBody = collision.otherBody.Get();
    // The marker is looked for on the collider's own object and on the body's, since either may
    // carry it.
    return (other && other->Host().Find<Game::Props::LevelBorderCollider>()) ||
           (otherBody && otherBody->Host().Find<Game::Props::LevelBorderCollider>());
}

// Needs a live controller; OnCollisionBegin gets here only after CanApplyDamage has found one.
bool CollisionTracker::IsCoupledTo(const VehicleController& other) const {
    const VehicleController& self = *vehicleController;
    if (!self.trailer.IsTrailer() && !other.trailer.IsTrailer()) return false;
    // Asked from both ends, because either vehicle may be the trailer whose main controller is the
    // other. Two trailers of the same truck are not coupled to each other by this test.
    return self.trailer.MainController() == &other || other.trailer.MainController() == &self;
}

void CollisionTracker::OnCollisionBegin(const Collision& collision) {
    if (IsLevelBorder(collision)) return;
    // The detector may be on either side of the contact, so both colliders are tried.
    if (!IsDetector(collision.collider.Get()) && !IsDetector(collision.other.Get())) return;
    DamageData damage;
    if (!CanApplyDamage(collision, damage)) return;

    Body* otherBody = collision.otherBody.Get();
    // No body on the other side means static scenery.
    if (!otherBody) {
        // A pallet standing on the floor is the forklift's work, not scenery to crash into.
        if (!collision.other->Host().FindInParents<Game::CargoSystem::ForkliftCargo>()) TryApplyDamage(damage);
        return;
    }
    SceneObject& other = otherBody->Host();
    // A prop that deals damage settles the matter here; one that does not falls through to the
    // vehicle and marker tests below.
    if (auto* prop = other.Find<Game::Vehicle::PhysicalObject>(); prop && prop->ApplyDamageOnCollision()) {
        TryApplyDamage(damage);
        return;
    }
    // A truck and its own trailer touch in normal driving, so that contact is left out.
    if (auto* vehicle = other.Find<VehicleController>(); vehicle && !IsCoupledTo(*vehicle)) TryApplyDamage(damage);
    // The marker may sit higher up the hierarchy, so one on a root object covers the bodies
    // beneath it.
    if (other.FindInParents<Game::Vehicle::DamageObject>()) TryApplyDamage(damage);
}

}  // namespace Draxel::VehiclePhysics
