/*
 * Runs one level from the first step's setup to its win or lose screen. Initialize wires the
 * collaborators and prepares the first step; later steps come through the scenario's next-step
 * event into the same PrepareToStartScenarioHandler, which chains camera flight, gacha and step
 * start through callbacks. Progress returns by one route: the scenario's state is watched and
 * OnScenarioState reacts, so code that wants to end the level asks the scenario rather than
 * calling CompleteLevel or FailLevel. _canTrackCollision and _isFinished are the shared gates that
 * decide whether crashes and end states still count.
 */
#include "levels/lifecycle/level.h"

#include "cockpit/guidance/movement_trajectory.h"
#include "cockpit/guidance/movement_trajectory_settings.h"
#include "economy/progress/level_result_data.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/progress/unlock_vehicle_data.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/storage/object_storage.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/lifecycle/level_damage_handler.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "levels/scenario/scenario_controller.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/capsules/gacha_flow.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/lose_mission_screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/win_mission_screen.h"
#include "presentation/tutorials/stuck_tracker.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Core::LevelSystem {

using Game::MovementTrajectorySystem::MovementTrajectory;

using Game::Scenario::ScenarioState;

void Level::Describe(Fields<Level>& fields) {
    fields.Inherit<Component>();
    // Initialize dereferences this reference without a check, so it is required; the two optional
    // ones have fallbacks, the level's own object for the camera root and a found or added handler
    // for damage.
    fields.Required("scenarioController", &Level::scenarioController);
    fields.Optional("cameraRootPoint", &Level::cameraRootPoint);
    fields.Optional("damageHandler", &Level::damageHandler);
}

void Level::OnCreate() {
    // Every level starts with nothing held back from the counters.
    CurrencySystem::CurrencyData::Instance().ResetTemporaryCurrency();
    // _gameScreen stays empty when there is no screen manager or the shown screen is not a
    // GameScreen, so each later use tests it first.
    if (auto* screens = ScreenSystem::ScreenManager::InstanceIfExist()) {
        _gameScreen = dynamic_cast<ScreenSystem::GameScreen*>(screens->Show(ScreenSystem::ScreenType::Game, false));
    }
    if (damageHandler) return;
    // A handler already on the object is taken before a new one is added, so the level does not
    // end up with two health pools.
    damageHandler = Host().Find<LevelDamageHandler>();
    if (!damageHandler) damageHandler = Host().Add<LevelDamageHandler>();
}

void Level::Initialize(std::string eventTag, int id, std::string dataName) {
    _eventTag = std::move(eventTag);
    _id = id;
    _dataName = std::move(dataName);
    if (auto* sdk = Managers::OvraKitManager::Instance()) sdk->TrackLevelStarted(_eventTag);
    Managers::FPSOptimizer::Instance().StartChecking(Host());
    // Stays empty in a level without a countdown; PauseTimer, UnpauseTimer and StopTimer then do
    // nothing.
    _levelTimerHandler = Host().Find<LevelTimerHandler>();

    // The level after an unlock opens by presenting the new vehicle.
    _presentsNewVehicle = UnlockVehicleSystem::UnlockVehicleData::Instance().CanShowNewVehicle();
    using Game::CameraSystem::CameraController;
    // The new-vehicle answer was stored just above and is not asked for again: the camera preset,
    // the intro and the completion call must agree, even after CompleteShowUnlockedVehicle has
    // run.
    if (CameraController* camera = CameraController::InstanceIfExist()) {
        camera->SetRootPoint(cameraRootPoint ? cameraRootPoint.Get() : &Host());
        if (_presentsNewVehicle) {
            camera->SetUnlockVehiclePreset(
                UnlockVehicleSystem::UnlockVehicleController::Instance().CurrentFlowData().preset.Get());
        } else {
            camera->SetStartCameraPreset();
        }
    }

    Game::Scenario::ScenarioController& scenario = *scenarioController;
    // Reads None once the controller is gone, which OnScenarioState ignores. The handle is not
    // kept because nothing cancels this watch early, unlike the collision cooldown.
    WhenChanged([this] { return scenarioController ? scenarioController->State().Get() : ScenarioState::None; },
                [this](ScenarioState state) { OnScenarioState(state); })
        .Release();
    // The line and the tracker must exist before the first step is prepared, since
    // StartStuckTracker and StartMovementTrajectory return quietly when their reference is empty.
    _movementTrajectory = Host().Add<MovementTrajectory>();
    _stuckTracker = Host().Add<Game::StuckTrackerSystem::StuckTracker>();
    scenario.Initialize();
    // Covers the steps after the first. They pass an empty callback, so StartLevel runs for the
    // first step only.
    Listen(scenario.OnStartNextScenarioHandler(), [this] { PrepareToStartScenarioHandler(false, {}); }).Release();
    PrepareToStartScenarioHandler(true, Bind([this] { StartLevel(); }));

    if (LevelDamageHandler* pool = damageHandler.Get()) {
        pool->Initialize(_gameScreen.Get(), Game::Vehicle::DamageSettings::Instance().CanUseDamageSystem(-1));
        // Works once: the listeners are removed before the fail is requested, so further damage to
        // an empty pool does not ask again. RemoveAll drops every listener on the event, including
        // those added elsewhere.
        Listen(pool->OnRegisterMaxDamage(), [this] {
            if (LevelDamageHandler* found = damageHandler.Get()) found->OnRegisterMaxDamage().RemoveAll();
            FailBecauseOf(PlayerVehicle());
        }).Release();
    }
    // Captures nothing and looks the controller up when it runs, so it does not matter whether the
    // music controller exists yet during Initialize.
    NextFrame([] {
        using Game::Audio::BackgroundMusicController;
        if (auto* music = BackgroundMusicController::InstanceIfExist())
            music->SwitchMusic(BackgroundMusicController::MusicType::Gameplay, false);
    }).Release();
}

// Sets up the step at once but starts it later: the start lambda waits for the camera flight, then
// for the gacha, then for the scenario's own start callback. Anything captured must therefore
// survive several frames.
void Level::PrepareToStartScenarioHandler(bool first, Callback started) {
    Game::Scenario::ScenarioController& scenario = *scenarioController;
    // Comes first because StartStuckTracker and MoveCameraToStartGame read the current vehicle
    // through PlayerVehicle. The returned previous vehicle is held as a Ref, not a raw pointer,
    // until PrepareScenarioToStart needs it.
    Ref<Game::Vehicle::VehicleInfo> previous = scenario.SetCurrentVehicle();
    scenario.InitializeScenarioHandler();
    StartStuckTracker();
    const bool presents = first && _presentsNewVehicle;
    const auto start = [this, previous, started, presents] {
        // The controller may have gone during the camera flight; the same test is repeated inside
        // the gacha callback, which can run later still.
        if (!scenarioController) return;
        if (presents) UnlockVehicleSystem::UnlockVehicleData::Instance().CompleteShowUnlockedVehicle();
        // The result is not read, so the step starts only when this callback is run.
        // TryShowGachaAfterLevel differs: there a false result makes the caller go on by itself.
        GachaSystem::TryShowGachaAtStart(Bind([this, previous, started] {
            if (!scenarioController) return;
            scenarioController->PrepareScenarioToStart(previous.Get());
            scenarioController->StartScenarioHandler(Bind([this, started] {
                StartMovementTrajectory();
                if (started) started();
            }));
        }));
    };
    // Without a camera to fly, the step starts at once.
    if (const float wait = MoveCameraToStartGame(first); wait > 0) {
        After(wait, start).Release();
    } else {
        start();
    }
}

// Three outcomes: no current step gives a default CameraInfo, a preset found in the storage is
// combined with the step's angle and offset, and otherwise the step's startCameraSettings are
// used. The type None skips the storage lookup.
Game::CameraInfo Level::GetCameraScenarioInfo() const {
    using namespace Game::CameraSystem;
    const Game::Scenario::ScenarioController::ScenarioInfo* step = scenarioController->CurrentScenarioInfo();
    if (!step) return {};
    const CameraPreset* preset = step->cameraPresetType == CameraPresetType::None
                                     ? nullptr
                                     : CameraPresetStorage::Instance().GetAsset(step->cameraPresetType);
    // A step that names a preset the storage lacks keeps its own placement.
    return preset ? preset->ToCameraInfo(step->rotateAngle, step->horizontalOffset) : step->startCameraSettings;
}

// Returns 0 when there is no vehicle or no camera, which makes PrepareToStartScenarioHandler start
// the step in the same call.
float Level::MoveCameraToStartGame(bool first) {
    using Game::CameraSystem::CameraController;
    CameraController* camera = CameraController::InstanceIfExist();
    Game::Vehicle::VehicleInfo* vehicle = PlayerVehicle();
    if (!vehicle) return 0;
    // Placed before the camera test so that the spawn effect and the HUD's unlock view also appear
    // without a camera.
    if (first && _presentsNewVehicle) PresentNewVehicle(camera, *vehicle);
    if (!camera) return 0;
    Game::Vehicle::VehicleVariant* skin = vehicle->CurrentVehicleVariant();
    // Falls back to the vehicle's own object when it has no variant or the variant has no follow
    // point, so the camera always gets a target.
    SceneObject* follow = skin && skin->FollowPoint() ? skin->FollowPoint() : &vehicle->Host();
    const Game::CameraInfo info = GetCameraScenarioInfo();
    // Following is off while the target and offset are replaced and the flight runs; the callback
    // given to MoveCameraToFollowPoint turns it on again.
    camera->StopFollow();
    camera->SetFollowPoint(follow);
    camera->TryAddPreset(info);
    camera->UpdateOffset(info, 0);
    using Flight = CameraController::TransitionType;
    return camera->MoveCameraToFollowPoint(first ? Flight::Start : Flight::Default, Bind([] {
                                               if (auto* following = CameraController::InstanceIfExist())
                                                   following->StartFollow();
                                           }));
}

void Level::PresentNewVehicle(Game::CameraSystem::CameraController* camera, Game::Vehicle::VehicleInfo& vehicle) {
    const auto& track = UnlockVehicleSystem::UnlockVehicleController::Instance();
    if (camera) camera->PrepareCameraForCongratulation(track.CurrentFlowData().fixUseDirectionDelay);
    // The vehicle is held as a Ref because it may be destroyed during the delay, in which case the
    // effect is skipped.
    After(track.DelayBeforeShowFX(), [shown = Ref<Game::Vehicle::VehicleInfo>(&vehicle)] {
        if (shown) shown->SpawnFX();
    }).Release();
    if (ScreenSystem::GameScreen* screen = _gameScreen.Get()) screen->ShowUnlockView();
}

void Level::StartMovementTrajectory() {
    using Game::MovementTrajectorySystem::MovementTrajectorySettings;
    MovementTrajectory* line = _movementTrajectory.Get();
    Game::Vehicle::VehicleInfo* vehicle = PlayerVehicle();
    if (!line || !vehicle) return;
    const int levelCount = MovementTrajectorySettings::Instance().movementTrajectoryData.levelCount;
    // A negative count means no limit. With a count of 3, level indices 0, 1 and 2 get the line
    // and index 3 does not; a count of 0 shows it in none.
    if (levelCount >= 0 && Statistics::Instance().LevelIndex().Get() >= levelCount) return;
    // The line is initialized only when it accepts the vehicle.
    if (line->TrySetVehicle(*vehicle)) line->Initialize();
}

void Level::StartStuckTracker() {
    using Game::StuckTrackerSystem::StuckTrackerSettings;
    Game::StuckTrackerSystem::StuckTracker* tracker = _stuckTracker.Get();
    if (!tracker) return;
    // Unlike the trajectory line, a negative count is no exemption here: the index is compared
    // directly, so 0 or less keeps the tracker without a vehicle in every level with an index from
    // 0 up.
    if (Statistics::Instance().LevelIndex().Get() >= StuckTrackerSettings::Instance().Data().levelCountToShow) return;
    tracker->SetVehicle(PlayerVehicle());
}

// The line and the tutorial come before the HUD test, so they start even in a level whose game
// screen is missing.
void Level::StartLevel() {
    if (MovementTrajectory* line = _movementTrajectory.Get()) line->SetIsActive(true);
    TutorialSystem::TutorialManager::Instance().TryStartTutorial(Host());
    ScreenSystem::GameScreen* screen = _gameScreen.Get();
    if (!screen || !scenarioController) return;
    screen->Initialize(*this);
    // The subscription outlasts the first step, so the HUD is told of each later step's vehicle as
    // well.
    Observe(scenarioController->CurrentVehicle(), [this](const Ref<Game::Vehicle::VehicleInfo>& vehicle) {
        if (ScreenSystem::GameScreen* live = _gameScreen.Get()) live->CheckVehicleInteraction(vehicle.Get());
    }).Release();
}

// The next stage is passed as a member pointer so that completion and failure share the wait; it
// runs from HideAll's callback, or directly when there is no manager.
void Level::HideScreensThen(void (Level::*next)()) {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return (this->*next)();
    screens->HideAll(false, Bind([this, next] { (this->*next)(); }));
}

void Level::OnScenarioState(ScenarioState state) {
    switch (state) {
        case ScenarioState::StartHandler:
            // A cooldown left from the previous step is dropped, and the new step begins with
            // collisions counting.
            _disableDamageDisposable.Cancel();
            _canTrackCollision = true;
            break;
        case ScenarioState::FinishHandler:
            if (MovementTrajectory* line = _movementTrajectory.Get()) line->SetIsActive(false);
            // The cancel is needed as well as the flag: after a crash 0.4 s before the finish, the
            // pending timer would set _canTrackCollision back to true 0.6 s into the pause between
            // steps.
            _disableDamageDisposable.Cancel();
            _canTrackCollision = false;
            Game::Audio::GameFeedbacks::Instance().PlayCompleteTaskFeedback();
            StopCameraFollow();
            break;
        case ScenarioState::FinishScenario:
        case ScenarioState::Fail: {
            // The first end state wins. A Fail that follows FinishScenario returns here, so the
            // level is neither reported twice nor given a second result screen.
            if (std::exchange(_isFinished, true)) return;
            StopCameraFollow();
            auto* sdk = Managers::OvraKitManager::Instance();
            if (state == ScenarioState::FinishScenario) {
                // The score is taken now, before the delay, from the health left at the moment the
                // scenario ended.
                if (sdk) sdk->TrackLevelCompleted(_eventTag, Score());
                After(CompleteDelay, [this] { HideScreensThen(&Level::CompleteLevel); }).Release();
            } else {
                if (sdk) sdk->TrackLevelFailed(_eventTag, 0);
                Game::Audio::GameFeedbacks::Instance().PlayFailTaskFeedback();
                After(FailDelay, [this] { HideScreensThen(&Level::FailLevel); }).Release();
            }
            // Runs for both outcomes, without waiting for the delayed completion or failure.
            Managers::FPSOptimizer::Instance().FinishChecking(Host());
            break;
        }
        case ScenarioState::None: break;
    }
}

void Level::StopCameraFollow() {
    if (auto* camera = Game::CameraSystem::CameraController::InstanceIfExist()) camera->StopFollow();
}

int Level::Score() const {
    const LevelDamageHandler* pool = damageHandler.Get();
    // Without a pool, or with the damage system off, the score is 0 rather than that of full
    // health. Otherwise 40 health left scores 80, and 12.25 gives 24.5, which rounds to 24.
    if (!pool || !Game::Vehicle::DamageSettings::Instance().CanUseDamageSystem(-1)) return 0;
    return RoundToInt(pool->AvailableHealth() * 2.0);
}

bool Level::IsGetStarForHealth() const {
    const LevelDamageHandler* pool = damageHandler.Get();
    return pool && pool->IsFullHealth();
}

bool Level::IsGetStarForTime() const {
    const LevelTimerHandler* timer = Host().Find<LevelTimerHandler>();
    // A level without a countdown gets false here, while RewardOutcome leaves its time flag
    // untouched in that case.
    return timer && timer->IsTimeLeft();
}

void Level::PauseTimer() {
    if (LevelTimerHandler* timer = _levelTimerHandler.Get()) timer->Pause();
}

void Level::UnpauseTimer() {
    if (LevelTimerHandler* timer = _levelTimerHandler.Get()) timer->Unpause();
}

// The HUD's timer is hidden only when a countdown exists; without one the screen is not touched.
void Level::StopTimer() {
    LevelTimerHandler* timer = _levelTimerHandler.Get();
    if (!timer) return;
    timer->StopTimer();
    if (ScreenSystem::GameScreen* screen = _gameScreen.Get()) screen->TryHideTimer();
}

void Level::CompleteLevel() {
    // Stopped before RewardOutcome and GetResultStarsCount ask the timer whether time is left.
    if (Core::GameSettings::Instance().CurrentTimerData().useTimer) StopTimer();
    auto& levelIndex = Statistics::Instance().LevelIndex();
    // Must stay ahead of RewardOutcome, which subtracts 1 to get back to the level just played:
    // index 4 is saved as 5 and read back as 4. The saturating add keeps the largest int from
    // wrapping.
    levelIndex.Set(SaturatingAdd(levelIndex.Get(), 1));
    // Then the reward, the collected Gears and the stars, each saved as it changes.
    using CurrencySystem::CurrencyType;
    using UnlockVehicleSystem::LevelResultData;
    LevelResultData::ResetInstance();
    LevelResultData::TryCreateNewInstance(LevelResultData::SelectedMissionIndex(), RewardOutcome());
    auto& wallet = CurrencySystem::CurrencyData::Instance();
    // Read into a local because both the wallet and the gacha need the amount. The temporary count
    // itself is cleared later, in ShowWinScreen.
    const int levelGears = wallet.GetTemporary(CurrencyType::Gears);
    wallet.Increase(CurrencyType::Gears, levelGears);
    UnlockVehicleSystem::UnlockVehicleController::Instance().CollectStars(GetResultStarsCount());
    // A true result leaves the win screen to the callback; false opens it here. Calling it on both
    // paths would show it twice.
    if (!GachaSystem::TryShowGachaAfterLevel(levelGears, Bind([this] { ShowWinScreen(); }))) ShowWinScreen();
}

void Level::ShowWinScreen() {
    if (auto* music = Game::Audio::BackgroundMusicController::InstanceIfExist()) music->SetMinVolume();
    Game::Audio::GameFeedbacks::Instance().PlayWinLevelFeedback();
    // Clears the Gears alone, after CompleteLevel has credited them; OnCreate resets the temporary
    // currency without naming a type.
    CurrencySystem::CurrencyData::Instance().ResetTemporaryCurrency(CurrencySystem::CurrencyType::Gears);
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return;
    if (auto* win =
            dynamic_cast<ScreenSystem::WinMissionScreen*>(screens->Show(ScreenSystem::ScreenType::WinMission, false)))
        win->Initialize(GetResultStarsCount());
}

Core::RewardController::Outcome Level::RewardOutcome() const {
    // Starts from the defaults of Outcome, and the health and time fields are overwritten only
    // when their system took part in the level.
    Core::RewardController::Outcome outcome{
        UnlockVehicleSystem::UnlockVehicleController::Instance().UseUnlockVehicleSummary()};
    const auto& settings = Game::Vehicle::DamageSettings::Instance();
    const LevelDamageHandler* pool = damageHandler.Get();
    // Undoes the advance made in CompleteLevel, so the damage rule is checked for the level just
    // played and not for the next one.
    const int played = SaturatingSubtract(Statistics::Instance().LevelIndex().Get(), 1);
    // The test for a positive maximum also prevents a division by zero below. With 25 health left
    // of 100 the ratio is 0.25.
    if (pool && settings.CanUseDamageSystem(played) && settings.MAXHealth() > 0) {
        outcome.healthRatio = pool->AvailableHealth() / static_cast<float>(settings.MAXHealth());
    }
    if (const LevelTimerHandler* timer = Host().Find<LevelTimerHandler>()) outcome.isTimeLeft = timer->IsTimeLeft();
    return outcome;
}

int Level::GetResultStarsCount() const {
    if (!UnlockVehicleSystem::UnlockVehicleController::Instance().UseUnlockVehicleSummary()) return 3;
    // The two bools add as 0 or 1, so the result is 1 to 3: full health with the time run out
    // gives 2.
    return 1 + IsGetStarForHealth() + IsGetStarForTime();
}

// Saves no progress: the level index stays as it was and the temporary Gears are not credited.
void Level::FailLevel() {
    StopTimer();
    if (auto* music = Game::Audio::BackgroundMusicController::InstanceIfExist()) music->SetMinVolume();
    Game::Audio::GameFeedbacks::Instance().PlayLoseLevelFeedback();
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return;
    if (auto* lose =
            dynamic_cast<ScreenSystem::LoseMissionScreen*>(screens->Show(ScreenSystem::ScreenType::LoseMission, false)))
        lose->Initialize();
}

// Public, so it repeats the gate that ReportCollision has already tested, and also refuses crashes
// once the level is finished.
void Level::TryTrackCollision(const Game::Vehicle::DamageData& data) {
    if (!_canTrackCollision || _isFinished || !scenarioController) return;
    const auto& settings = Game::Vehicle::DamageSettings::Instance();
    // Only the damage depends on the damage system; the forced stop, feedback, effect and report
    // below happen either way.
    if (LevelDamageHandler* pool = damageHandler.Get(); pool && settings.CanUseDamageSystem(-1)) {
        pool->ApplyDamage(data.Damage());
    }
    if (Game::Vehicle::VehicleInfo* vehicle = PlayerVehicle()) {
        vehicle->ForceStop(settings.StopDuration(), settings.StopPower());
    }
    Game::Audio::GameFeedbacks::Instance().PlayVehicleCollisionFeedback();
    Managers::ObjectStorage::Instance().CreateCollisionEffect(data.contact.point, NoRotation, &Host());
    if (auto* sdk = Managers::OvraKitManager::Instance()) sdk->TrackVehicleCollision(_eventTag);
    // Closes the gate for CollisionCooldown: after a crash at 0 s, one at 0.6 s is ignored and one
    // at 1.1 s counts. The handle is kept so that OnScenarioState can cancel the reopening.
    _canTrackCollision = false;
    _disableDamageDisposable = After(CollisionCooldown, [this] { _canTrackCollision = true; });
}

Game::Vehicle::VehicleInfo* Level::PlayerVehicle() const {
    // The first Get reads the property's Ref and the second its raw pointer, which is null while
    // no vehicle is set.
    return scenarioController ? scenarioController->CurrentVehicle().Get().Get() : nullptr;
}

Camera* Level::LevelCamera() const {
    const auto* camera = Game::CameraSystem::CameraController::InstanceIfExist();
    return camera ? camera->MainCamera() : nullptr;
}

bool Level::IsPlayerVehicle(const Game::Vehicle::VehicleInfo* vehicle) const {
    return scenarioController && scenarioController->IsCurrentVehicle(vehicle);
}

// Only a request: TryForceFail receives the vehicle, and the level itself reacts when the watched
// state becomes Fail.
void Level::FailBecauseOf(const Game::Vehicle::VehicleInfo* vehicle) {
    if (scenarioController) scenarioController->TryForceFail(vehicle);
}

// Drops crashes of vehicles other than the current step's, so these neither cost health nor start
// the cooldown.
void Level::ReportCollision(const Game::Vehicle::VehicleInfo* vehicle, const Game::Vehicle::DamageData& damage) {
    if (_canTrackCollision && IsPlayerVehicle(vehicle)) TryTrackCollision(damage);
}

void Level::DebugFinish() {
    if (scenarioController) scenarioController->DebugFinishScenario();
}

ReactiveProperty<Game::Scenario::ScenarioState>* Level::ScenarioStateProperty() const {
    // Hands out the controller's own property, not a copy, so the pointer must not be used after
    // the controller is gone.
    return scenarioController ? &scenarioController->State() : nullptr;
}

ReactiveProperty<Ref<Game::Vehicle::VehicleInfo>>* Level::CurrentVehicleProperty() const {
    return scenarioController ? &scenarioController->CurrentVehicle() : nullptr;
}

std::string Level::GetTaskText(int index) const {
    return scenarioController ? scenarioController->GetTaskText(index) : std::string();
}

void Level::OnDestroy() {
    // The listener added in Initialize captures this; left in place, a next-step event after
    // destruction would call into a dead level.
    if (scenarioController) scenarioController->OnStartNextScenarioHandler().RemoveListenersOf(this);
}

}  // namespace Core::LevelSystem
