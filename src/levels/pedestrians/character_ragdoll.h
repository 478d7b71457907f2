// A person that something solid runs into goes limp and is thrown. While animated, its body parts are the animator's
// and cost the physics nothing (engine/anim/limb_bodies.h); one trigger round the person waits for the first hit.
// That hit hands the parts to physics and pushes the first six of them away from the hitter, the harder the heavier
// and faster the hitter and the more squarely it drives at the person, within `launchForceLimits`. Triggers, other
// pedestrians and the ignored layers are no hit. A ragdoll marked as a fail trigger also plays the pedestrian-hit
// feedback, shows the hit effect and, `failDelay` seconds later, fails the level if the hitter was the player's
// vehicle or one attached to it. Once on, a ragdoll stays on.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"
#include "foundation/kit/values/min_max.h"

class Body;
class Collider;
class PhysicsMaterial;

namespace Game::Pedestrians {

class CharacterRagdoll final : public Component {
public:
    static void Describe(Fields<CharacterRagdoll>& fields);

    /// How many of `ragdollBodies` the launch pushes; the rest follow through their joints.
    static constexpr int PushedBodies = 6;

    bool isFailTrigger = false;
    float failDelay = 0.3f;
    float launchHeight = 0.1f;
    float launchPower = 1;
    MinMaxFloat launchForceLimits;
    Ref<SceneObject> ragdollRoot;
    Ref<Collider> ragdollTrigger;
    std::vector<std::string> ignoreLayerMask;  // layer names
    Ref<PhysicsMaterial> physicsMaterial;
    std::vector<Ref<Collider>> ragdollColliders;
    std::vector<Ref<Body>> ragdollBodies;

    ReactiveProperty<bool> IsRagdollOn{false};

    /// Goes limp without a launch or the fail check: for designers' events.
    void RagdollOn();
    /// The impulse (N s) a hitter of this mass and velocity gives, driving along `heading` at the person.
    float LaunchStrength(float mass, const Vec3& velocity, const Vec3& towardsPerson) const;

protected:
    void OnCreate() override;

private:
    void SetRagdollActive(bool active);
    void OnHit(const TriggerContact& contact);
    bool CountsAsHit(const Collider& hitter) const;
    void Launch(const TriggerContact& contact);
    void CheckFail(const Collider& hitter);
    Vec3 TriggerCentre() const;

    uint32_t _ignoredLayers = 0;
};

}  // namespace Game::Pedestrians
