// One step of a level's scenario: one job done with one vehicle. The scenario controller calls Initialize with the
// step's vehicle, then StartHandler, then FinishHandler once the step has reported itself Finished (or the level has
// failed). A step reports only through its State, which it sets to Started once its vehicle takes input and to
// Finished, once, when its job is done; the controller polls it once a frame. FinishHandler may come twice (a fail
// while the step is winding down), or before StartHandler (a fail during the start mini-scenario): every step bears
// both.
#pragma once

#include "engine/scene/component.h"
#include "levels/scenario/scenario_handler_state.h"

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Scenario {

class BaseScenarioHandler : public Component {
public:
    static void Describe(Fields<BaseScenarioHandler>& fields);

    Ref<Game::Vehicle::VehicleInfo> vehicle;

    ReactiveProperty<ScenarioHandlerState>& State() { return _state; }
    const ReactiveProperty<ScenarioHandlerState>& State() const { return _state; }
    bool IsFinished() const { return _state.Get() == ScenarioHandlerState::Finished; }
    virtual HandlerType Type() const = 0;

    virtual void Initialize(Game::Vehicle::VehicleInfo* currentVehicle);
    /// The base sets Started.
    virtual void StartHandler();
    /// The base calls back on the next frame, unless this step is gone by then.
    virtual void FinishHandler(bool success, Callback callback);

private:
    ReactiveProperty<ScenarioHandlerState> _state{ScenarioHandlerState::None};
};

}  // namespace Game::Scenario
