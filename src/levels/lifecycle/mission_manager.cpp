/*
 * Chooses the level to play from stages of missions, which are scene fields that a remote JSON
 * record may replace at creation. SetCurrentMissions finds the stage from the stars and counts the
 * levels done since the last vehicle unlock, then SelectCurrentMission turns that count into a
 * mission and a link. The second step may lower the count, so it needs a fresh first step each
 * time. The current and selected missions are pointers into missionsProgressInfos, so changing
 * that list leaves them dangling until the next choice.
 */
#include "levels/lifecycle/mission_manager.h"

#include <fmt/format.h>

#include <map>
#include <numeric>

#include "economy/progress/unlock_vehicle_controller.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/json.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "levels/lifecycle/level_data_storage.h"

namespace Core::MissionSystem {

using Bralkit::AssetSystem::LevelLink;

namespace {

// The remote record, as the publisher's configuration writes it.
struct MainMissionSerializeData {
    static void Describe(Fields<MainMissionSerializeData>& fields) {
        fields.Optional("missionLevelsData", &MainMissionSerializeData::missionLevelsData);
        fields.Optional("isCycle", &MainMissionSerializeData::isCycle);
    }
    std::vector<int> missionLevelsData;
    // A remote mission that omits this does not repeat, whereas a MainMission is cyclic by
    // default.
    bool isCycle = false;
};

struct StageData {
    static void Describe(Fields<StageData>& fields) {
        fields.Optional("missions", &StageData::missions);
        fields.Optional("completeLevelCount", &StageData::completeLevelCount);
        fields.Optional("unlockVehicleType", &StageData::unlockVehicleType);
    }
    std::vector<MainMissionSerializeData> missions;
    int completeLevelCount = 0;
    VehicleType unlockVehicleType = VehicleType::None;
};

struct CycleMissionManagerSerializationData {
    static void Describe(Fields<CycleMissionManagerSerializationData>& fields) {
        fields.Optional("missionsProgressInfos", &CycleMissionManagerSerializationData::missionsProgressInfos);
    }
    std::vector<StageData> missionsProgressInfos;
};

// An empty list gives 0, and a huge sum stops at the integer limit instead of wrapping to a
// negative length.
int LevelsOf(const std::vector<const MainMission*>& missions) {
    return std::accumulate(missions.begin(), missions.end(), 0, [](int sum, const MainMission* mission) {
        return SaturatingAdd(sum, mission->LevelCount());
    });
}

}  // namespace

void MainMission::Describe(Fields<MainMission>& fields) {
    fields.Optional("isCycle", &MainMission::isCycle);
    fields.Optional("levels", &MainMission::levels);
}

void MissionManager::MissionsProgressInfo::Describe(Fields<MissionsProgressInfo>& fields) {
    fields.Optional("missions", &MissionsProgressInfo::missions);
    fields.Optional("completeLevelCount", &MissionsProgressInfo::completeLevelCount);
    fields.Optional("unlockVehicleType", &MissionsProgressInfo::unlockVehicleType);
}

void MissionManager::Describe(Fields<MissionManager>& fields) {
    fields.Inherit<Component>();
    fields.Required("missionsProgressInfos", &MissionManager::missionsProgressInfos);
}

void MissionManager::OnCreate() {
    SceneSingleton::OnCreate();
    DeserializeCycleMissionManager(OvraKitGameConfig::Current().cycleMissionManagerJson);
    // Has to follow the remote record, so that vehicle progress is worked out from the stages
    // actually in force.
    UnlockVehicleSystem::UnlockVehicleController::Instance().RecalculateProgress(missionsProgressInfos);
}

// Builds the new stages aside and moves them in as the last step, so a rejected record leaves the
// existing stages whole. Blank text, broken JSON, an unreadable record and one without stages all
// change nothing.
void MissionManager::DeserializeCycleMissionManager(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return;
    const std::optional<Value> parsed = Json::Parse(json);
    CycleMissionManagerSerializationData record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::General) || record.missionsProgressInfos.empty()) return;

    const auto& storage = Core::LevelSystem::LevelDataStorage::Instance();
    std::vector<MissionsProgressInfo> stages;
    for (const StageData& stageData : record.missionsProgressInfos) {
        // Added even if its missions all turn out empty, so that its completeLevelCount still
        // counts towards the thresholds of later stages.
        MissionsProgressInfo& stage = stages.emplace_back();
        stage.completeLevelCount = stageData.completeLevelCount;
        stage.unlockVehicleType = stageData.unlockVehicleType;
        for (const MainMissionSerializeData& missionData : stageData.missions) {
            MainMission mission;
            mission.isCycle = missionData.isCycle;
            for (int id : missionData.missionLevelsData) {
                // Selection works by position in the list, so an unknown id would take up a turn
                // with no level behind it. Ids 4, 99 and 7, with no level 99, become a mission of
                // two levels.
                if (storage.GetLevelData(id)) {
                    mission.levels.emplace_back(id);
                } else {
                    Log::Warning("Missions: no level with id {}, left out", id);
                }
            }
            if (mission.levels.empty()) {
                Log::Warning("Missions: a mission of stage {} has no level, left out", stages.size() - 1);
                continue;
            }
            stage.missions.push_back(std::move(mission));
        }
    }
    // The last stage is where a player past every threshold plays, and what an empty stage falls back to.
    if (stages.back().missions.empty()) {
        Log::Warning("Missions: the remote record's last stage has no mission; the designer's stages stay");
        return;
    }
    missionsProgressInfos = std::move(stages);
}

// Writes the same record types that DeserializeCycleMissionManager reads, with each level reduced
// to its id, so the output can serve as a remote record.
std::string MissionManager::SerializeCycle() const {
    CycleMissionManagerSerializationData record;
    for (const MissionsProgressInfo& stage : missionsProgressInfos) {
        StageData& stageData = record.missionsProgressInfos.emplace_back();
        stageData.completeLevelCount = stage.completeLevelCount;
        stageData.unlockVehicleType = stage.unlockVehicleType;
        for (const MainMission& mission : stage.missions) {
            MainMissionSerializeData& missionData = stageData.missions.emplace_back();
            missionData.isCycle = mission.isCycle;
            for (const LevelLink& link : mission.levels) missionData.missionLevelsData.push_back(link.id);
        }
    }
    return Json::Write(WriteRecord(record, DataForm::General));
}

// Returns the number of distinct ids, not of duplicates: links to 3, 5 and 3 log one warning and
// give 2. The places in the warnings count from 0.
int MissionManager::FindDuplicatesInCycle() const {
    const auto place = [](size_t stage, size_t mission, size_t level) {
        return fmt::format("ProgressInfo #{} > Mission #{} > Level #{}", stage, mission, level);
    };
    std::map<int, std::string> first;
    for (size_t stage = 0; stage < missionsProgressInfos.size(); ++stage) {
        const auto& missions = missionsProgressInfos[stage].missions;
        for (size_t mission = 0; mission < missions.size(); ++mission) {
            const auto& links = missions[mission].levels;
            for (size_t level = 0; level < links.size(); ++level) {
                // An id already in the map keeps its first place, so each further repeat is
                // reported against that one.
                const auto [found, added] = first.emplace(links[level].id, place(stage, mission, level));
                if (added) continue;
                Log::Warning("[Duplicate] Level with id '{}' already exists!\n- First: {}\n- Duplicated: {}",
                             links[level].id, found->second, place(stage, mission, level));
            }
        }
    }
    Log::Info("TOTAL COUNT: {}", first.size());
    return static_cast<int>(first.size());
}

std::optional<LevelLink> MissionManager::GetCurrentLevelLink(int collectedStars, int lastUnlockVehicleLevelIndex) {
    SetCurrentMissions(collectedStars, lastUnlockVehicleLevelIndex);
    SelectCurrentMission();
    return _currentLevelLink;
}

std::optional<LevelLink> MissionManager::GetCurrentLevelLink() {
    const auto& track = UnlockVehicleSystem::UnlockVehicleController::Instance();
    return GetCurrentLevelLink(track.GetCollectStarsCount(), track.LastUnlockVehicleLevelIndex());
}

void MissionManager::SetCurrentMissions(int collectedStars, int lastUnlockVehicleLevelIndex) {
    _currentMissions.clear();
    _selectedMission = nullptr;
    // Held in 64 bits because a threshold times 3 may exceed an int.
    int64_t stars = collectedStars;
    size_t stage = 0;
    for (const MissionsProgressInfo& info : missionsProgressInfos) {
        // Each stage uses up 3 stars for each level of its completeLevelCount, and the first one
        // that can't be paid for is current. With counts 5 and 10, 20 stars leave 5 after the
        // first stage and -25 after the second, so stage 1 is chosen. Exactly 15 stars also pass
        // the first stage.
        stars -= int64_t{info.completeLevelCount} * 3;
        if (stars < 0) break;
        ++stage;
    }
    const int levelIndex = Statistics::Instance().LevelIndex().Get();
    // Progress within the stage counts from the last unlock: level index 12 with an unlock at 9
    // gives 3. An unlock index ahead of the saved one gives 0.
    _completeLevelsCount = std::max(SaturatingSubtract(levelIndex, lastUnlockVehicleLevelIndex), 0);
    if (stage < missionsProgressInfos.size()) {
        for (const MainMission& mission : missionsProgressInfos[stage].missions) _currentMissions.push_back(&mission);
    }
    // Covers both a stage index past the end and a stage without missions.
    if (_currentMissions.empty() && !missionsProgressInfos.empty()) {
        for (const MainMission& mission : missionsProgressInfos.back().missions) _currentMissions.push_back(&mission);
    }
}

void MissionManager::SelectCurrentMission() {
    _selectedMission = nullptr;
    const int total = LevelsOf(_currentMissions);
    std::vector<const MainMission*> candidates = _currentMissions;
    int cycleLength = total;
    // The first pass plays each mission of the stage in order; after it only the cyclic ones
    // repeat. Take a one-off mission of 3 levels and a cyclic one of 2 with 6 levels done: the
    // total of 5 is taken off, 1 remains, and in the cycle of 2 that is the cyclic mission's
    // second level.
    if (_completeLevelsCount >= total) {
        std::vector<const MainMission*> cyclic;
        for (const MainMission* mission : _currentMissions) {
            if (mission->Cyclical()) cyclic.push_back(mission);
        }
        // With no cyclic mission the candidates stay as they were and the whole stage repeats: 7
        // levels done out of 5 give position 2.
        if (!cyclic.empty()) {
            _completeLevelsCount -= total;
            candidates = std::move(cyclic);
            cycleLength = LevelsOf(candidates);
        }
    }
    int position = 0;
    // A cycle length of 0 must not reach the modulo; the position then stays above 0 and matches
    // no mission.
    if (_completeLevelsCount > 0)
        position = cycleLength == 0 ? _completeLevelsCount : _completeLevelsCount % cycleLength;
    // Walks the missions as if their levels were one list. Position 4 over missions of 3 and 2
    // levels skips the first, leaving 1, which is the second level of the second mission.
    for (const MainMission* mission : candidates) {
        if (position < mission->LevelCount()) {
            _selectedMission = mission;
            _currentLevelLink = mission->Levels()[position];
            return;
        }
        position -= mission->LevelCount();
    }
}

// Compares addresses, not contents, so a copy of a current mission gives -1, as does null.
int MissionManager::GetMissionIndex(const MainMission* mission) const {
    const auto found = std::find(_currentMissions.begin(), _currentMissions.end(), mission);
    return found == _currentMissions.end() ? -1 : static_cast<int>(found - _currentMissions.begin());
}

}  // namespace Core::MissionSystem
