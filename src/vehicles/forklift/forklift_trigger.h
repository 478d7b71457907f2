// A trigger zone of the forklift that counts the solid colliders inside it. The fork has one under it and one over
// it, and every pallet has one on its top; the fork reads `CollisionsAmount` to know whether it may lower or lift.
// The zone under the fork (`isBottom`) does not count a pallet that rests higher than the zone itself, so that the
// pallet on the fork never blocks its own lowering. Only the zone's own colliders count; other triggers never do.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class Collider;

namespace Game::Vehicle {

class ForkliftTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<ForkliftTrigger>& fields);

    bool isBottom = false;

    const ReactiveProperty<int>& CollisionsAmount() const { return _collisionsAmount; }
    ReactiveProperty<int>& CollisionsAmount() { return _collisionsAmount; }

    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerExit(const TriggerContact& contact) override;

private:
    bool IsOwnZone(const TriggerContact& contact) const;
    /// A pallet whose underside stands above this zone: the one on the fork.
    bool IsPalletAbove(const Collider& collider) const;

    std::vector<Ref<Collider>> _touchedColliders;
    ReactiveProperty<int> _collisionsAmount{0};
};

}  // namespace Game::Vehicle
