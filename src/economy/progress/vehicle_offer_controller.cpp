/*
 * Looks up how a vehicle type is presented by scanning a list filled from content, and also
 * describes the fields of the preview component. The list is searched in order on each call, so
 * its order decides between entries of the same type.
 */
#include "economy/progress/vehicle_offer_controller.h"

#include "economy/progress/vehicle_unlock_preview.h"
#include "engine/content/fields.h"

namespace LootBoxSystem {

void VehicleUnlockPreview::Describe(Fields<VehicleUnlockPreview>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &VehicleUnlockPreview::type);
}

}  // namespace LootBoxSystem

namespace UnlockVehicleSystem {

void VehicleOfferController::VehicleScreenInfo::Describe(Fields<VehicleScreenInfo>& fields) {
    fields.Optional("type", &VehicleScreenInfo::type);
    fields.Optional("panelMainColor", &VehicleScreenInfo::panelMainColor);
    fields.Optional("panelShadowColor", &VehicleScreenInfo::panelShadowColor);
    fields.Optional("name", &VehicleScreenInfo::name);
}

void VehicleOfferController::Describe(Fields<VehicleOfferController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("offeredVehicleInfos", &VehicleOfferController::offeredVehicleInfos);
}

bool VehicleOfferController::TryGetInfo(VehicleType type, Color& mainColor, Color& shadowColor,
                                        std::string& name) const {
    for (const VehicleScreenInfo& info : offeredVehicleInfos) {
        // With two entries for one type, the first one's colours and name are returned and the
        // second is never reached.
        if (info.type != type) continue;
        mainColor = info.panelMainColor;
        shadowColor = info.panelShadowColor;
        name = info.name;
        return true;
    }
    // The outputs are written on a miss too, so a caller that ignores the result does not keep
    // values from an earlier lookup.
    mainColor = shadowColor = Colors::White;
    name.clear();
    return false;
}

}  // namespace UnlockVehicleSystem
