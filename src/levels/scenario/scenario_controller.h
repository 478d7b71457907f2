// The level's state machine over its scenario steps, and the one place where a level fails.
//
// The level root drives it: Initialize once, then per step SetCurrentVehicle, InitializeScenarioHandler,
// PrepareScenarioToStart and StartScenarioHandler. The controller starts the step on the next frame (after its start
// mini-scenario, if any), polls the step's state once a frame, switches the step's scene objects, and when the step
// reports Finished lets it wind down, plays its finish mini-scenario and either raises OnStartNextScenarioHandler or,
// after the last step and the scenario's finish mini-scenario, sets FinishScenario. Every failure ends in the forced
// fail. FinishScenario and Fail are final: a finish chain under way when the level fails goes no further, and only
// the debug completion moves the state on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "levels/scenario/scenario_state.h"
#include "presentation/camera/camera_info.h"
#include "presentation/camera/camera_preset_type.h"

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Traffic {
class SpecialTrafficController;
class TrafficController;
}  // namespace Game::Traffic

namespace Game::Scenario {

class BaseScenarioHandler;
class MiniScenarioController;

class ScenarioController final : public Component {
public:
    static void Describe(Fields<ScenarioController>& fields);

    /// s; a negative delay fires on the next frame.
    static constexpr float StartHandlerDelay = -0.3f;

    struct ScenarioInfo {
        static void Describe(Fields<ScenarioInfo>& fields);
        Ref<BaseScenarioHandler> scenarioHandler;
        Ref<Game::Vehicle::VehicleInfo> vehicle;
        std::vector<Ref<SceneObject>> activeSceneObjects;  // visible while the step runs
        std::vector<Ref<SceneObject>> activeOnFinish;
        std::vector<Ref<SceneObject>> disableOnFinish;
        Ref<MiniScenarioController> startController;   // may be empty
        Ref<MiniScenarioController> finishController;  // may be empty
        /// The camera's placement for the step: the preset turned and shifted, or without one the step's own.
        Game::CameraSystem::CameraPresetType cameraPresetType = Game::CameraSystem::CameraPresetType::None;
        float rotateAngle = 0;       // degrees
        float horizontalOffset = 0;  // m
        Game::CameraInfo startCameraSettings;
    };

    Ref<Game::Traffic::TrafficController> trafficController;  // may be empty
    std::vector<Ref<Game::Traffic::SpecialTrafficController>> specialTrafficControllers;
    Ref<MiniScenarioController> scenarioFinishController;  // may be empty
    std::vector<ScenarioInfo> scenarioInfos;

    ReactiveProperty<ScenarioState>& State() { return _state; }
    ReactiveProperty<Ref<Game::Vehicle::VehicleInfo>>& CurrentVehicle() { return _currentVehicle; }
    const ScenarioInfo* CurrentScenarioInfo() const;
    const std::vector<ScenarioInfo>& ScenarioInfos() const { return scenarioInfos; }
    int ScenariosCount() const { return static_cast<int>(scenarioInfos.size()); }
    Event<>& OnStartNextScenarioHandler() { return _onStartNextScenarioHandler; }
    /// The task text of the step at this place in the list; empty past either end.
    std::string GetTaskText(int index) const;

    /// Starts the level's traffic, whose crash fails the level.
    void Initialize();
    /// Makes the first unfinished step current and switches the active vehicle; gives the one current before.
    Game::Vehicle::VehicleInfo* SetCurrentVehicle();
    void InitializeScenarioHandler();
    void PrepareScenarioToStart(Game::Vehicle::VehicleInfo* prevVehicleInfo);
    /// `callback` runs once the step has been started.
    void StartScenarioHandler(Callback callback);

    /// The current vehicle or one attached to it.
    bool IsCurrentVehicle(const Game::Vehicle::VehicleInfo* vehicle) const;
    /// Fails the level for the current vehicle or one attached to it; ignores any other.
    void TryForceFail(const Game::Vehicle::VehicleInfo* vehicle);
    /// The debug options' completion, from any state.
    void DebugFinishScenario() { _state.Set(ScenarioState::FinishScenario); }

private:
    bool IsOver() const;
    bool AllFinished() const;
    const ScenarioInfo* PreviousScenarioInfo() const;
    void OnHandlerStarted();
    void OnHandlerFinished();
    void TryFinishScenario();
    void ForceFail();

    ReactiveProperty<ScenarioState> _state{ScenarioState::None};
    ReactiveProperty<Ref<Game::Vehicle::VehicleInfo>> _currentVehicle;
    int _currentIndex = -1;
    Ref<BaseScenarioHandler> _currentHandler;
    Subscription _handlerControl;
    Event<> _onStartNextScenarioHandler;
};

}  // namespace Game::Scenario
