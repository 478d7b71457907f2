/*
 * Counts the pallet colliders inside the slot's trigger and locks a pallet once enough are in and
 * it stands on the ground. OnTriggerEnter collects colliders in a record for each pallet and, at
 * the needed count, watches the pallet's state; Grounded leads to AddCargo, which moves the pallet
 * from _cargoColliders to _cargoInPlace and locks it. OnTriggerExit undoes the in-range step.
 * Activate and Deactivate show and hide the zone and set whether it is available.
 */
#include "vehicles/forklift/forklift_cargo_container.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "vehicles/forklift/forklift_cargo.h"

namespace Game::CargoSystem {

using CargoState = ForkliftCargo::CargoState;

void ForkliftCargoContainer::Describe(Fields<ForkliftCargoContainer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("slotsToFill", &ForkliftCargoContainer::slotsToFill);
    fields.Optional("zoneFX", &ForkliftCargoContainer::zoneFX);
    fields.Optional("showAnimation", &ForkliftCargoContainer::showAnimation);
}

void ForkliftCargoContainer::OnCreate() {
    if (Bralkit::UiSystem::ViewAnimation* animation = showAnimation.Get()) animation->ResetAnimation();
    if (ParticleSystem* marker = zoneFX.Get()) {
        marker->Stop(true, true);
        marker->Host().SetActive(false);
    }
}

void ForkliftCargoContainer::OnDestroy() {
    _cargoDisposable.Cancel();
}

void ForkliftCargoContainer::Activate() {
    if (ParticleSystem* marker = zoneFX.Get()) {
        marker->Host().SetActive(true);
        marker->Play();
    }
    if (Bralkit::UiSystem::ViewAnimation* animation = showAnimation.Get()) {
        animation->ResetAnimation();
        animation->Show(false, {});
    }
    _currentState.Set(ContainerState::Available);
}

void ForkliftCargoContainer::Deactivate() {
    // Kept as a Ref because the hide animation may end after the marker is gone. The state below
    // changes at once, without waiting for the animation.
    Ref<ParticleSystem> marker = zoneFX.Get();
    auto hideMarker = [marker] {
        if (marker) marker->Host().SetActive(false);
    };
    if (Bralkit::UiSystem::ViewAnimation* animation = showAnimation.Get()) {
        animation->Hide(false, Bind(hideMarker));
    } else {
        hideMarker();
    }
    _currentState.Set(ContainerState::UnAvailable);
}

ForkliftCargo* ForkliftCargoContainer::PalletOf(const TriggerContact& contact) const {
    const Collider* own = contact.collider.Get();
    const Collider* other = contact.other.Get();
    // Only contacts of a collider on this very object count, and only with solid colliders, so a
    // pallet's triggers add nothing to its count.
    if (!own || &own->Host() != &Host() || !other || other->IsTrigger()) return nullptr;
    return other->Host().FindInParents<ForkliftCargo>(true);
}

bool ForkliftCargoContainer::IsLocked(const ForkliftCargo& cargo) const {
    return std::ranges::any_of(_cargoInPlace, [&](const Ref<ForkliftCargo>& locked) { return locked.Get() == &cargo; });
}

ForkliftCargoContainer::CargoColliders* ForkliftCargoContainer::CollidersOf(const ForkliftCargo& cargo) {
    const auto entry = std::ranges::find_if(_cargoColliders, [&](const auto& e) { return e.cargo.Get() == &cargo; });
    return entry == _cargoColliders.end() ? nullptr : &*entry;
}

void ForkliftCargoContainer::OnTriggerEnter(const TriggerContact& contact) {
    ForkliftCargo* cargo = PalletOf(contact);
    if (!cargo || IsLocked(*cargo)) return;
    CargoColliders* entry = CollidersOf(*cargo);
    if (!entry) entry = &_cargoColliders.emplace_back(CargoColliders{cargo, {}});
    Collider* other = contact.other.Get();
    if (std::ranges::find(entry->colliders, other) != entry->colliders.end()) return;
    entry->colliders.emplace_back(other);
    // With 4 needed, the first three colliders only add to the record and the fourth puts the
    // pallet in range.
    if (static_cast<int>(entry->colliders.size()) < cargo->ParkingCollidersAmount()) return;
    cargo->OnContainerEnter();
    // The watch hears the pallet's state at once: a pallet pushed in on the ground locks there and then, and the
    // watch ends itself before its handle is even stored.
    _cargoDisposable = cargo->CurrentState().Subscribe(
        this, [this, pallet = Ref<ForkliftCargo>(cargo)](CargoState state, Subscription& self) {
            if (state != CargoState::Grounded || !pallet) return;
            // Ended before AddCargo, whose LockInPlace sets the state again while this callback is
            // still running.
            self.Cancel();
            AddCargo(*pallet);
        });
}

void ForkliftCargoContainer::OnTriggerExit(const TriggerContact& contact) {
    ForkliftCargo* cargo = PalletOf(contact);
    CargoColliders* entry = cargo ? CollidersOf(*cargo) : nullptr;
    if (!entry) return;
    const auto listed = std::ranges::find(entry->colliders, contact.other.Get());
    if (listed == entry->colliders.end()) return;
    entry->colliders.erase(listed);
    // One listed collider leaving is enough to put the pallet out of range, and the watch goes
    // with it, so that being grounded half outside does not lock it.
    _cargoDisposable.Cancel();
    cargo->OnContainerExit();
}

void ForkliftCargoContainer::AddCargo(ForkliftCargo& cargo) {
    if (IsLocked(cargo)) return;
    _cargoInPlace.emplace_back(&cargo);
    // With its record gone, a later exit contact finds no entry and leaves the locked pallet in
    // range. It is already in _cargoInPlace, so enter contacts raised by the layer change in
    // LockInPlace are turned away as well.
    std::erase_if(_cargoColliders, [&](const CargoColliders& e) { return e.cargo.Get() == &cargo; });
    cargo.LockInPlace();
    // With slotsToFill at 2, the first pallet makes the zone UnAvailable until Activate is called
    // again, and the second makes it Filled.
    if (static_cast<int>(_cargoInPlace.size()) < slotsToFill) {
        Deactivate();
    } else {
        _currentState.Set(ContainerState::Filled);
    }
}

}  // namespace Game::CargoSystem
