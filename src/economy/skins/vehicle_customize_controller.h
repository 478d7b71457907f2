// What each skin costs, and the equipped skin of each vehicle type read through the shop's catalogue. The price
// table is designer data that the remote record `vehicleCustomizeControllerJson` may rebuild at boot, by item and
// price ids, for the run. content/settings/vehicle_customize_controller.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/kit/asset_singleton.h"
#include "foundation/services/equipped_skins.h"
#include "vehicles/model/vehicle_type.h"

namespace ShopSystem {
class CostValue;
class VehicleCustomizeShopItem;
}  // namespace ShopSystem

namespace VehicleCustomizationSystem {

class VehicleCustomizeController final : public AssetSingleton<VehicleCustomizeController>,
                                         public Game::Services::EquippedSkins {
public:
    struct CustomizeInfo {
        static void Describe(Fields<CustomizeInfo>& fields);
        Ref<ShopSystem::VehicleCustomizeShopItem> shopItem;
        Ref<ShopSystem::CostValue> costValue;
    };

    static void Describe(Fields<VehicleCustomizeController>& fields);

    std::vector<CustomizeInfo> customizeInfos;

    /// The equipped skin's variant; Default when none is equipped or the shop does not hold its id.
    VehicleVariantType GetCurrentVehicleVariantType(VehicleType vehicle) const override;
    /// Equips the vehicle's first skin of that variant, whether open or not; without one nothing changes.
    void SetCurrentVehicleVariantType(VehicleType vehicle, VehicleVariantType variant) const;
    /// True when the table lists the skin; its price may still be none.
    bool TryGetCustomizeCostValue(const ShopSystem::VehicleCustomizeShopItem& item, ShopSystem::CostValue*& cost) const;
    /// {"customizeInfos": [{"variantID": 120, "costID": 14}]}: the table rebuilt in that order, each id resolved on
    /// its own (an id the shop does not hold leaves its half empty). A blank or unreadable text, or one without the
    /// list, changes nothing.
    void Deserialize(std::string_view json);
};

}  // namespace VehicleCustomizationSystem
