/*
 * Keeps a list of the solid colliders inside the zone and publishes their number through
 * `_collisionsAmount`. Entry and exit apply the same tests and then consult the list, so the count
 * moves only together with it: a repeated entry counts once, and an exit that was never counted
 * changes nothing.
 */
#include "vehicles/forklift/forklift_trigger.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "vehicles/forklift/forklift_cargo.h"

namespace Game::Vehicle {

void ForkliftTrigger::Describe(Fields<ForkliftTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("isBottom", &ForkliftTrigger::isBottom);
}

bool ForkliftTrigger::IsOwnZone(const TriggerContact& contact) const {
    const Collider* own = contact.collider.Get();
    return own && &own->Host() == &Host();
}

bool ForkliftTrigger::IsPalletAbove(const Collider& collider) const {
    const auto* pallet = collider.Host().FindInParents<CargoSystem::ForkliftCargo>(true);
    const SceneObject* root = pallet ? pallet->CargoRoot() : nullptr;
    return root && root->Position().y > Host().Position().y;
}

void ForkliftTrigger::OnTriggerEnter(const TriggerContact& contact) {
    Collider* other = contact.other.Get();
    if (!IsOwnZone(contact) || !other || other->IsTrigger()) return;
    if (std::ranges::find(_touchedColliders, other) != _touchedColliders.end()) return;
    // Asked on entry only. A collider turned away here is never listed, so its exit finds no entry
    // and the count stays level even if the zone has moved since.
    if (isBottom && IsPalletAbove(*other)) return;
    _touchedColliders.emplace_back(other);
    _collisionsAmount.Set(_collisionsAmount.Get() + 1);
}

void ForkliftTrigger::OnTriggerExit(const TriggerContact& contact) {
    Collider* other = contact.other.Get();
    if (!IsOwnZone(contact) || !other || other->IsTrigger()) return;
    const auto counted = std::ranges::find(_touchedColliders, other);
    if (counted == _touchedColliders.end()) return;
    _touchedColliders.erase(counted);
    _collisionsAmount.Set(_collisionsAmount.Get() - 1);
}

}  // namespace Game::Vehicle
