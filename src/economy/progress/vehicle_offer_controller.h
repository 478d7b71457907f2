// The name and the panel colours with which the unlock screen presents each vehicle type.
// content/settings/vehicle_offer_controller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "foundation/kit/asset_singleton.h"
#include "vehicles/model/vehicle_type.h"

namespace UnlockVehicleSystem {

class VehicleOfferController final : public AssetSingleton<VehicleOfferController> {
public:
    struct VehicleScreenInfo {
        static void Describe(Fields<VehicleScreenInfo>& fields);
        VehicleType type = VehicleType::None;
        Color panelMainColor = Colors::White;
        Color panelShadowColor = Colors::White;
        std::string name;  // a text key
    };

    static void Describe(Fields<VehicleOfferController>& fields);

    std::vector<VehicleScreenInfo> offeredVehicleInfos;

    /// The first entry of the type; without one, false, white for both colours and no name.
    bool TryGetInfo(VehicleType type, Color& mainColor, Color& shadowColor, std::string& name) const;
};

}  // namespace UnlockVehicleSystem
