// A pallet for the forklift. It stands on the ground (Grounded), rides on the fork (Lifted), has tipped over beyond
// `failTiltAngle` (Tilted, which fails the level), or has been set down and locked in its slot (Locked). It says
// whether something lies on it (its top trigger) and whether it stands inside its slot (the slot tells it).
//
// While it rides, its footprint is painted on the ground under it, in the in-range colour once it is inside its slot,
// and the layer changer moves its solid parts to "IgnoreProjector" so that the footprint falls past them. Lowered in
// its slot, its elevation check casts down from its `CargoRoot` and grounds it once the floor is within
// `groundedHeight`. Locking moves it and everything below it to "Default", switches its top trigger off and shows its
// lock highlight for a second. A locked pallet is still watched for tipping over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

class AudioClip;
class Collider;
class LayerChanger;
class Material;
class MeshRenderer;
class Projector;

namespace OutlineSystem {
class CustomOutline;
}

namespace Game::Vehicle {
class ForkliftTrigger;
}

namespace Game::CargoSystem {

class ForkliftCargo final : public Component {
public:
    NAMED_MEMBER_ENUM(CargoState, None = 0, Grounded = 1, Lifted = 2, Tilted = 3, Locked = 4);

    static void Describe(Fields<ForkliftCargo>& fields);

    static constexpr const char* LockedLayerName = "Default";
    /// s the lock highlight shows.
    static constexpr float LockHighlightSeconds = 1;

    /// Layers the elevation ray passes through: at least the pallet's own while it rides, and the forklift's.
    std::vector<std::string> raycastIgnoreLayer;
    /// At the pallet's underside, a little inside it: the elevation ray starts here.
    Ref<SceneObject> cargoRaycastRoot;
    Ref<Game::Vehicle::ForkliftTrigger> topTrigger;
    /// The lock highlight, shown for a second when the pallet locks; its shared material's "_TimeOffset" is set to
    /// when the lock happened, in seconds of game time.
    Ref<MeshRenderer> outlineRenderer;
    /// Off at creation; may be empty.
    Ref<Collider> lockedCollider;
    Ref<OutlineSystem::CustomOutline> outline;
    Ref<LayerChanger> layerChanger;
    /// On at creation; may be empty.
    Ref<Collider> mainCollider;
    /// Paints the pallet's footprint on the ground while it rides on the fork; may be empty.
    Ref<Projector> boundsProjector;
    Color projectorDefaultColor{1, 1, 1, 0.6f};
    Color projectorInRangeColor{0.3f, 0.9f, 0.4f, 0.8f};
    float failTiltAngle = 50;     // degrees
    float groundedHeight = 0.2f;  // m
    /// How many of its colliders must be inside a slot for it to count as in range.
    int parkingCollidersAmount = 4;
    /// Played as the pallet locks into its slot; may be empty.
    Ref<AudioClip> lockSound;

    SceneObject* CargoRoot() const { return cargoRaycastRoot.Get(); }
    int ParkingCollidersAmount() const { return parkingCollidersAmount; }
    const ReactiveProperty<bool>& IsInContainerRange() const { return _isInContainerRange; }
    ReactiveProperty<bool>& IsInContainerRange() { return _isInContainerRange; }
    const ReactiveProperty<bool>& HasSomethingAbove() const { return _hasSomethingAbove; }
    ReactiveProperty<bool>& HasSomethingAbove() { return _hasSomethingAbove; }
    const ReactiveProperty<CargoState>& CurrentState() const { return _currentState; }
    ReactiveProperty<CargoState>& CurrentState() { return _currentState; }

    /// The forklift took it: Lifted, footprint on, out of the footprint's way, outline off.
    void OnCargoTaken();
    /// The forklift let it go: footprint off, back on "CargoItem", outline on unless locked.
    void OnCargoDropped();
    /// Only while Lifted: the every-frame check that grounds it over the floor of its slot.
    void StartElevationCheck();
    void StopElevationCheck();
    void OnContainerEnter();
    void OnContainerExit();
    void LockInPlace();
    void ChangeLayer(int layer);
    /// Switching on does nothing while locked.
    void SwitchEffect(bool value);
    void SetOutlineColor(Color color);
    void SetDefaultOutline();
    bool IsTilted() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void SetFootprintColor(const Color& color);
    void CheckElevation();

    std::shared_ptr<Material> _projectorMaterialCopy;
    Subscription _elevationUpdate;
    Subscription _topTriggerWatch;
    Subscription _highlightTimer;
    ReactiveProperty<bool> _isInContainerRange{false};
    ReactiveProperty<bool> _hasSomethingAbove{false};
    ReactiveProperty<CargoState> _currentState{CargoState::None};
};

}  // namespace Game::CargoSystem
