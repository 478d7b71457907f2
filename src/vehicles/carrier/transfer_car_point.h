// A car slot on a car carrier's deck. A car on the slot is fixed to the carrier: parented under the slot, frozen, and
// with its car colliders (those on the layer "CarCollider") off, so that it rides with the deck without meeting it.
// Each slot lists the deck timelines (ramps, tilting decks) with the state each must be in before a car can reach
// it; preparing the slot plays those that stand elsewhere. The carrier's transfer mode switches the cached colliders
// of every slot on while a car drives about its decks, and off again once the job is done.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/kit/veltweens/veltween_types.h"

class Collider;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::TransferCarTrailer {

/// A deck timeline and the state the slot needs it in: EndState plays it forward, BeginState backward.
struct PointRequestAnimationInfo {
    static void Describe(Fields<PointRequestAnimationInfo>& fields);

    Ref<Veltweens::VeltweenAnimation> tweenAnimation;
    Veltweens::VeltweenState state = Veltweens::VeltweenState::EndState;
};

class TransferCarPoint final : public Component {
public:
    static void Describe(Fields<TransferCarPoint>& fields);

    std::vector<PointRequestAnimationInfo> requestAnimations;
    /// The car on the slot; set by the designer for a car that starts there.
    Ref<Game::Vehicle::VehicleInfo> currentVehicle;

    bool IsEmpty() const { return !currentVehicle; }
    /// Moves the deck into the states this slot needs; an empty slot forgets the colliders it cached.
    void PreparePoint();
    /// Fixes the car on the slot.
    void SetVehicle(Game::Vehicle::VehicleInfo& vehicleInfo);
    /// Frees the car on the slot, if any, under `root` as a dynamic vehicle with its car colliders on.
    void RemoveVehicle(SceneObject* root);
    /// Switches the cached car colliders.
    void ChangeEnabledPoint(bool value);

protected:
    void OnStart() override;

private:
    /// The cache when it has entries, else the colliders below the vehicle on "CarCollider".
    std::vector<Ref<Collider>> CarColliders(const Game::Vehicle::VehicleInfo& vehicle) const;

    std::vector<Ref<Collider>> _currentVehicleCollider;
};

}  // namespace Game::TransferCarTrailer
