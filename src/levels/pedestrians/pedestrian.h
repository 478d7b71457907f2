// A pedestrian: one scene object with its `Pedestrian` (references, the reaction to its ragdoll, the fade-out), its
// `PedestrianMovement` and its `PedestrianObstacleDetection`. When its ragdoll goes limp it never walks again. At the
// end of a OneTime route it fades out and is destroyed, unless it lies hit by then. A pedestrian without a ragdoll is
// reported and stands still.
#pragma once

#include "engine/scene/component.h"

class Animator;
class MaterialAsset;

namespace Veltweens {
class VeltweenShader;
}

namespace Game::Pedestrians {

class CharacterRagdoll;
class PedestrianMovement;

class Pedestrian final : public Component {
public:
    static void Describe(Fields<Pedestrian>& fields);

    Ref<PedestrianMovement> pedestrianMovement;
    Ref<CharacterRagdoll> ragdoll;
    Ref<Animator> animator;
    float destructionDelay = 3;  // s
    /// Fades the renderers it lists out (a colour's alpha or a float of their material).
    Ref<Veltweens::VeltweenShader> hideAnimation;
    /// What the renderers draw with while they fade.
    Ref<MaterialAsset> alphaShader;

    /// Fades out after `destructionDelay` and is destroyed, unless its ragdoll is on by then.
    void StartDestruction();

protected:
    void OnCreate() override;

private:
    void FadeOut();

    Subscription _ragdollWatch;
    Subscription _destruction;
};

}  // namespace Game::Pedestrians
