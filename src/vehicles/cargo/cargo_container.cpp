/*
 * Keeps a zone's list of cargo and switches its area, borders and marker. OnCreate closes the zone
 * and makes its items UnAvailable, and Initialize makes them Available. AddCargoItem then watches
 * an item's state and lists the item on Dropped, and Finished makes the whole list UnAvailable
 * again. Showing and hiding the marker share one timer, and GetDropPoint turns a hit position into
 * a landing place.
 */
#include "vehicles/cargo/cargo_container.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "vehicles/cargo/cargo_item.h"

namespace Game::CargoSystem {

// A point whose data leaves out `available` starts free.
void CargoContainer::CargoPointInfo::Describe(Fields<CargoPointInfo>& fields) {
    fields.Required("point", &CargoPointInfo::point);
    fields.Optional("available", &CargoPointInfo::available);
}

void CargoContainer::Describe(Fields<CargoContainer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("dropCargoType", &CargoContainer::dropCargoType);
    fields.Required("containerArea", &CargoContainer::containerArea);
    fields.Optional("visualFX", &CargoContainer::visualFX);
    fields.Optional("cargoItems", &CargoContainer::cargoItems);
    fields.Optional("cargoPoints", &CargoContainer::cargoPoints);
    fields.Optional("snapPoint", &CargoContainer::snapPoint);
    fields.Optional("showAnimation", &CargoContainer::showAnimation);
    fields.Optional("showDelay", &CargoContainer::showDelay);
    fields.Optional("hideDelay", &CargoContainer::hideDelay);
}

void CargoContainer::OnCreate() {
    // Empty references go first, because the next loop uses each item untested.
    std::erase_if(cargoItems, [](const Ref<CargoItem>& item) { return !item; });
    for (const Ref<CargoItem>& item : cargoItems) item->CurrentState().Set(CargoState::UnAvailable);
    // This call also gathers the borders, so solid colliders that come under the container later
    // are not among them.
    SwitchBorders(false);
    if (Collider* area = containerArea.Get()) area->SetEnabled(false);
    if (ParticleSystem* marker = visualFX.Get()) {
        marker->Stop(true, true);
        marker->Host().SetActive(false);
    }
    if (Bralkit::UiSystem::ViewAnimation* animation = showAnimation.Get()) animation->ResetAnimation();
    if (!snapPoint) snapPoint = &Host();
}

void CargoContainer::Initialize(SceneObject* cargoRoot) {
    // Ends the watch held from the latest AddCargoItem, so that a drop of that item no longer adds
    // it to this list.
    _waitToDropDisposable.Cancel();
    for (const Ref<CargoItem>& ref : cargoItems) {
        CargoItem* item = ref.Get();
        if (!item) continue;
        item->SetInitRoot(cargoRoot);
        // The item's own watch on its state lights the outline.
        item->CurrentState().Set(CargoState::Available);
    }
}

void CargoContainer::AddCargoItem(CargoItem& cargoItem) {
    // An earlier watch goes on until its own item is dropped.
    _waitToDropDisposable.Release();
    _waitToDropDisposable = Observe(cargoItem.CurrentState(),
                                    [this, item = Ref<CargoItem>(&cargoItem)](CargoState state, Subscription& self) {
                                        if (state != CargoState::Dropped) return;
                                        // This very watch ends, also while it is being made: a later drop of the same
                                        // item elsewhere must not list it here again.
                                        self.Cancel();
                                        // A delivered item is not offered to the cranes again; a
                                        // later Initialize would make it Available with the rest
                                        // of the list.
                                        item->CurrentState().Set(CargoState::UnAvailable);
                                        cargoItems.push_back(item);
                                    });
}

// Leaves the item's state as it is, and does nothing when the item is not listed.
void CargoContainer::RemoveCargoItem(CargoItem& cargoItem) {
    const auto listed = std::find(cargoItems.begin(), cargoItems.end(), &cargoItem);
    if (listed != cargoItems.end()) cargoItems.erase(listed);
}

bool CargoContainer::ContainsCargo(const CargoItem& cargo) const {
    return std::find(cargoItems.begin(), cargoItems.end(), &cargo) != cargoItems.end();
}

void CargoContainer::Finished() {
    for (const Ref<CargoItem>& ref : cargoItems)
        if (CargoItem* item = ref.Get()) item->CurrentState().Set(CargoState::UnAvailable);
}

void CargoContainer::SwitchCollider(bool value) {
    if (Collider* area = containerArea.Get()) area->SetEnabled(value);
}

const std::vector<Ref<Collider>>& CargoContainer::Borders() {
    if (!_bordersGathered) {
        // The flag, not an empty list, marks the search as done, so a zone without solid colliders
        // is not searched on each call.
        _bordersGathered = true;
        for (Collider* collider : Host().FindAllInChildren<Collider>(true))
            if (!collider->IsTrigger()) _borders.emplace_back(collider);
    }
    return _borders;
}

void CargoContainer::SwitchBorders(bool value) {
    for (const Ref<Collider>& ref : Borders())
        if (Collider* border = ref.Get()) border->SetEnabled(value);
}

void CargoContainer::SwitchCargoEffect(bool value) {
    for (const Ref<CargoItem>& ref : cargoItems) {
        CargoItem* item = ref.Get();
        // Items in another state keep their outline as it is, whether the effect goes on or off.
        if (item && item->CurrentState().Get() == CargoState::Available) item->SwitchEffect(value);
    }
}

void CargoContainer::ShowZone() {
    // The latest of a show and a hide wins, so that a quick take and drop never leaves a marker lit.
    _zoneTimer = After(showDelay, [this] {
        if (ParticleSystem* marker = visualFX.Get()) {
            // OnCreate and HideMarker leave this object inactive, so it is activated before the
            // particles play.
            marker->Host().SetActive(true);
            marker->Play();
        }
        if (Bralkit::UiSystem::ViewAnimation* animation = showAnimation.Get()) {
            animation->ResetAnimation();
            animation->Show(false, {});
        }
    });
}

void CargoContainer::HideZone() {
    _zoneTimer = After(hideDelay, [this] {
        if (Bralkit::UiSystem::ViewAnimation* animation = showAnimation.Get()) {
            // With an animation the marker goes off in the callback handed to Hide; without one it
            // goes off as soon as the delay has passed.
            animation->Hide(false, Bind([this] { HideMarker(); }));
        } else {
            HideMarker();
        }
    });
}

void CargoContainer::HideMarker() {
    if (ParticleSystem* marker = visualFX.Get()) marker->Host().SetActive(false);
}

// With OnNearestPoint a successful call uses up a point, so ask once per drop; the other types
// change nothing.
Vec3 CargoContainer::GetDropPoint(const Vec3& currentPosition) {
    const Collider* area = containerArea.Get();
    switch (dropCargoType) {
        case DropCargoType::OnlyCenter: return area ? area->WorldBounds().Center() : Host().Position();
        case DropCargoType::OnNearestPoint: return NearestFreePoint(currentPosition);
        case DropCargoType::OnAnyCenterPoint: {
            Vec3 local = Host().InverseTransformPoint(currentPosition);
            // Puts the hit on the container's local plane z = 0. For an unrotated, unscaled
            // container at (10, 0, 0), a hit at (12, 1, 3) is (2, 1, 3) locally, becomes (2, 1, 0)
            // and returns as (12, 1, 0).
            local.z = 0;
            return Host().TransformPoint(local);
        }
        case DropCargoType::OnAnyPoint: return Host().TransformPoint(Host().InverseTransformPoint(currentPosition));
        default: return Host().Position();
    }
}

// Picks the closest point that is set and still free, and marks it taken. With two points, a third
// call finds none, logs an error and falls back to the position of the area's object.
Vec3 CargoContainer::NearestFreePoint(const Vec3& currentPosition) {
    if (cargoPoints.empty()) {
        Log::Error("CargoPoints is empty");
        return Host().Position();
    }
    CargoPointInfo* best = nullptr;
    float bestDistance = 0;
    for (CargoPointInfo& info : cargoPoints) {
        const SceneObject* point = info.point.Get();
        if (!info.available || !point) continue;
        const Vec3 offset = point->Position() - currentPosition;
        // The squared distance gives the same order without a root: offsets (3, 0, 0) and (0, 0,
        // 2) give 9 and 4, so the second point wins. On a tie the earlier point stays.
        const float distance = glm::dot(offset, offset);
        if (!best || distance < bestDistance) {
            best = &info;
            bestDistance = distance;
        }
    }
    if (!best) {
        Log::Error("CargoPoints does not contain available point");
        const Collider* area = containerArea.Get();
        return area ? area->Host().Position() : Host().Position();
    }
    best->available = false;
    return best->point->Position();
}

// Each call lifts the loads by another 0.2 along the up axis, so one FinishChangeSkin should
// follow each call.
void CargoContainer::PrepareToChangeSkin() {
    for (const Ref<CargoItem>& ref : cargoItems) {
        CargoItem* item = ref.Get();
        if (!item) continue;
        item->ChangeKinematicState(true);
        SceneObject& load = item->Host();
        load.SetPosition(load.Position() + Axes::Up * 0.2f);
    }
}

// The loads are not moved back down; their bodies are given back to the physics where they are.
void CargoContainer::FinishChangeSkin() {
    for (const Ref<CargoItem>& ref : cargoItems)
        if (CargoItem* item = ref.Get()) item->ChangeKinematicState(false);
}

}  // namespace Game::CargoSystem
