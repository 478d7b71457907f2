/*
 * Keeps one equipped-skin record for each world, created on the first call of Instance and shared
 * by its callers. Reads come from memory; each change goes to memory and then to the saved
 * preferences as a whole record. A reset destroys the record in memory, and the next Instance call
 * loads it again.
 */
#include "economy/skins/vehicle_customization_data.h"

#include <memory>

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace VehicleCustomizationSystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;

struct RecordState {
    std::unique_ptr<VehicleCustomizationData> instance;
    Subscription reset;
};

}  // namespace

void VehicleCustomizationData::VehicleInfo::Describe(Fields<VehicleInfo>& fields) {
    fields.Optional("vehicleType", &VehicleInfo::vehicleType);
    fields.Optional("id", &VehicleInfo::id);
}

void VehicleCustomizationData::Describe(Fields<VehicleCustomizationData>& fields) {
    fields.Optional("_vehicleEquipInfos", &VehicleCustomizationData::_vehicleEquipInfos);
}

VehicleCustomizationData& VehicleCustomizationData::Instance() {
    RecordState& state = World::Current().Singleton<RecordState>();
    if (!state.instance) {
        state.instance = std::make_unique<VehicleCustomizationData>(
            CustomPrefs::GetObject(PrefsKey, VehicleCustomizationData{}, CustomPrefs::JsonType::General));
        // Reset destroys the object, so a reference from Instance must not be kept across it. The
        // handler captures nothing and looks the state up again in the world that is current at
        // that time.
        state.reset = Statistics::OnReset().Add(+[] { World::Current().Singleton<RecordState>().instance.reset(); });
    }
    return *state.instance;
}

int VehicleCustomizationData::GetVehicleCustomizationID(VehicleType vehicle) const {
    for (const VehicleInfo& info : _vehicleEquipInfos) {
        if (info.vehicleType == vehicle) return info.id;
    }
    return -1;
}

void VehicleCustomizationData::SetVehicleCustomizationID(VehicleType vehicle, int id) {
    auto entry = std::find_if(_vehicleEquipInfos.begin(), _vehicleEquipInfos.end(),
                              [vehicle](const VehicleInfo& info) { return info.vehicleType == vehicle; });
    if (entry == _vehicleEquipInfos.end()) {
        _vehicleEquipInfos.push_back({vehicle, id});
    } else {
        entry->id = id;
    }
    // Runs after both branches, since a choice that stayed in memory would be lost at the next
    // load.
    Save();
}

void VehicleCustomizationData::Save() const {
    CustomPrefs::SetObject(PrefsKey, *this, CustomPrefs::JsonType::General);
}

}  // namespace VehicleCustomizationSystem
