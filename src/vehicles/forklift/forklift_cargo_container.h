// The slot a forklift sets pallets down in: a trigger over a marked patch of floor. It counts, per pallet, how many
// of the pallet's solid colliders are inside; once a pallet has as many as it asks for (`ParkingCollidersAmount`),
// the pallet is in range, and when it is grounded there the slot locks it in place. Each lock that leaves slots to
// fill closes the slot (UnAvailable, marker hidden) until the scenario opens it for the next pallet; the lock that
// reaches `slotsToFill` makes it Filled, marker still shown. One collider that leaves takes its pallet out of range.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class Collider;
class ParticleSystem;

namespace Bralkit::UiSystem {
class ViewAnimation;
}

namespace Game::CargoSystem {

class ForkliftCargo;

class ForkliftCargoContainer final : public Component, public PhysicsListener {
public:
    NAMED_MEMBER_ENUM(ContainerState, None = 0, UnAvailable = 1, Available = 2, Filled = 3);

    static void Describe(Fields<ForkliftCargoContainer>& fields);

    int slotsToFill = 1;
    /// The slot's marker; may be empty.
    Ref<ParticleSystem> zoneFX;
    /// Shows and hides the marker; may be empty.
    Ref<Bralkit::UiSystem::ViewAnimation> showAnimation;

    const ReactiveProperty<ContainerState>& CurrentState() const { return _currentState; }
    ReactiveProperty<ContainerState>& CurrentState() { return _currentState; }
    const std::vector<Ref<ForkliftCargo>>& CargoInPlace() const { return _cargoInPlace; }

    /// The marker on and shown: Available.
    void Activate();
    /// The marker hidden, then off: UnAvailable.
    void Deactivate();

    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerExit(const TriggerContact& contact) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The pallet a solid collider of another object belongs to, entering or leaving this slot's own trigger.
    ForkliftCargo* PalletOf(const TriggerContact& contact) const;
    bool IsLocked(const ForkliftCargo& cargo) const;
    void AddCargo(ForkliftCargo& cargo);

    std::vector<Ref<ForkliftCargo>> _cargoInPlace;
    struct CargoColliders {
        Ref<ForkliftCargo> cargo;
        std::vector<Ref<Collider>> colliders;
    };
    /// The pallet's entry; null when it has none.
    CargoColliders* CollidersOf(const ForkliftCargo& cargo);

    /// Per pallet, its colliders now inside the slot's trigger.
    std::vector<CargoColliders> _cargoColliders;
    Subscription _cargoDisposable;
    ReactiveProperty<ContainerState> _currentState{ContainerState::None};
};

}  // namespace Game::CargoSystem
