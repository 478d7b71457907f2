/*
 * Waits for a trigger contact, decides whether it is a hit, and then switches the body from
 * animation to physics, throws it and checks for a fail. OnCreate prepares the layer mask and the
 * listener and starts in the animated state; OnHit runs the rest in a fixed order. IsRagdollOn is
 * the shared state: it keeps later contacts from launching again, and Pedestrian watches it to
 * stop walking.
 */
#include "levels/pedestrians/character_ragdoll.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/limb_bodies.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/world.h"
#include "foundation/kit/storage/object_storage.h"
#include "foundation/services/playing_level.h"
#include "levels/pedestrians/pedestrian.h"
#include "levels/scenario/fail_detectors.h"
#include "presentation/audio/game_feedbacks.h"
#include "vehicles/model/vehicle_info.h"

namespace Game::Pedestrians {

namespace {

/// Level, of unit length; zero when it is too short to have a direction.
Vec3 Flat(Vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    // The threshold avoids dividing by a length near zero; the zero vector then makes any dot
    // product with it 0.
    return length > 1e-5f ? v / length : Vec3(0);
}

}  // namespace

void CharacterRagdoll::Describe(Fields<CharacterRagdoll>& fields) {
    fields.Inherit<Component>();
    fields.Optional("isFailTrigger", &CharacterRagdoll::isFailTrigger);
    fields.Optional("failDelay", &CharacterRagdoll::failDelay);
    fields.Optional("launchHeight", &CharacterRagdoll::launchHeight);
    fields.Optional("launchPower", &CharacterRagdoll::launchPower);
    fields.Optional("launchForceLimits", &CharacterRagdoll::launchForceLimits);
    fields.Optional("ragdollRoot", &CharacterRagdoll::ragdollRoot);
    fields.Optional("ragdollTrigger", &CharacterRagdoll::ragdollTrigger);
    fields.Optional("ignoreLayerMask", &CharacterRagdoll::ignoreLayerMask);
    fields.Optional("physicsMaterial", &CharacterRagdoll::physicsMaterial);
    fields.Optional("ragdollColliders", &CharacterRagdoll::ragdollColliders);
    fields.Optional("ragdollBodies", &CharacterRagdoll::ragdollBodies);
    fields.Method("RagdollOn", &CharacterRagdoll::RagdollOn);
}

void CharacterRagdoll::OnCreate() {
    // One bit for each ignored layer: layer 8 sets bit 8, the value 256, which CountsAsHit tests.
    for (const std::string& layer : ignoreLayerMask) _ignoredLayers |= 1u << GetWorld().LayerIndex(layer);
    if (const PhysicsMaterial* material = physicsMaterial.Get()) {
        for (const Ref<Collider>& collider : ragdollColliders) {
            if (collider) material->ApplyTo(*collider.Get());
        }
    }
    if (Collider* trigger = ragdollTrigger.Get()) {
        Listen(trigger->Events().triggerEnter, [this](const TriggerContact& contact) { OnHit(contact); });
    }
    SetRagdollActive(false);
}

void CharacterRagdoll::SetRagdollActive(bool active) {
    Collider* trigger = ragdollTrigger.Get();
    // Without a trigger nothing switches, so RagdollOn has no effect either and IsRagdollOn stays
    // false.
    if (!trigger) return;
    SceneObject* root = ragdollRoot.Get();
    Animator* animator = root ? root->FindInParents<Animator>(true) : nullptr;
    if (active) {
        LimbBodies::GiveToPhysics(animator, ragdollBodies, ragdollColliders, Vec3(0));
    } else {
        LimbBodies::GiveToAnimator(animator, ragdollBodies, ragdollColliders, 0);
    }
    trigger->SetEnabled(!active);
    // Set last, so whoever reacts to it finds the parts handed over and the trigger already
    // switched.
    IsRagdollOn.Set(active);
}

void CharacterRagdoll::RagdollOn() {
    SetRagdollActive(true);
}

bool CharacterRagdoll::CountsAsHit(const Collider& hitter) const {
    if (hitter.IsTrigger() || !ragdollTrigger) return false;
    // Pedestrians touching each other, or a person's own colliders under its Pedestrian, must not
    // set off the ragdoll.
    if (hitter.Host().FindInParents<Pedestrian>(true)) return false;
    return (_ignoredLayers & (1u << hitter.Layer())) == 0;
}

void CharacterRagdoll::OnHit(const TriggerContact& contact) {
    const Collider* hitter = contact.other.Get();
    if (!hitter || IsRagdollOn.Get() || !CountsAsHit(*hitter)) return;
    // The parts must belong to physics before Launch, or the impulses would go to bodies the
    // animator still drives.
    SetRagdollActive(true);
    Launch(contact);
    CheckFail(*hitter);
}

Vec3 CharacterRagdoll::TriggerCentre() const {
    const Collider* trigger = ragdollTrigger.Get();
    return trigger ? trigger->WorldBounds().Center() : Host().Position();
}

float CharacterRagdoll::LaunchStrength(float mass, const Vec3& velocity, const Vec3& towardsPerson) const {
    const float squarely = glm::dot(Flat(towardsPerson), Flat(velocity));
    // A mass of 1500 at speed 10 and launchPower 1 gives 15 head on and 7.5 at 60 degrees to the
    // person, before the limits. Only the angle is taken on the level; the speed includes its
    // vertical part. A hitter moving away gives a negative value, which the lower limit raises.
    return launchForceLimits.Clamp(mass / 1000 * (glm::length(velocity) * launchPower * squarely));
}

void CharacterRagdoll::Launch(const TriggerContact& contact) {
    const Body* hitter = contact.otherBody.Get();
    if (!hitter && contact.other) hitter = contact.other->Host().FindInParents<Body>();
    // A hitter without any body has no mass or velocity to throw with, so the person only goes
    // limp.
    if (!hitter) return;
    const Vec3 towards = Flat(TriggerCentre() - hitter->Host().Position());
    const float strength = LaunchStrength(hitter->Mass(), hitter->Velocity(), towards);
    // launchHeight is the rise for a level length of 1: 0.1 throws about 6 degrees upwards.
    const Vec3 direction = glm::normalize(Vec3(towards.x, launchHeight, towards.z));
    // The order of ragdollBodies decides which parts are pushed; a shorter list is pushed whole.
    const size_t pushed = std::min<size_t>(ragdollBodies.size(), PushedBodies);
    for (size_t i = 0; i < pushed; ++i) {
        // Each body receives the full strength, not a share of it, so six bodies take six times
        // the impulse in total.
        if (Body* body = ragdollBodies[i].Get()) body->AddForce(direction * strength, ForceMode::Impulse);
    }
}

void CharacterRagdoll::CheckFail(const Collider& hitter) {
    if (!isFailTrigger) return;
    Game::Vehicle::VehicleInfo* vehicle = Game::FailSystem::VehicleOf(&hitter);
    if (!vehicle) return;
    Game::Audio::GameFeedbacks::Instance().PlayPedestrianCollisionFeedback();
    // Between levels there is no root to hang the effect under, nor a level to fail.
    if (Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current()) {
        Managers::ObjectStorage::Instance().CreatePedestrianCollisionEffect(TriggerCentre(), NoRotation,
                                                                            &level->LevelRoot());
    }
    // The vehicle may be destroyed during the delay, so it is held by a Ref and checked again. The
    // timer's handle is released here rather than stored in a member.
    After(failDelay, [target = Ref<Game::Vehicle::VehicleInfo>(vehicle)] {
        if (target) Game::FailSystem::TryForceFail(target.Get());
    }).Release();
}

}  // namespace Game::Pedestrians
