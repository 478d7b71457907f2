// Which skin the player has equipped for each vehicle type: one entry per vehicle type that ever had a skin
// equipped, in the order of first equipping, holding the shop item id of the skin. Loaded on first use from
// "vehicle_customization_data" (missing or unreadable: empty) and written whole at every equip; a statistics reset
// drops the loaded record.
#pragma once

#include <string_view>
#include <vector>

#include "vehicles/model/vehicle_type.h"

template <class T>
class Fields;

namespace VehicleCustomizationSystem {

class VehicleCustomizationData final {
public:
    static constexpr std::string_view PrefsKey = "vehicle_customization_data";

    struct VehicleInfo {
        static void Describe(Fields<VehicleInfo>& fields);
        VehicleType vehicleType = VehicleType::None;
        int id = 0;
    };

    static VehicleCustomizationData& Instance();

    /// The equipped skin's item id, -1 when none.
    int GetVehicleCustomizationID(VehicleType vehicle) const;
    /// Overwrites the vehicle's entry or appends one, then saves.
    void SetVehicleCustomizationID(VehicleType vehicle, int id);

    static void Describe(Fields<VehicleCustomizationData>& fields);

private:
    void Save() const;

    std::vector<VehicleInfo> _vehicleEquipInfos;
};

}  // namespace VehicleCustomizationSystem
