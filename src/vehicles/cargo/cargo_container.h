// A zone that holds cargo: the source a crane takes from and the target it drops into are both containers. Its area
// collider (on "CargoContainer") is what the cranes aim at, so a zone takes drops only while the step has it open;
// its borders are its solid colliders, which keep a landed load in; its marker shows and hides after a delay. It
// takes an item into its list once the item has been dropped, and says where a dropped item should land by its
// `DropCargoType`.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "vehicles/cargo/cargo_types.h"

class Collider;
class ParticleSystem;

namespace Bralkit::UiSystem {
class ViewAnimation;
}

namespace Game::CargoSystem {

class CargoItem;

class CargoContainer : public Component {
public:
    static void Describe(Fields<CargoContainer>& fields);

    /// A drop place of an OnNearestPoint zone; one that has taken a load stays taken.
    struct CargoPointInfo {
        static void Describe(Fields<CargoPointInfo>& fields);

        Ref<SceneObject> point;
        bool available = true;
    };

    DropCargoType dropCargoType = DropCargoType::OnlyCenter;
    /// Starts disabled.
    Ref<Collider> containerArea;
    /// The zone marker.
    Ref<ParticleSystem> visualFX;
    /// At first the items to take; grows as items are delivered.
    std::vector<Ref<CargoItem>> cargoItems;
    std::vector<CargoPointInfo> cargoPoints;
    /// Where a step may glide delivered cargo; the container's own object when not set.
    Ref<SceneObject> snapPoint;
    /// Shows and hides the marker.
    Ref<Bralkit::UiSystem::ViewAnimation> showAnimation;
    float showDelay = 0;  // s
    float hideDelay = 0;  // s

    const std::vector<Ref<CargoItem>>& CargoItems() const { return cargoItems; }
    SceneObject* SnapPoint() const { return snapPoint.Get(); }

    /// Makes every listed item available, to go back under `cargoRoot` when dropped.
    void Initialize(SceneObject* cargoRoot);
    /// Takes the item in once it has been dropped: at once when it already has.
    void AddCargoItem(CargoItem& cargoItem);
    void RemoveCargoItem(CargoItem& cargoItem);
    bool ContainsCargo(const CargoItem& cargo) const;
    /// Every listed item becomes unavailable.
    void Finished();
    /// A crane drops only into a zone whose area is on.
    void SwitchCollider(bool value);
    void SwitchBorders(bool value);
    /// The outline of every available item.
    void SwitchCargoEffect(bool value);
    void ShowZone();
    void HideZone();
    /// Where a dropped item should land, given where the crane's drop ray hit the zone.
    Vec3 GetDropPoint(const Vec3& currentPosition);
    /// Around a skin change of the vehicle that carries the zone: the loads are lifted clear and held, then let go.
    void PrepareToChangeSkin();
    void FinishChangeSkin();

protected:
    void OnCreate() override;

private:
    Vec3 NearestFreePoint(const Vec3& currentPosition);
    const std::vector<Ref<Collider>>& Borders();
    void HideMarker();

    Subscription _waitToDropDisposable;
    std::vector<Ref<Collider>> _borders;
    bool _bordersGathered = false;
    Subscription _zoneTimer;
};

}  // namespace Game::CargoSystem
