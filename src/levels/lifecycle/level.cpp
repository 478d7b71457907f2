#include "levels/lifecycle/level.h"

#include "economy/progress/level_result_data.h"
#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/storage/object_storage.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/vehicle_info.h"

namespace Core::LevelSystem {

using Game::Scenario::ScenarioState;

void Level::Describe(Fields<Level>& fields) {
    fields.Inherit<Component>();
    fields.Required("scenarioController", &Level::scenarioController);
}

void Level::OnCreate() {
    // Every level starts with nothing held back from the counters.
    CurrencySystem::CurrencyData::Instance().ResetTemporaryCurrency();
}

void Level::Initialize(std::string eventTag, int id, std::string dataName) {
    _eventTag = std::move(eventTag);
    _id = id;
    _dataName = std::move(dataName);
    if (auto* sdk = Managers::OvraKitManager::Instance()) sdk->TrackLevelStarted(_eventTag);
    Managers::FPSOptimizer::Instance().StartChecking(Host());

    Game::Scenario::ScenarioController& scenario = *scenarioController;
    WhenChanged([this] { return scenarioController ? scenarioController->State().Get() : ScenarioState::None; },
                [this](ScenarioState state) { OnScenarioState(state); })
        .Release();
    scenario.Initialize();
    Listen(scenario.OnStartNextScenarioHandler(), [this] { PrepareToStartScenarioHandler(); }).Release();
    PrepareToStartScenarioHandler();
}

void Level::PrepareToStartScenarioHandler() {
    Game::Scenario::ScenarioController& scenario = *scenarioController;
    Game::Vehicle::VehicleInfo* previous = scenario.SetCurrentVehicle();
    scenario.InitializeScenarioHandler();
    scenario.PrepareScenarioToStart(previous);
    scenario.StartScenarioHandler({});
}

void Level::OnScenarioState(ScenarioState state) {
    switch (state) {
        case ScenarioState::StartHandler:
            _disableDamageDisposable.Cancel();
            _canTrackCollision = true;
            break;
        case ScenarioState::FinishHandler:
            _disableDamageDisposable.Cancel();
            _canTrackCollision = false;
            break;
        case ScenarioState::FinishScenario:
        case ScenarioState::Fail: {
            if (std::exchange(_isFinished, true)) return;
            auto* sdk = Managers::OvraKitManager::Instance();
            // Without the level's health pool the score is 0.
            if (state == ScenarioState::FinishScenario) {
                if (sdk) sdk->TrackLevelCompleted(_eventTag, 0);
                After(CompleteDelay, [this] { CompleteLevel(); }).Release();
            } else if (sdk) {
                sdk->TrackLevelFailed(_eventTag, 0);
            }
            Managers::FPSOptimizer::Instance().FinishChecking(Host());
            break;
        }
        case ScenarioState::None: break;
    }
}

void Level::CompleteLevel() {
    auto& levelIndex = Statistics::Instance().LevelIndex();
    levelIndex.Set(SaturatingAdd(levelIndex.Get(), 1));
    // Then the reward, the collected Gears and the stars, each saved as it changes.
    using CurrencySystem::CurrencyType;
    using UnlockVehicleSystem::LevelResultData;
    LevelResultData::ResetInstance();
    LevelResultData::TryCreateNewInstance(LevelResultData::SelectedMissionIndex(), RewardOutcome());
    auto& wallet = CurrencySystem::CurrencyData::Instance();
    wallet.Increase(CurrencyType::Gears, wallet.GetTemporary(CurrencyType::Gears));
    UnlockVehicleSystem::UnlockVehicleController::Instance().CollectStars(GetResultStarsCount());
}

Core::RewardController::Outcome Level::RewardOutcome() const {
    return {UnlockVehicleSystem::UnlockVehicleController::Instance().UseUnlockVehicleSummary()};
}

int Level::GetResultStarsCount() const {
    if (!UnlockVehicleSystem::UnlockVehicleController::Instance().UseUnlockVehicleSummary()) return 3;
    return 1 + IsGetStarForHealth() + IsGetStarForTime();
}

void Level::TryTrackCollision(const Game::Vehicle::DamageData& data) {
    if (!_canTrackCollision || _isFinished || !scenarioController) return;
    const auto& settings = Game::Vehicle::DamageSettings::Instance();
    if (Game::Vehicle::VehicleInfo* vehicle = scenarioController->CurrentVehicle().Get().Get()) {
        vehicle->ForceStop(settings.StopDuration(), settings.StopPower());
    }
    Managers::ObjectStorage::Instance().CreateCollisionEffect(data.contact.point, NoRotation, &Host());
    if (auto* sdk = Managers::OvraKitManager::Instance()) sdk->TrackVehicleCollision(_eventTag);
    _canTrackCollision = false;
    _disableDamageDisposable = After(CollisionCooldown, [this] { _canTrackCollision = true; });
}

void Level::OnDestroy() {
    if (scenarioController) scenarioController->OnStartNextScenarioHandler().RemoveListenersOf(this);
}

}  // namespace Core::LevelSystem
