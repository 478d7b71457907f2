// Designer assets for planning the order of levels; the running game never reads them. A flow lists level links: a
// `LevelList` is a list written by hand or copied from the missions, a `MissionList` holds stages in the mission
// manager's own form. `LevelFinder` filters the level assets by the vehicle kinds they use, and `LevelFlowBuilder`
// draws a level order from start levels per vehicle kind, reproducibly from its seed. Every report goes to the log
// as one warning and is also returned, so that the designer tool and the debug console can show it. Level assets and
// their vehicle kinds come from the level data storage; nothing here changes saved state.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "foundation/kit/asset_system/level_link.h"
#include "levels/lifecycle/mission_manager.h"
#include "vehicles/model/vehicle_type.h"

namespace Core::LevelSystem {

class LevelData;

class LevelFlow : public Asset {
public:
    static void Describe(Fields<LevelFlow>& fields);

    /// The flow's links, in order.
    virtual std::vector<Bralkit::AssetSystem::LevelLink> GetAllLevels() const = 0;
};

class LevelList final : public LevelFlow {
public:
    static void Describe(Fields<LevelList>& fields);

    std::vector<Bralkit::AssetSystem::LevelLink> _levels;

    std::vector<Bralkit::AssetSystem::LevelLink> GetAllLevels() const override { return _levels; }
    /// Every link of every mission of every stage, in stage, mission and level order.
    void CopyFromManager(const std::vector<MissionSystem::MissionManager::MissionsProgressInfo>& stages);
    /// Keeps the first link of each id, in order.
    void RemoveDuplicates();
    /// The level assets of the links, in order; a link without one is left out.
    std::vector<LevelData*> GetAllLevelData() const;
    /// One line per vehicle kind, at the first level that uses it, white when the unlock track has the kind, else
    /// red; `ignored` kinds get no line.
    std::string ShowDebugVehicleUnlock(const std::vector<VehicleType>& ignored) const;
};

class MissionList final : public LevelFlow {
public:
    static void Describe(Fields<MissionList>& fields);

    std::vector<MissionSystem::MissionManager::MissionsProgressInfo> missionsProgressInfos;

    std::vector<Bralkit::AssetSystem::LevelLink> GetAllLevels() const override;
    /// The count of distinct ids, the count of repeated links, and the name of each repeat's level.
    std::string ShowTotalInfo() const;
};

class LevelFinder final : public Asset {
public:
    static void Describe(Fields<LevelFinder>& fields);

    std::vector<Ref<LevelFlow>> ignoredFlows;
    std::vector<VehicleType> availableVehicles;
    std::vector<VehicleType> requiredVehicles;
    std::vector<Ref<LevelData>> _result;  // the last result

    /// The storage's levels, less those of the ignored flows, that use only available kinds and every required one.
    const std::vector<Ref<LevelData>>& Find();
};

class LevelFlowBuilder final : public Asset {
public:
    static void Describe(Fields<LevelFlowBuilder>& fields);

    struct VehicleInfo {
        static void Describe(Fields<VehicleInfo>& fields);
        VehicleType vehicleType = VehicleType::None;
        std::vector<Ref<LevelData>> startLevels;
        int levelCount = 0;
    };

    std::vector<VehicleInfo> vehicleInfos;  // in unlock order
    int seed = 0;
    std::vector<Ref<LevelData>> ignoredLevels;
    std::vector<Ref<LevelData>> resultFlow;

    /// Draws with the world's generator seeded by `seed`, whose state outside is kept.
    void GenerateFlow();

private:
    void GenerateFlow2();
};

}  // namespace Core::LevelSystem
