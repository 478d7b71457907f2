// Every level asset of the game, found by id; the first of two with the same id wins.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/asset_singleton.h"

namespace Core::MissionSystem {
class MainMission;
}

namespace Core::LevelSystem {

class LevelData;

class LevelDataStorage final : public AssetSingleton<LevelDataStorage> {
public:
    static void Describe(Fields<LevelDataStorage>& fields);

    std::string loadingScene = "scenes/boot";
    std::string gameScene = "scenes/main";
    std::vector<Ref<LevelData>> levelDatas;

    const std::string& GameScene() const { return gameScene; }
    const std::vector<Ref<LevelData>>& LevelDatas() const { return levelDatas; }
    LevelData* GetLevelData(int id) const;

    /// Checks for designers: logs "Unused level: id" for every level asset that no link of `missions` names, and
    /// gives those ids in storage order.
    std::vector<int> FindUnusedMissionManagerLevel(
        const std::vector<const MissionSystem::MainMission*>& missions) const;
    /// The same over the running mission manager's current missions, between "Started" and "Finished".
    std::vector<int> FindUnusedLevels() const;
};

}  // namespace Core::LevelSystem
