// What a fixed step found after the solver had run: trigger pairs that began or ended overlapping (a pair also ends
// when one of its colliders is switched off or destroyed), collider pairs that began touching, and joints that broke.
// The space only records them; the caller delivers them after the step, so handlers may change or destroy anything.
// Every list is in a fixed order (by collider slots), never in pointer order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_handles.h"

/// A pair of colliders of which at least one is a trigger. `first` has the lower slot.
struct TriggerEvent {
    ColliderId first;
    ColliderId second;
    bool entered = true;  // false: the pair stopped overlapping
};

struct ContactPoint {
    Vec3 point{0};           // world, midway between the two surfaces
    Vec3 normal = Axes::Up;  // towards the receiver
    float separation = 0;    // metres, negative when they overlap
    float impulse = 0;       // N s, what the solver pushed along the normal in this step
};

/// Two solid colliders that began touching, as `collider` receives it: normals point towards it. A pair gives two
/// events, one for each collider, the lower slot's first.
struct CollisionEvent {
    ColliderId collider;
    ColliderId other;
    BodyId body;                // of `collider`; empty if it is static
    BodyId otherBody;           // of `other`
    Vec3 relativeVelocity{0};   // m/s, the receiver's body velocity minus the other's, before the step
    Vec3 impulse{0};            // N s, the total the solver applied to the receiver in the step
    uint32_t firstContact = 0;  // into PhysicsEvents::contacts
    uint32_t contactCount = 0;
};

struct PhysicsEvents {
    std::vector<TriggerEvent> triggers;
    std::vector<CollisionEvent> collisions;
    std::vector<ContactPoint> contacts;
    std::vector<JointId> brokenJoints;

    std::span<const ContactPoint> Contacts(const CollisionEvent& event) const {
        return {contacts.data() + event.firstContact, event.contactCount};
    }

    void Clear();
};
