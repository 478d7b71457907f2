// Starts the game and switches levels. At the main scene's start it builds the level that the mission manager names,
// under the loading screen and without a fade. Every later switch runs behind the fade: show it, clear the screens,
// destroy the old level, build the new one, hide the fade, call back.
//
// One switch runs at a time: a request made while one runs is dropped (it would destroy the level being built). The
// level is resolved before anything is torn down, so a request without a link or level data logs an error and
// leaves what is on screen alone; a level that is found but cannot be built still ends the switch, behind a fade
// that then lifts.
#pragma once

#include "economy/wallet/currency_type.h"
#include "foundation/kit/scene_singleton.h"

namespace Bralkit::AssetSystem {
class LevelLink;
}

namespace Core::LevelSystem {
class Level;
class LevelData;
}  // namespace Core::LevelSystem

namespace Core::MissionSystem {
class MainMission;
}

namespace Core {

class GameManager final : public SceneSingleton<GameManager> {
public:
    static void Describe(Fields<GameManager>& fields);

    /// Rebuilds the level that the mission manager names now: restart, retry, the exits of customisation.
    void CreateCurrentMissionLevel();
    /// Builds the level that the mission manager names now (the caller has moved the level index on), then calls
    /// back with it.
    void TryCreateNextMissionLevel(Delegate<LevelSystem::Level*> callback = {});
    /// The win screen's restart, after it has lowered the level index: the level again, then an interstitial.
    void PrevMissionLevel();
    void CreateMissionLevel(const Bralkit::AssetSystem::LevelLink& link, Delegate<LevelSystem::Level*> callback);
    /// A given level (the debug options' choice); the level manager replaces the old one itself.
    void CreateTargetLevel(LevelSystem::LevelData& data);
    /// Completes the current level as if the player had finished it.
    void CompleteMissionLevel();
    /// The next level of the mission manager; the mission itself is not consulted.
    void CreateMissionResultScreen(const MissionSystem::MainMission& mission);
    /// A check of the currency flight: one effector of the type from the middle of the interface canvas into its
    /// counter over `moveDuration` s. Nothing without a canvas or an effector of the type.
    void TestCurrency(CurrencySystem::CurrencyType type, float moveDuration);
    /// A switch is running; requests are dropped meanwhile.
    bool IsSwitching() const { return _isSwitching; }

protected:
    void OnStart() override;

private:
    /// The link of the level to play, when it names level data; otherwise logs why and gives none.
    std::optional<Bralkit::AssetSystem::LevelLink> ResolveCurrentLevel() const;
    bool TryBeginSwitch();
    void Build(const Bralkit::AssetSystem::LevelLink& link, Delegate<LevelSystem::Level*> built);
    void EndSwitch();

    bool _isSwitching = false;
    Subscription _buildWatch;
};

}  // namespace Core
