/*
 * Ties a person's walking, ragdoll and removal together. OnCreate watches the ragdoll and halts
 * the walker and animator once it goes limp; StartDestruction, called by PedestrianMovement at the
 * end of a route, waits and then fades the person out. Both paths depend on the ragdoll's
 * IsRagdollOn.
 */
#include "levels/pedestrians/pedestrian.h"

#include "engine/anim/animator.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/kit/veltweens/material_tweens.h"
#include "levels/pedestrians/character_ragdoll.h"
#include "levels/pedestrians/pedestrian_movement.h"

namespace Game::Pedestrians {

void Pedestrian::Describe(Fields<Pedestrian>& fields) {
    fields.Inherit<Component>();
    fields.Optional("pedestrianMovement", &Pedestrian::pedestrianMovement);
    fields.Optional("ragdoll", &Pedestrian::ragdoll);
    fields.Optional("animator", &Pedestrian::animator);
    fields.Optional("destructionDelay", &Pedestrian::destructionDelay);
    fields.Optional("hideAnimation", &Pedestrian::hideAnimation);
    fields.Optional("alphaShader", &Pedestrian::alphaShader);
}

void Pedestrian::OnCreate() {
    PedestrianMovement* movement = pedestrianMovement.Get();
    CharacterRagdoll* limp = ragdoll.Get();
    if (!limp) {
        Log::Error("{}: a pedestrian needs its ragdoll", Component::Describe());
        if (movement) movement->CanMove = false;
        return;
    }
    if (!movement) return;
    _ragdollWatch = Observe(limp->IsRagdollOn, [this](bool on) {
        if (!on) return;
        PedestrianMovement* walker = pedestrianMovement.Get();
        if (walker) {
            // CanMove goes first so that no later command can start the walk again; StopMoving
            // still resets the animator, which is switched off after it.
            walker->CanMove = false;
            walker->StopMoving();
        }
        if (Animator* played = animator.Get()) played->SetEnabled(false);
    });
}

void Pedestrian::StartDestruction() {
    _destruction = After(destructionDelay, [this] {
        const CharacterRagdoll* limp = ragdoll.Get();
        // Tested when the wait ends, not when it starts, so a person hit during the delay stays
        // lying there.
        if (!limp || limp->IsRagdollOn.Get()) return;
        FadeOut();
    });
}

void Pedestrian::FadeOut() {
    Veltweens::VeltweenShader* fade = hideAnimation.Get();
    if (!fade) {
        GetWorld().Destroy(&Host());
        return;
    }
    if (alphaShader) {
        for (const Ref<MeshRenderer>& renderer : fade->renderers) {
            // The swap comes before the fade is played, so that it works on the material that can
            // turn transparent.
            if (MeshRenderer* drawn = renderer.Get()) drawn->SetMaterials({alphaShader});
        }
    }
    // Subscribed before playing, so the end cannot be missed. From here on a hit no longer
    // prevents the destruction.
    Listen(fade->onSetEndState.listeners, [this] { GetWorld().Destroy(&Host()); });
    fade->PlayForwardFromStart();
}

}  // namespace Game::Pedestrians
