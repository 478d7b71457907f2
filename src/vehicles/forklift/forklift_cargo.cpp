/*
 * Drives a pallet's state and keeps its footprint, layers and outline in step with it.
 * OnCargoTaken makes it Lifted; while the elevation check runs, CheckElevation turns Lifted into
 * Grounded inside a slot; LockInPlace makes it Locked, and OnFrame makes it Tilted from any other
 * state. Other classes watch the state through CurrentState, so setting it can run listeners that
 * change it again before Set returns. The footprint's colour goes to a private copy of the
 * projector's material, made in OnCreate.
 */
#include "vehicles/forklift/forklift_cargo.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/projector.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/layer_changer.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/services/sound_output.h"
#include "vehicles/forklift/forklift_trigger.h"

namespace Game::CargoSystem {

void ForkliftCargo::Describe(Fields<ForkliftCargo>& fields) {
    fields.Inherit<Component>();
    fields.Optional("raycastIgnoreLayer", &ForkliftCargo::raycastIgnoreLayer);
    fields.Required("cargoRaycastRoot", &ForkliftCargo::cargoRaycastRoot);
    fields.Required("topTrigger", &ForkliftCargo::topTrigger);
    fields.Optional("outlineRenderer", &ForkliftCargo::outlineRenderer);
    fields.Optional("lockedCollider", &ForkliftCargo::lockedCollider);
    fields.Optional("outline", &ForkliftCargo::outline);
    fields.Optional("layerChanger", &ForkliftCargo::layerChanger);
    fields.Optional("mainCollider", &ForkliftCargo::mainCollider);
    fields.Optional("boundsProjector", &ForkliftCargo::boundsProjector);
    fields.Optional("projectorDefaultColor", &ForkliftCargo::projectorDefaultColor);
    fields.Optional("projectorInRangeColor", &ForkliftCargo::projectorInRangeColor);
    fields.Optional("failTiltAngle", &ForkliftCargo::failTiltAngle);
    fields.Optional("groundedHeight", &ForkliftCargo::groundedHeight);
    fields.Optional("parkingCollidersAmount", &ForkliftCargo::parkingCollidersAmount);
    fields.Optional("lockSound", &ForkliftCargo::lockSound);
}

void ForkliftCargo::OnCreate() {
    if (MeshRenderer* highlight = outlineRenderer.Get()) highlight->Host().SetActive(false);
    if (Projector* projector = boundsProjector.Get()) {
        MaterialAsset* shared = projector->material.Get();
        // Cloned so that recolouring this footprint leaves other users of the shared material
        // alone; a projector without a material gets a new decal one.
        _projectorMaterialCopy =
            shared ? shared->Shared()->Clone() : std::make_shared<Material>(std::string(Material::Decal));
        projector->SetMaterial(_projectorMaterialCopy);
        SetFootprintColor(projectorDefaultColor);
        projector->SetEnabled(false);
    }
    if (Collider* main = mainCollider.Get()) main->SetEnabled(true);
    if (Collider* locked = lockedCollider.Get()) locked->SetEnabled(false);
    _currentState.Set(CargoState::Grounded);
    if (Game::Vehicle::ForkliftTrigger* top = topTrigger.Get())
        _topTriggerWatch = Observe(top->CollisionsAmount(), [this](int amount) { _hasSomethingAbove.Set(amount > 0); });
    SetDefaultOutline();
    // This turns the footprint off and puts the pallet on its resting layer, but also switches the
    // outline on, so the next call must come after it.
    OnCargoDropped();
    SwitchEffect(false);
}

void ForkliftCargo::OnDestroy() {
    Projector* projector = boundsProjector.Get();
    // Clears the projector only if it still shows this copy, so that a material set by someone
    // else meanwhile stays.
    if (projector && _projectorMaterialCopy && projector->GetMaterial() == _projectorMaterialCopy.get())
        projector->SetMaterial(nullptr);
    _projectorMaterialCopy.reset();
}

void ForkliftCargo::OnFrame() {
    if (_currentState.Get() != CargoState::Tilted && IsTilted()) _currentState.Set(CargoState::Tilted);
}

bool ForkliftCargo::IsTilted() const {
    const Vec3 up = Host().Up();
    const Vec3 against = -GetWorld().System<Physics>().Gravity();
    const float lengths = glm::length(up) * glm::length(against);
    // Without gravity there is no direction to measure against, so the pallet counts as not
    // tilted.
    if (lengths < 1e-6f) return false;
    // Rounding can put the quotient just past 1, where acos gives no number. Upright, the cosine
    // is 1 and the angle 0; lying on its side, the cosine is 0 and the angle 90 degrees, beyond
    // the default limit of 50.
    const float cosine = Clamp(glm::dot(up, against) / lengths, -1.f, 1.f);
    return glm::degrees(std::acos(cosine)) > failTiltAngle;
}

void ForkliftCargo::OnCargoTaken() {
    _currentState.Set(CargoState::Lifted);
    if (Projector* projector = boundsProjector.Get()) projector->SetEnabled(true);
    ChangeLayer(GetWorld().LayerIndex("IgnoreProjector"));
    SwitchEffect(false);
}

// The state is left alone: a pallet let go while Lifted stays so until CheckElevation finds the
// floor or it tips over.
void ForkliftCargo::OnCargoDropped() {
    if (Projector* projector = boundsProjector.Get()) projector->SetEnabled(false);
    ChangeLayer(GetWorld().LayerIndex("CargoItem"));
    SwitchEffect(true);
}

void ForkliftCargo::StartElevationCheck() {
    if (_currentState.Get() != CargoState::Lifted) return;
    _elevationUpdate = EveryFrame([this] { CheckElevation(); });
}

void ForkliftCargo::StopElevationCheck() {
    _elevationUpdate.Cancel();
}

void ForkliftCargo::CheckElevation() {
    if (!_isInContainerRange.Get() || _currentState.Get() != CargoState::Lifted) return;
    const SceneObject* root = cargoRaycastRoot.Get();
    if (!root) return;
    CastFilter filter;
    for (const std::string& name : raycastIgnoreLayer) filter.layers &= ~(1u << GetWorld().LayerIndex(name));
    // A trigger volume, such as a slot's, must not be taken for the floor.
    filter.hitTriggers = false;
    // The ray runs along the pallet's own down and is only groundedHeight long, so a hit is itself
    // the answer: at the default 0.2 m, a floor 0.15 m away grounds the pallet and one 0.25 m away
    // is missed.
    const Physics::Hit hit =
        GetWorld().System<Physics>().CastRay({root->Position(), -Host().Up()}, groundedHeight, filter);
    if (!hit) return;
    // A slot watching the state locks the pallet inside this call, so the state may already be
    // Locked on the next line.
    _currentState.Set(CargoState::Grounded);
    StopElevationCheck();
}

void ForkliftCargo::OnContainerEnter() {
    SetFootprintColor(projectorInRangeColor);
    _isInContainerRange.Set(true);
}

void ForkliftCargo::OnContainerExit() {
    SetFootprintColor(projectorDefaultColor);
    _isInContainerRange.Set(false);
}

void ForkliftCargo::LockInPlace() {
    if (MeshRenderer* renderer = outlineRenderer.Get()) {
        SceneObject* highlight = &renderer->Host();
        highlight->SetActive(true);
        for (const Ref<MaterialAsset>& material : renderer->materials) {
            if (!material) continue;
            material->floats["_TimeOffset"] = static_cast<float>(GetWorld().Time().time);
            material->Apply();
        }
        // Held by Ref and tested when the timer fires, as the highlight's object may be gone by
        // then.
        Ref<SceneObject> shown = highlight;
        _highlightTimer = After(LockHighlightSeconds, [shown] {
            if (shown) shown->SetActive(false);
        });
    }
    SetFootprintColor(projectorDefaultColor);
    Host().SetLayerRecursively(GetWorld().LayerIndex(LockedLayerName));
    if (Game::Vehicle::ForkliftTrigger* top = topTrigger.Get()) top->Host().SetActive(false);
    SwitchEffect(false);
    Game::Services::SoundOutput* sounds = Game::Services::SoundOutput::Current();
    if (sounds && lockSound) sounds->TryPlayAudio(AudioCategoryType::Effects, lockSound.Get());
    // Set last, so that listeners find the layers, trigger and outline already as a locked pallet
    // has them.
    _currentState.Set(CargoState::Locked);
}

void ForkliftCargo::ChangeLayer(int layer) {
    if (LayerChanger* changer = layerChanger.Get()) changer->SetLayer(layer);
}

void ForkliftCargo::SwitchEffect(bool value) {
    if (value && _currentState.Get() == CargoState::Locked) return;
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->Switch(value);
}

void ForkliftCargo::SetOutlineColor(Color color) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->SetColor(color);
}

void ForkliftCargo::SetDefaultOutline() {
    if (outline) SetOutlineColor(OutlineSystem::OutlineManager::Instance().CargoItemDefaultColor());
}

void ForkliftCargo::SetFootprintColor(const Color& color) {
    if (_projectorMaterialCopy) _projectorMaterialCopy->Properties().SetColor("color", color);
}

}  // namespace Game::CargoSystem
