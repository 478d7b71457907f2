// One load a crane can move: a log, a stack of boards, a crate, a container, a panel. Its `CurrentState` says whether
// a crane may take it (Available, and then it shows its outline), carries it (Transportation: its bodies kinematic,
// its colliders triggers), has just let it go (Dropped) or is done with it (UnAvailable). The cranes move it between
// layers through its layer changer, cast down from its ray points to find the zone under it, and size their reach
// and their rope by its bounds collider.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "vehicles/cargo/cargo_types.h"

class Body;
class Collider;
class LayerChanger;

namespace OutlineSystem {
class CustomOutline;
}

namespace Game::CraneSystem {
class ProjectorInfo;
}

namespace Game::CargoSystem {

class CargoHolder;

class CargoItem final : public Component {
public:
    static void Describe(Fields<CargoItem>& fields);

    CargoType type = CargoType::None;
    /// Triggers while carried.
    std::vector<Ref<Collider>> cargoCollider;
    /// Kinematic while carried.
    std::vector<Ref<Body>> cargoRigidBody;
    /// Shown exactly while the item may be taken.
    Ref<OutlineSystem::CustomOutline> outline;
    /// The footprint a crane shows under the hook while it carries the item.
    Ref<CraneSystem::ProjectorInfo> projectorInfo;
    Ref<LayerChanger> layerChanger;
    /// The parent of the drop-check ray points; a crane hangs it under its footprint while it carries the item.
    Ref<SceneObject> raycastsRoot;
    std::vector<Ref<SceneObject>> raycastPoints;
    /// Its bounds give the item's size.
    Ref<Collider> boundsCollider;
    Ref<Game::CargoSystem::CargoHolder> cargoHolder;

    CargoType Type() const { return type; }
    CraneSystem::ProjectorInfo* ProjectorInfo() const { return projectorInfo.Get(); }
    SceneObject* RaycastsRoot() const { return raycastsRoot.Get(); }
    const std::vector<Ref<SceneObject>>& RaycastPoints() const { return raycastPoints; }
    Collider* BoundsCollider() const { return boundsCollider.Get(); }
    Game::CargoSystem::CargoHolder* CargoHolder() const { return cargoHolder.Get(); }
    /// The world bounds of the bounds collider; none, with an error naming the item, when it has none.
    std::optional<Bounds> Size() const;
    /// The parent it goes back under when dropped.
    SceneObject* InitRoot() const { return _initRoot.Get(); }
    void SetInitRoot(SceneObject* root) { _initRoot = root; }
    ReactiveProperty<CargoState>& CurrentState() { return _currentState; }
    const ReactiveProperty<CargoState>& CurrentState() const { return _currentState; }

    void StartTransportation();
    void FinishTransportation();
    void ChangeKinematicState(bool kinematic);
    void ChangeLayer(int layer);
    /// Animates the outline in or out.
    void SwitchEffect(bool value);
    void SetOutlineColor(Color color);
    void SetDefaultOutline();
    void SetActiveOutline();
    void AddRigidBody(Body& body);
    bool TryRemoveRigidbody(Body& body);

protected:
    void OnCreate() override;

private:
    void SetCollidersTrigger(bool trigger);

    Ref<SceneObject> _initRoot;
    ReactiveProperty<CargoState> _currentState{CargoState::None};
    Subscription _outlineByState;
};

}  // namespace Game::CargoSystem
