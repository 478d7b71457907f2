/*
 * Takes a prop from frozen to loose and fires its handlers, as two separate steps. While the prop
 * is frozen its colliders are triggers, so a moving body first arrives as a trigger entry, which
 * makes the prop solid; after that, contacts arrive as collisions. The first collision or wheel
 * force then runs the handlers, guarded by one flag that both paths share.
 */
#include "vehicles/model/physical_object.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "vehicles/model/collision_handlers.h"

namespace Game::Vehicle {

void PhysicalObject::Describe(Fields<PhysicalObject>& fields) {
    fields.Inherit<Component>();
    fields.Optional("rigidBody", &PhysicalObject::rigidBody);
    fields.Optional("forceByWheel", &PhysicalObject::forceByWheel);
    fields.Optional("colliders", &PhysicalObject::colliders);
    fields.Optional("collisionHandlers", &PhysicalObject::collisionHandlers);
    fields.Optional("applyDamageOnCollision", &PhysicalObject::applyDamageOnCollision);
}

void PhysicalObject::OnCreate() {
    // Overrides whatever kinematic and trigger settings the content gave the listed body and
    // colliders.
    SwitchCollision(false);
}

// Body and colliders are switched independently, so a prop without a body still has its colliders
// changed.
void PhysicalObject::SwitchCollision(bool value) {
    if (Body* body = rigidBody.Get()) {
        body->SetKinematic(!value);
        const AxisFlags frozen{!value, !value, !value};
        body->SetFrozenPosition(frozen);
        body->SetFrozenRotation(frozen);
    }
    for (const Ref<Collider>& collider : colliders) {
        if (Collider* solid = collider.Get()) solid->SetTrigger(!value);
    }
}

void PhysicalObject::OnTriggerEnter(const TriggerContact& contact) {
    // A moving body wakes the prop.
    if (Body* other = contact.otherBody.Get(); other && !other->IsKinematic()) SwitchCollision(true);
}

template <class F>
void PhysicalObject::InvokeHandlersOnce(F&& process) {
    if (_areHandlersInvoked) return;
    // Set before the handlers run, so a contact that one of them causes cannot start a second
    // round. It is never cleared, and it is set even when the list is empty.
    _areHandlersInvoked = true;
    for (const Ref<CollisionHandler>& handler : collisionHandlers) {
        if (CollisionHandler* live = handler.Get()) process(*live);
    }
}

void PhysicalObject::OnCollisionBegin(const Collision& collision) {
    InvokeHandlersOnce([&](CollisionHandler& handler) { handler.ProcessCollision(*this, collision); });
}

void PhysicalObject::ForceByWheel(const Vec3& force, const Vec3& position, ForceMode mode,
                                  Draxel::VehiclePhysics::WheelController& wheel) {
    // The handlers run even when `forceByWheel` is off; that flag governs only the push.
    InvokeHandlersOnce([&](CollisionHandler& handler) { handler.ProcessWheel(*this, wheel); });
    // The body is looked up after the handlers, since one of them may have destroyed the prop.
    if (Body* body = rigidBody.Get(); body && forceByWheel) body->AddForceAtPoint(force, position, mode);
}

}  // namespace Game::Vehicle
