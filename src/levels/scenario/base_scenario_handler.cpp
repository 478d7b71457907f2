#include "levels/scenario/base_scenario_handler.h"

#include "engine/content/fields.h"
#include "vehicles/model/vehicle_info.h"

namespace Game::Scenario {

void BaseScenarioHandler::Describe(Fields<BaseScenarioHandler>& fields) {
    fields.Inherit<Component>();
}

void BaseScenarioHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    vehicle = currentVehicle;
}

void BaseScenarioHandler::StartHandler() {
    _state.Set(ScenarioHandlerState::Started);
}

void BaseScenarioHandler::FinishHandler(bool, Callback callback) {
    NextFrame([callback] { callback(); });
}

}  // namespace Game::Scenario
