/*
 * Moves a set of limbs between two owners by enabling one side and disabling the other. Both
 * handovers walk the same body and collider lists and skip references that no longer resolve,
 * while the joints are found through each body's host object. Taking the limbs back undoes the
 * handover in reverse order: joints, colliders, bodies and last the animator.
 */
#include "engine/anim/limb_bodies.h"

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/scene_object.h"

namespace LimbBodies {

namespace {

void SwitchJoints(std::span<const Ref<Body>> bodies, bool on) {
    for (const Ref<Body>& limb : bodies) {
        if (Body* body = limb.Get()) {
            for (Joint* joint : body->Host().FindAll<Joint>()) joint->SetEnabled(on);
        }
    }
}

}  // namespace

void GiveToPhysics(Animator* animator, std::span<const Ref<Body>> bodies, std::span<const Ref<Collider>> colliders,
                   const Vec3& velocity) {
    if (animator) animator->SetEnabled(false);
    // Bodies first, so that each collider joins its limb's body and each joint finds both of its own.
    for (const Ref<Body>& limb : bodies) {
        Body* body = limb.Get();
        if (!body) continue;
        body->SetKinematic(false);
        body->SetEnabled(true);
        // Every body gets the same velocity, so the limbs start with no motion relative to each
        // other.
        body->SetVelocity(velocity);
    }
    for (const Ref<Collider>& part : colliders) {
        if (Collider* collider = part.Get()) collider->SetEnabled(true);
    }
    SwitchJoints(bodies, true);
}

void GiveToAnimator(Animator* animator, std::span<const Ref<Body>> bodies, std::span<const Ref<Collider>> colliders,
                    float blendSeconds) {
    SwitchJoints(bodies, false);
    for (const Ref<Collider>& part : colliders) {
        if (Collider* collider = part.Get()) collider->SetEnabled(false);
    }
    for (const Ref<Body>& limb : bodies) {
        Body* body = limb.Get();
        if (!body) continue;
        body->SetKinematic(true);
        body->SetEnabled(false);
    }
    // The animator is optional: without one the limbs are only switched off and nothing blends.
    if (!animator) return;
    animator->SetEnabled(true);
    animator->BlendFromCurrentPose(blendSeconds);
}

}  // namespace LimbBodies
