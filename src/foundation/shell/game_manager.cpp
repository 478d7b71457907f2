/*
 * Runs level switches one at a time: a request claims the switch, the screen fades out, the level
 * is built and the fade lifts, and only then is the switch released. The steps are chained through
 * callbacks, so the public methods return before the new level stands. `_isSwitching` is the state
 * they share. The first level after the start takes a shorter way without fade or claim, under the
 * loading screen.
 */
#include "foundation/shell/game_manager.h"

#include "economy/wallet/currency_manager.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/mission_manager.h"
#include "levels/world/collectable_controller.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"

namespace Core {

using Bralkit::AssetSystem::LevelLink;
using LevelSystem::Level;
using LevelSystem::LevelManager;
using ScreenSystem::ScreenManager;
using ScreenSystem::TransitionManager;
using ScreenSystem::TransitionType;
using ScreenSystem::UiManager;

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Inherit<Component>();
}

// The wallet and the collectables are set up before a level is looked for, so the level is built
// on top of them. The loading screen goes only in the callback, once the level has been built.
void GameManager::OnStart() {
    CurrencySystem::CurrencyManager::Instance().ApplyStartCurrency();
    Core::CollectableController::Instance().Initialize();
    std::optional<LevelLink> link = ResolveCurrentLevel();
    if (!link) return;  // the loading screen stays: there is nothing to play
    // The loading screen covers this first build; no fade.
    LevelManager::Instance()->CreateTargetLevel(*link, Delegate<Level*>(this, [](Level*) {
        UiManager::Instance()->HideLoadingScreen();
        Managers::OvraKitManager::Instance()->TrackApplicationLoaded();
    }));
}

// Checks both that the missions name a level and that the storage knows its id. Either failure is
// logged here, so callers only test the result and quietly do nothing.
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

// Does not move the progress on itself: "next" is whatever the saved progress names at the time of
// the call, so the progress has to be updated before.
void GameManager::TryCreateNextMissionLevel(Delegate<Level*> callback) {
    // Asked once: the answer is worked out from the saved progress, and asking again gives the same.
    if (std::optional<LevelLink> link = ResolveCurrentLevel()) CreateMissionLevel(*link, callback);
}

void GameManager::PrevMissionLevel() {
    TryCreateNextMissionLevel();
    Managers::OvraKitManager::Instance()->TryShowInterstitial(
        "ad_interstitial_level_result_restart", OvraKitGameConfig::Current().levelRestartInterstitialDelay);
}

void GameManager::CreateMissionResultScreen(const MissionSystem::MainMission&) {
    TryCreateNextMissionLevel();
}

// The effect starts at the canvas position, so nothing happens without a canvas. Collecting is
// asked for only if the effect was created.
void GameManager::TestCurrency(CurrencySystem::CurrencyType type, float moveDuration) {
    auto* interface = ScreenSystem::UiManager::Instance();
    Canvas* canvas = interface ? interface->GetCanvas() : nullptr;
    if (!canvas) return;
    auto& currencies = CurrencySystem::CurrencyManager::Instance();
    if (currencies.CreateCurrencyEffector(type, canvas->Host().Position()))
        currencies.CollectCurrencyEffector(moveDuration, true);
}

// Fade, clear the screens, destroy the old level, build, lift the fade: each step starts in the
// callback of the one before. `link` and `callback` are captured by value because these lambdas
// run after the caller's reference has ended.
void GameManager::CreateMissionLevel(const LevelLink& link, Delegate<Level*> callback) {
    if (!TryBeginSwitch()) return;
    TransitionManager::Instance()->Show(TransitionType::Fade, false, Bind([this, link, callback] {
                                            ScreenManager::Instance()->HideAll(true);
                                            UiManager::Instance()->HideCurrencyCounters(true);
                                            LevelManager::Instance()->DestroyLevel(Bind([this, link, callback] {
                                                // Hidden a second time, so that a screen shown while
                                                // the old level was being destroyed does not stay
                                                // over the new one.
                                                ScreenManager::Instance()->HideAll(true);
                                                Build(link, Delegate<Level*>(this, [this, callback](Level* level) {
                                                          TransitionManager::Instance()->Hide(
                                                              TransitionType::Fade, false,
                                                              Bind([this, callback, level = Ref<Level>(level)] {
                                                                  // The switch is released before the callback runs;
                                                                  // otherwise a callback that asks for another level
                                                                  // would have its request dropped by
                                                                  // `TryBeginSwitch`.
                                                                  EndSwitch();
                                                                  if (callback) callback(level.Get());
                                                              }));
                                                      }));
                                            }));
                                        }));
}

// Builds a given level regardless of what the missions name. Only the id is captured, so the
// reference to `data` need not outlast the call.
void GameManager::CreateTargetLevel(LevelSystem::LevelData& data) {
    if (!TryBeginSwitch()) return;
    TransitionManager::Instance()->Show(TransitionType::Fade, false, Bind([this, id = data.Id()] {
                                            ScreenManager::Instance()->HideAll(true);
                                            Build(LevelLink(id), Delegate<Level*>(this, [this](Level*) {
                                                      TransitionManager::Instance()->Hide(
                                                          TransitionType::Fade, false, Bind([this] { EndSwitch(); }));
                                                  }));
                                        }));
}

void GameManager::CompleteMissionLevel() {
    if (Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current()) level->DebugFinish();
}

// The flag covers the fades around a build, and `IsLevelCreating` covers a build that did not
// claim the switch, such as the one from `OnStart`. A refused request is not queued. Each true has
// to be matched by an `EndSwitch`, or later switches would be refused.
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
                                                    // Stops the watch first, so that it does not lift
                                                    // the fade a second time next to `built`.
                                                    _buildWatch.Cancel();
                                                    built(level);
                                                }));
    // The manager logs a level that cannot be built and never answers; the switch must still end, and the fade lift
    // from what is left.
    _buildWatch = EveryFrame([this] {
        // While the manager is still creating there is nothing to decide. When it has stopped and
        // the watch is still running, the fade is lifted and the switch released without calling
        // `built`, so the requester's own callback does not run for a failed build.
        if (LevelManager::Instance()->IsLevelCreating()) return;
        _buildWatch.Cancel();
        TransitionManager::Instance()->Hide(TransitionType::Fade, false, Bind([this] { EndSwitch(); }));
    });
}

// Handed to the transition's `Hide` as its callback, which keeps new requests out while the fade
// is still lifting.
void GameManager::EndSwitch() {
    _isSwitching = false;
}

}  // namespace Core
