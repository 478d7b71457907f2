// Chooses the level to play. Levels are grouped into stages, one per vehicle of the star track; the stage is the
// first whose star threshold (3 a level, summed over the stages so far) the collected stars have not passed, or the
// last one. Inside it the missions are played once in order, counting the levels completed since the last vehicle
// unlock; after that only the stage's cyclic missions repeat (a stage without any repeats whole). Nothing is saved:
// the choice is worked out again on every request from the saved level index and the star track's two saved values.
// The designer's stages may be replaced once, at creation, by the remote record; level ids without level data and
// missions left without levels are dropped from it with a warning, and a record whose last stage is then empty is
// not used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/scene_singleton.h"
#include "levels/lifecycle/main_mission.h"
#include "vehicles/model/vehicle_type.h"

namespace Core::MissionSystem {

class MissionManager final : public SceneSingleton<MissionManager> {
public:
    static void Describe(Fields<MissionManager>& fields);

    struct MissionsProgressInfo {
        static void Describe(Fields<MissionsProgressInfo>& fields);
        std::vector<MainMission> missions;
        int completeLevelCount = 0;  // the stage needs 3 stars for each
        VehicleType unlockVehicleType = VehicleType::None;
    };

    std::vector<MissionsProgressInfo> missionsProgressInfos;

    /// `collectedStars` and `lastUnlockVehicleLevelIndex` are the star track's saved total and the level index of
    /// its last unlock. None when no selection has ever found a level.
    std::optional<Bralkit::AssetSystem::LevelLink> GetCurrentLevelLink(int collectedStars,
                                                                       int lastUnlockVehicleLevelIndex);
    /// The level to play for the saved progress, the star track's included.
    std::optional<Bralkit::AssetSystem::LevelLink> GetCurrentLevelLink();
    /// Its position among the current stage's missions, -1 when absent.
    int GetMissionIndex(const MainMission* mission) const;
    const MainMission* CurrentMission() const { return _selectedMission; }
    const std::vector<const MainMission*>& Missions() const { return _currentMissions; }
    const std::vector<MissionsProgressInfo>& MissionsProgressInfos() const { return missionsProgressInfos; }

    /// A blank or unreadable text, or one without stages, changes nothing.
    void DeserializeCycleMissionManager(std::string_view json);

    // Designers' aids, never called while playing.
    /// The stages in the remote record's form, for the publisher's configuration.
    std::string SerializeCycle() const;
    /// Logs a warning for every link whose level id came earlier, with both places; gives the count of distinct ids.
    int FindDuplicatesInCycle() const;

protected:
    void OnCreate() override;

private:
    void SetCurrentMissions(int collectedStars, int lastUnlockVehicleLevelIndex);
    void SelectCurrentMission();

    int _completeLevelsCount = 0;
    std::vector<const MainMission*> _currentMissions;
    const MainMission* _selectedMission = nullptr;
    std::optional<Bralkit::AssetSystem::LevelLink> _currentLevelLink;
};

}  // namespace Core::MissionSystem
