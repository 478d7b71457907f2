/*
 * Registers the fields of level assets and their storage, builds a level's event tag from the
 * saved progress and finds levels by id. The unused-level check gathers the ids that missions link
 * to and reports the stored levels missing from that set.
 */
#include "levels/lifecycle/level_data.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/mission_manager.h"

namespace Core::LevelSystem {

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Inherit<Asset>();
    fields.Required("id", &LevelData::id);
    fields.Required("scenePath", &LevelData::scenePath);
    fields.Optional("vehicles", &LevelData::vehicles);
}

// The number follows the player's progress, not the asset's id: saved index 6 and the name
// "Bridge" give "Level_007_Bridge".
std::string LevelData::GetEventTag() const {
    const int number = SaturatingAdd(Statistics::Instance().LevelIndex().Get(), 1);
    return fmt::format(EventTagFormat, number, Name());
}

void LevelDataStorage::Describe(Fields<LevelDataStorage>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("loadingScene", &LevelDataStorage::loadingScene);
    fields.Optional("gameScene", &LevelDataStorage::gameScene);
    fields.Optional("levelDatas", &LevelDataStorage::levelDatas);
}

// Empty references are skipped, and an unknown id gives null, which callers have to check.
LevelData* LevelDataStorage::GetLevelData(int id) const {
    for (const Ref<LevelData>& data : levelDatas) {
        if (data && data->id == id) return data.Get();
    }
    return nullptr;
}

std::vector<int> LevelDataStorage::FindUnusedMissionManagerLevel(
    const std::vector<const MissionSystem::MainMission*>& missions) const {
    std::set<int> used;
    for (const MissionSystem::MainMission* mission : missions)
        for (const auto& link : mission->Levels()) used.insert(link.id);
    std::vector<int> unused;
    for (const Ref<LevelData>& data : levelDatas) {
        if (!data || used.contains(data->id)) continue;
        Log::Warning("Unused level: {} ({})", data->id, data->Path());
        unused.push_back(data->id);
    }
    return unused;
}

std::vector<int> LevelDataStorage::FindUnusedLevels() const {
    Log::Info("Started");
    std::vector<int> unused;
    // Without a mission manager the list is empty as well, so an empty result does not prove that
    // each level is in use.
    if (const auto* missions = MissionSystem::MissionManager::InstanceIfExist())
        unused = FindUnusedMissionManagerLevel(missions->Missions());
    Log::Info("Finished");
    return unused;
}

}  // namespace Core::LevelSystem
