/*
 * Reads a surface's friction and bounce as optional fields and copies both into a collider through
 * its setters, keeping no link afterwards.
 */
#include "engine/physics/physics_material.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("friction", &PhysicsMaterial::friction);
    fields.Optional("bounce", &PhysicsMaterial::bounce);
}

void PhysicsMaterial::ApplyTo(Collider& collider) const {
    collider.SetFriction(friction);
    collider.SetBounce(bounce);
}
