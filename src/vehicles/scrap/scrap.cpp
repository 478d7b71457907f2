/*
 * Gathers the colliders under a piece of scrap once, when it is created, and passes outline
 * requests on to the outline if one is set.
 */
#include "vehicles/scrap/scrap.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "foundation/kit/render/custom_outline.h"

namespace Game::Scrap {

void Scrap::Describe(Fields<Scrap>& fields) {
    fields.Inherit<Component>();
    fields.Optional("physicsMaterial", &Scrap::physicsMaterial);
    fields.Optional("outline", &Scrap::outline);
}

void Scrap::OnCreate() {
    for (Collider* collider : Host().FindAllInChildren<Collider>(true)) {
        _colliders.emplace_back(collider);
        // Without a physics material the colliders are still listed and keep the material they
        // have.
        if (const PhysicsMaterial* material = physicsMaterial.Get()) material->ApplyTo(*collider);
    }
}

void Scrap::SwitchEffect(bool value) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->Switch(value);
}

void Scrap::SetOutlineColor(Color color) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->SetColor(color);
}

}  // namespace Game::Scrap
