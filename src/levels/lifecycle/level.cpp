#include "levels/lifecycle/level.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/kit/storage/object_storage.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/camera/camera_controller.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Core::LevelSystem {

using Game::Scenario::ScenarioState;

void Level::Describe(Fields<Level>& fields) {
    fields.Inherit<Component>();
    fields.Required("scenarioController", &Level::scenarioController);
    fields.Optional("cameraRootPoint", &Level::cameraRootPoint);
}

void Level::Initialize(std::string eventTag, int id, std::string dataName) {
    _eventTag = std::move(eventTag);
    _id = id;
    _dataName = std::move(dataName);
    if (auto* sdk = Managers::OvraKitManager::Instance()) sdk->TrackLevelStarted(_eventTag);
    Managers::FPSOptimizer::Instance().StartChecking(Host());

    using Game::CameraSystem::CameraController;
    if (CameraController* camera = CameraController::InstanceIfExist()) {
        camera->SetRootPoint(cameraRootPoint ? cameraRootPoint.Get() : &Host());
        camera->SetStartCameraPreset();
    }

    Game::Scenario::ScenarioController& scenario = *scenarioController;
    WhenChanged([this] { return scenarioController ? scenarioController->State().Get() : ScenarioState::None; },
                [this](ScenarioState state) { OnScenarioState(state); })
        .Release();
    scenario.Initialize();
    Listen(scenario.OnStartNextScenarioHandler(), [this] { PrepareToStartScenarioHandler(false); }).Release();
    PrepareToStartScenarioHandler(true);
    NextFrame([] {
        using Game::Audio::BackgroundMusicController;
        if (auto* music = BackgroundMusicController::InstanceIfExist())
            music->SwitchMusic(BackgroundMusicController::MusicType::Gameplay, false);
    }).Release();
}

void Level::PrepareToStartScenarioHandler(bool first) {
    Game::Scenario::ScenarioController& scenario = *scenarioController;
    Ref<Game::Vehicle::VehicleInfo> previous = scenario.SetCurrentVehicle();
    scenario.InitializeScenarioHandler();
    const auto start = [this, previous] {
        if (!scenarioController) return;
        scenarioController->PrepareScenarioToStart(previous.Get());
        scenarioController->StartScenarioHandler({});
    };
    // Without a camera to fly, the step starts at once.
    if (const float wait = MoveCameraToStartGame(first); wait > 0) {
        After(wait, start).Release();
    } else {
        start();
    }
}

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

float Level::MoveCameraToStartGame(bool first) {
    using Game::CameraSystem::CameraController;
    CameraController* camera = CameraController::InstanceIfExist();
    Game::Vehicle::VehicleInfo* vehicle = scenarioController->CurrentVehicle().Get().Get();
    if (!camera || !vehicle) return 0;
    Game::Vehicle::VehicleVariant* skin = vehicle->CurrentVehicleVariant();
    SceneObject* follow = skin && skin->FollowPoint() ? skin->FollowPoint() : &vehicle->Host();
    const Game::CameraInfo info = GetCameraScenarioInfo();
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

void Level::OnScenarioState(ScenarioState state) {
    switch (state) {
        case ScenarioState::StartHandler:
            _disableDamageDisposable.Cancel();
            _canTrackCollision = true;
            break;
        case ScenarioState::FinishHandler:
            _disableDamageDisposable.Cancel();
            _canTrackCollision = false;
            StopCameraFollow();
            break;
        case ScenarioState::FinishScenario:
        case ScenarioState::Fail: {
            if (std::exchange(_isFinished, true)) return;
            StopCameraFollow();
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

void Level::StopCameraFollow() {
    if (auto* camera = Game::CameraSystem::CameraController::InstanceIfExist()) camera->StopFollow();
}

void Level::CompleteLevel() {
    auto& levelIndex = Statistics::Instance().LevelIndex();
    levelIndex.Set(SaturatingAdd(levelIndex.Get(), 1));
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
