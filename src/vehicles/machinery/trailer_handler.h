// The coupling effects on a trailer (not the physics kit's trailer link of the same name): a puff of particles as it
// is coupled or uncoupled, and a flash over its renderers for one second, drawn by a copy of `outlineMaterial` that
// is laid over each renderer's last sub-mesh and taken off again. The flash's shader reads "_TimeOffset", the time
// at which it began, in seconds of game time.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;
class ParticleSystem;

namespace Game::Vehicle {

class TrailerHandler final : public Component {
public:
    static void Describe(Fields<TrailerHandler>& fields);

    static constexpr float OutlineDuration = 1;  // s

    Ref<ParticleSystem> couplingFx;
    Ref<ParticleSystem> unCouplingFx;
    std::vector<Ref<MeshRenderer>> trailerRenderer;
    Ref<MaterialAsset> outlineMaterial;

    void ShowCoupling();
    void ShowUnCoupling();
    void ShowOutline();
};

}  // namespace Game::Vehicle
