#include "foundation/shell/game_manager.h"

#include "economy/wallet/currency_manager.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/mission_manager.h"
#include "levels/scenario/scenario_controller.h"

namespace Core {

using Bralkit::AssetSystem::LevelLink;
using LevelSystem::Level;
using LevelSystem::LevelManager;

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Inherit<Component>();
}

void GameManager::OnStart() {
    CurrencySystem::CurrencyManager::Instance().ApplyStartCurrency();
    std::optional<LevelLink> link = ResolveCurrentLevel();
    if (!link) return;  // the loading screen stays: there is nothing to play
    LevelManager::Instance()->CreateTargetLevel(
        *link, Delegate<Level*>(this, [](Level*) { Managers::OvraKitManager::Instance()->TrackApplicationLoaded(); }));
}

std::optional<LevelLink> GameManager::ResolveCurrentLevel() const {
    auto* missions = MissionSystem::MissionManager::Instance();
    std::optional<LevelLink> link = missions->GetCurrentLevelLink();
    if (!link) {
        Log::Error("The missions hold no level to play for the saved progress");
        return std::nullopt;
    }
    if (!LevelSystem::LevelDataStorage::Instance().GetLevelData(link->id)) {
        Log::Error("The missions name level {}, which has no level data", link->id);
        return std::nullopt;
    }
    return link;
}

void GameManager::CreateCurrentMissionLevel() {
    if (std::optional<LevelLink> link = ResolveCurrentLevel()) CreateMissionLevel(*link, {});
}

void GameManager::TryCreateNextMissionLevel(Delegate<Level*> callback) {
    // Asked once: the answer is worked out from the saved progress, and asking again gives the same.
    if (std::optional<LevelLink> link = ResolveCurrentLevel()) CreateMissionLevel(*link, callback);
}

void GameManager::PrevMissionLevel() {
    TryCreateNextMissionLevel();
    Managers::OvraKitManager::Instance()->TryShowInterstitial(
        "ad_interstitial_level_result_restart", OvraKitGameConfig::Current().levelRestartInterstitialDelay);
}

void GameManager::CreateMissionLevel(const LevelLink& link, Delegate<Level*> callback) {
    if (!TryBeginSwitch()) return;
    LevelManager::Instance()->DestroyLevel(Bind([this, link, callback] {
        Build(link, Delegate<Level*>(this, [this, callback](Level* level) {
                  EndSwitch();
                  if (callback) callback(level);
              }));
    }));
}

void GameManager::CreateTargetLevel(LevelSystem::LevelData& data) {
    if (!TryBeginSwitch()) return;
    Build(LevelLink(data.Id()), Delegate<Level*>(this, [this](Level*) { EndSwitch(); }));
}

void GameManager::CompleteMissionLevel() {
    Level* level = LevelManager::Instance()->CurrentLevel().Get().Get();
    if (!level || !level->ScenarioController()) return;
    level->ScenarioController()->State().Set(Game::Scenario::ScenarioState::FinishScenario);
}

bool GameManager::TryBeginSwitch() {
    if (_isSwitching || LevelManager::Instance()->IsLevelCreating()) {
        Log::Info("A level switch is already running; this one is dropped");
        return false;
    }
    _isSwitching = true;
    return true;
}

void GameManager::Build(const LevelLink& link, Delegate<Level*> built) {
    LevelManager::Instance()->CreateTargetLevel(link, Delegate<Level*>(this, [this, built](Level* level) {
                                                    _buildWatch.Cancel();
                                                    built(level);
                                                }));
    // The manager logs a level that cannot be built and never answers; the switch must still end.
    _buildWatch = EveryFrame([this] {
        if (LevelManager::Instance()->IsLevelCreating()) return;
        _buildWatch.Cancel();
        EndSwitch();
    });
}

void GameManager::EndSwitch() {
    _isSwitching = false;
}

}  // namespace Core
