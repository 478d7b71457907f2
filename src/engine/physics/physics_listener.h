// How components hear of physics events. A component that implements PhysicsListener gets them on its object, after
// the fixed step's solver, so it may change or destroy anything.
//
// Trigger enter and exit reach the objects of both colliders of a pair, and the objects of their bodies. When one
// collider of a pair is switched off or destroyed, the exit reaches the side still there, with `other` as it is then
// (empty once destroyed). A collision begin reaches the body's object of each side, or a static collider's own
// object; its normals point towards that side. A broken joint is told to the joint's object. A component elsewhere
// hears one collider's events through `Collider::Events()`.
#pragma once

#include <span>

#include "engine/core/ref.h"
#include "engine/physics/physics_events.h"

class Body;
class Collider;
class Joint;

struct TriggerContact {
    Ref<Collider> collider;  // the one of this side
    Ref<Collider> other;     // empty in the exit of a destroyed collider
    Ref<Body> otherBody;     // empty for a static collider
};

struct Collision {
    Ref<Collider> collider;  // the one of this side
    Ref<Collider> other;
    Ref<Body> body;
    Ref<Body> otherBody;
    Vec3 relativeVelocity{0};                // m/s, this side's body velocity minus the other's, before the step
    Vec3 impulse{0};                         // N s, what the solver applied to this side in the step
    std::span<const ContactPoint> contacts;  // valid during the call only
};

class PhysicsListener {
public:
    virtual void OnTriggerEnter(const TriggerContact&) {}
    virtual void OnTriggerExit(const TriggerContact&) {}
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnJointBreak(Joint&) {}

protected:
    ~PhysicsListener() = default;
};
