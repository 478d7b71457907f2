/*
 * Remembers the hanging car in `_car` before a skin change and hands it to the new skin's
 * controller afterwards. PrepareToApplySkin must therefore run before ApplySkin, which does
 * nothing when no car was found.
 */
#include "vehicles/tow/tow_truck_change_skin_helper.h"

#include "engine/content/fields.h"
#include "vehicles/tow/tow_item.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace Game::Vehicle {

void TowTruckChangeSkinHelper::SkinInfo::Describe(Fields<SkinInfo>& fields) {
    fields.Optional("type", &SkinInfo::type);
    fields.Required("towTruckController", &SkinInfo::towTruckController);
    fields.Required("carRoot", &SkinInfo::carRoot);
}

void TowTruckChangeSkinHelper::Describe(Fields<TowTruckChangeSkinHelper>& fields) {
    fields.Inherit<ChangeSkinHelper>();
    fields.Optional("skinInfos", &TowTruckChangeSkinHelper::skinInfos);
}

void TowTruckChangeSkinHelper::PrepareToApplySkin(VehicleVariantType) {
    for (const SkinInfo& info : skinInfos) {
        const SceneObject* root = info.carRoot.Get();
        // The first car root with children decides the search: if none of them holds a TowItem,
        // `_car` stays null and later roots are not looked at.
        if (!root || root->Children().empty()) continue;
        _car = nullptr;
        for (const SceneObject* child : root->Children()) {
            if (TowItem* car = child->FindInChildren<TowItem>(true)) {
                _car = car;
                break;
            }
        }
        return;
    }
}

void TowTruckChangeSkinHelper::ApplySkin(VehicleVariantType type) {
    TowItem* car = _car.Get();
    if (!car) return;
    // Moved here first, the car stays under this object if no entry matches the new skin.
    car->Host().SetParent(&Host());
    for (const SkinInfo& info : skinInfos) {
        if (info.type != type) continue;
        if (TowTruckVehicleController* controller = info.towTruckController.Get()) controller->ForceLoadCar(*car);
        return;
    }
}

}  // namespace Game::Vehicle
