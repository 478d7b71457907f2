// A level asset: the id that links name, the path of the level's additive scene and the vehicle kinds the level
// uses. Its asset name is the level's data name; its event tag carries the level number at the moment it is asked.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "vehicles/model/vehicle_type.h"

namespace Core::LevelSystem {

class LevelData final : public Asset {
public:
    static void Describe(Fields<LevelData>& fields);

    static constexpr const char* EventTagFormat = "Level_{:03}_{}";

    int id = 0;
    std::string scenePath;
    std::vector<VehicleType> vehicles;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    const std::string& ScenePath() const { return scenePath; }
    const std::vector<VehicleType>& Vehicles() const { return vehicles; }

    /// "Level_{number:000}_{name}" with the saved level index + 1.
    std::string GetEventTag() const;
};

}  // namespace Core::LevelSystem
