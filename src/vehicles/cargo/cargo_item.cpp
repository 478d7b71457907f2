/*
 * Takes a load through its states and keeps its bodies, colliders and outline in step.
 * StartTransportation makes the bodies kinematic and the colliders triggers, FinishTransportation
 * undoes both, and the outline follows the state through a watch that OnCreate sets up. The lists
 * of bodies and colliders may hold empty references, which are passed over.
 */
#include "vehicles/cargo/cargo_item.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/layer_changer.h"
#include "foundation/kit/render/outline_manager.h"
#include "vehicles/cargo/cargo_holder.h"
#include "vehicles/crane/projector_info.h"

namespace Game::CargoSystem {

void CargoItem::Describe(Fields<CargoItem>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &CargoItem::type);
    fields.Optional("cargoCollider", &CargoItem::cargoCollider);
    fields.Optional("cargoRigidBody", &CargoItem::cargoRigidBody);
    fields.Optional("outline", &CargoItem::outline);
    fields.Optional("projectorInfo", &CargoItem::projectorInfo);
    fields.Optional("layerChanger", &CargoItem::layerChanger);
    fields.Optional("raycastsRoot", &CargoItem::raycastsRoot);
    fields.Optional("raycastPoints", &CargoItem::raycastPoints);
    fields.Optional("boundsCollider", &CargoItem::boundsCollider);
    fields.Optional("cargoHolder", &CargoItem::cargoHolder);
}

void CargoItem::OnCreate() {
    // Set before the watch begins: Observe reports the present state at once, so the outline
    // starts switched off.
    _currentState.Set(CargoState::UnAvailable);
    _outlineByState =
        Observe(_currentState, [this](CargoState state) { SwitchEffect(state == CargoState::Available); });
    SetDefaultOutline();
}

std::optional<Bounds> CargoItem::Size() const {
    if (const Collider* bounds = boundsCollider.Get()) return bounds->WorldBounds();
    Log::Error("{} has no bounds collider", Host().Path());
    return std::nullopt;
}

void CargoItem::StartTransportation() {
    _currentState.Set(CargoState::Transportation);
    // Forces do not move a kinematic body and a trigger collider does not push what it meets, so
    // the load can be carried without knocking against the scene.
    ChangeKinematicState(true);
    SetCollidersTrigger(true);
}

void CargoItem::FinishTransportation() {
    // The state changes first, so a watcher told of Dropped during this call finds the bodies
    // still kinematic and the colliders still triggers.
    _currentState.Set(CargoState::Dropped);
    ChangeKinematicState(false);
    SetCollidersTrigger(false);
}

void CargoItem::ChangeKinematicState(bool kinematic) {
    for (const Ref<Body>& ref : cargoRigidBody)
        if (Body* body = ref.Get()) body->SetKinematic(kinematic);
}

void CargoItem::SetCollidersTrigger(bool trigger) {
    for (const Ref<Collider>& ref : cargoCollider)
        if (Collider* collider = ref.Get()) collider->SetTrigger(trigger);
}

void CargoItem::ChangeLayer(int layer) {
    if (LayerChanger* changer = layerChanger.Get()) changer->SetLayer(layer);
}

void CargoItem::SwitchEffect(bool value) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->Switch(value);
}

void CargoItem::SetOutlineColor(Color color) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->SetColor(color);
}

void CargoItem::SetDefaultOutline() {
    // An item without an outline does not ask for the manager at all.
    if (outline) SetOutlineColor(OutlineSystem::OutlineManager::Instance().CargoItemDefaultColor());
}

void CargoItem::SetActiveOutline() {
    if (outline) SetOutlineColor(OutlineSystem::OutlineManager::Instance().CargoItemActiveColor());
}

void CargoItem::AddRigidBody(Body& body) {
    // Only lists the body; its kinematic state first changes with the next ChangeKinematicState.
    cargoRigidBody.emplace_back(&body);
}

// Takes out the first match and leaves the body's kinematic state as it is; false means that the
// body was not listed.
bool CargoItem::TryRemoveRigidbody(Body& body) {
    const auto listed = std::find(cargoRigidBody.begin(), cargoRigidBody.end(), &body);
    if (listed == cargoRigidBody.end()) return false;
    cargoRigidBody.erase(listed);
    return true;
}

void CargoHolder::Describe(Fields<CargoHolder>& fields) {
    fields.Inherit<Component>();
    fields.Required("holderPoint", &CargoHolder::holderPoint);
}

void CargoHolder::Hide() {
    // Switches off the whole object that carries this component, not `holderPoint` alone.
    Host().SetActive(false);
}

}  // namespace Game::CargoSystem
