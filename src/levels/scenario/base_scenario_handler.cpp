/*
 * Holds what scenario steps share: the task text, the way from the vehicle to its skin's
 * dashboards, and plain versions of Initialize, StartHandler and FinishHandler for steps that need
 * no more. The dashboard methods start from the stored vehicle, so they give null until one is
 * set.
 */
#include "levels/scenario/base_scenario_handler.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "levels/scenario/task_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Scenario {

void BaseScenarioHandler::Describe(Fields<BaseScenarioHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("taskType", &BaseScenarioHandler::taskType);
}

std::string BaseScenarioHandler::GetTaskText() const {
    return TaskController::Instance().GetTaskText(taskType);
}

Game::Input::DashboardController* BaseScenarioHandler::Dashboards() const {
    // Looked up afresh on each call, so after a change of skin the result belongs to the new one.
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    return skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
}

Game::Input::DriveVehicleDashboard* BaseScenarioHandler::CreateDriveDashboard(BaseInputVehicleController& controller) {
    using Game::Input::DriveVehicleDashboard;
    Game::Input::DashboardController* dashboards = Dashboards();
    DriveVehicleDashboard* dashboard = dashboards ? dashboards->CreateDashboard<DriveVehicleDashboard>() : nullptr;
    if (dashboard) dashboard->Initialize(controller, DriveVehicleDashboard::DriverDashboardVariant::Drive);
    return dashboard;
}

void BaseScenarioHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    vehicle = currentVehicle;
}

void BaseScenarioHandler::StartHandler() {
    _state.Set(ScenarioHandlerState::Started);
}

void BaseScenarioHandler::FinishHandler(bool, Callback callback) {
    // The success flag makes no difference here. The wait of a frame keeps the callback out of the
    // caller's own FinishHandler call.
    NextFrame([callback] { callback(); });
}

}  // namespace Game::Scenario
