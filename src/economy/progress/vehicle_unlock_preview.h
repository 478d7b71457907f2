// Marks a template as the 3D preview of one vehicle type, for the unlock screen to find.
#pragma once

#include "engine/scene/component.h"
#include "vehicles/model/vehicle_type.h"

namespace LootBoxSystem {

class VehicleUnlockPreview final : public Component {
public:
    static void Describe(Fields<VehicleUnlockPreview>& fields);

    VehicleType type = VehicleType::None;

    VehicleType Type() const { return type; }
};

}  // namespace LootBoxSystem
