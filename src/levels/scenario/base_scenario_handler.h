// One step of a level's scenario: one job done with one vehicle. The scenario controller calls Initialize with the
// step's vehicle, then StartHandler, then FinishHandler once the step has reported itself Finished (or the level has
// failed). A step reports only through its State, which it sets to Started once its vehicle takes input and to
// Finished, once, when its job is done; the controller polls it once a frame. FinishHandler may come twice (a fail
// while the step is winding down), or before StartHandler (a fail during the start mini-scenario): every step bears
// both. Its task type names the text that the HUD's task bubble shows while it runs.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "levels/scenario/scenario_handler_state.h"
#include "levels/scenario/task_type.h"

class BaseInputVehicleController;

namespace Game::Input {
class DashboardController;
class DriveVehicleDashboard;
}  // namespace Game::Input

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Scenario {

class BaseScenarioHandler : public Component {
public:
    static void Describe(Fields<BaseScenarioHandler>& fields);

    Game::Scenario::TaskType taskType = Game::Scenario::TaskType::None;
    Ref<Game::Vehicle::VehicleInfo> vehicle;

    ReactiveProperty<ScenarioHandlerState>& State() { return _state; }
    const ReactiveProperty<ScenarioHandlerState>& State() const { return _state; }
    bool IsFinished() const { return _state.Get() == ScenarioHandlerState::Finished; }
    virtual HandlerType Type() const = 0;
    Game::Scenario::TaskType TaskType() const { return taskType; }
    void UpdateTaskType(Game::Scenario::TaskType type) { taskType = type; }
    /// The localised text of the step's task; empty for none.
    std::string GetTaskText() const;

    virtual void Initialize(Game::Vehicle::VehicleInfo* currentVehicle);
    /// The base sets Started.
    virtual void StartHandler();
    /// The base calls back on the next frame, unless this step is gone by then.
    virtual void FinishHandler(bool success, Callback callback);

    /// The dashboards of the vehicle's current skin, if it has them.
    Game::Input::DashboardController* Dashboards() const;

protected:
    /// The skin's drive dashboard, made and bound to `controller`; null when the skin has no dashboards.
    Game::Input::DriveVehicleDashboard* CreateDriveDashboard(BaseInputVehicleController& controller);

private:
    ReactiveProperty<ScenarioHandlerState> _state{ScenarioHandlerState::None};
};

}  // namespace Game::Scenario
