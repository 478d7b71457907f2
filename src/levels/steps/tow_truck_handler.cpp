/*
 * Connects a tow truck's work mode to a level step that loads or unloads one car. Initialize hands
 * the car to the mode, listens for its take or drop event, and sets up the crane dashboard and, if
 * asked, a temporary follow point. The event marks the step Finished; FinishHandler then undoes
 * the changes to the container and follow point and lets the mode end before the base does.
 * Initialize must run first, since StartHandler does nothing without the mode it finds.
 */
#include "levels/steps/tow_truck_handler.h"

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::TowTruckVehicleController;

void TowTruckHandler::Describe(Fields<TowTruckHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Optional("towTruckHandlerType", &TowTruckHandler::towTruckHandlerType);
    fields.Required("targetCar", &TowTruckHandler::targetCar);
    fields.Optional("container", &TowTruckHandler::container);
    fields.Optional("useFollowPoint", &TowTruckHandler::useFollowPoint);
    fields.Optional("followPoint", &TowTruckHandler::followPoint);
    fields.Optional("followPointFactor", &TowTruckHandler::followPointFactor);
}

bool TowTruckHandler::Unloading() const {
    return towTruckHandlerType == TowTruckHandlerType::UnloadCar;
}

// Without the mode the method stops after the log, so there is no dashboard and the skin's follow
// point is left as it was.
void TowTruckHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    const Game::Vehicle::VehicleVariant* skin = currentVehicle ? currentVehicle->CurrentVehicleVariant() : nullptr;
    TowTruckVehicleController* workMode = nullptr;
    if (!skin || !skin->TryGetController(workMode)) {
        Log::Error("{} does not contain TowTruckController", currentVehicle ? currentVehicle->Host().Name() : "none");
        return;
    }
    _towTruckController = workMode;
    switch (towTruckHandlerType) {
        case TowTruckHandlerType::UnloadCar:
            workMode->Initialize(targetCar.Get(), TowTruckHandlerType::UnloadCar,
                                 container ? &container->Host() : nullptr);
            // Unloading ends on the drop and loading on the take, so the event of the other job
            // does not end the step.
            workMode->OnDropCar.Add(this, [this] { Done(); });
            break;
        case TowTruckHandlerType::LoadCar:
            workMode->Initialize(targetCar.Get(), TowTruckHandlerType::LoadCar, nullptr);
            workMode->OnTakeCar.Add(this, [this] { Done(); });
            break;
        default: Log::Error("TowTruck handler type is not correct"); break;
    }
    Game::Input::DashboardController* dashboards = Dashboards();
    _joystickDashboard = dashboards ? dashboards->CreateDashboard<Game::Input::CraneVehicleDashboard>() : nullptr;
    if (Game::Input::CraneVehicleDashboard* dashboard = _joystickDashboard.Get()) dashboard->Initialize(workMode);
    if (useFollowPoint) MoveFollowPoint();
}

// Both events are cleared before the state changes, so a later take or drop in the same step does
// not report again. RemoveAll also removes listeners added by others.
void TowTruckHandler::Done() {
    if (TowTruckVehicleController* workMode = _towTruckController.Get()) {
        workMode->OnTakeCar.RemoveAll();
        workMode->OnDropCar.RemoveAll();
    }
    State().Set(ScenarioHandlerState::Finished);
}

// Puts a new point between the truck and the target and gives it to the skin, keeping the old one
// for RestoreFollowPoint. The place is worked out once, from where the truck stands now, and the
// point hangs under this step, so it does not travel with the truck.
void TowTruckHandler::MoveFollowPoint() {
    Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    if (!skin) return;
    _initialFollowPoint = skin->FollowPoint();
    SceneObject& point = GetWorld().CreateObject("[Follow Point]", &Host());
    point.SetLocalPose(Vec3(0), NoRotation);
    point.SetLocalScale(Vec3(1));
    const Vec3 from = skin->Host().Position();
    const Vec3 to = followPoint ? followPoint->Position() : Host().Position();
    // The factor is held to 0..1: with the truck at 0 and the target 10 m away, 0.3 puts the point
    // at 3 m, and 1.5 puts it at the target.
    point.SetPosition(from + (to - from) * Clamp01(followPointFactor));
    _stepFollowPoint = &point;
    skin->SetFollowPoint(&point);
}

// Puts the old point back just while the skin still uses this step's own. A point set by someone
// else since, or a different skin, is left alone.
void TowTruckHandler::RestoreFollowPoint() {
    Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    if (skin && _stepFollowPoint && skin->FollowPoint() == _stepFollowPoint.Get())
        skin->SetFollowPoint(_initialFollowPoint.Get());
}

void TowTruckHandler::StartHandler() {
    TowTruckVehicleController* workMode = _towTruckController.Get();
    if (!workMode || _finishing) return;
    if (Unloading() && container) {
        container->ShowZone();
        container->SwitchCollider(true);
    }
    workMode->Started(Bind([this] {
        // The finish may come while the mode is still starting, so the flag is tested again here;
        // a late callback must not start a step that is already ending.
        if (!_finishing) BaseScenarioHandler::StartHandler();
    }));
}

// A repeated call goes straight to the base, so the mode is finished once. The container and the
// follow point are put back before the mode is asked to end, and so also when there is no mode.
void TowTruckHandler::FinishHandler(bool success, Callback callback) {
    if (_finishing) return BaseScenarioHandler::FinishHandler(success, std::move(callback));
    _finishing = true;
    if (Unloading() && container) {
        container->HideZone();
        container->SwitchCollider(false);
    }
    if (useFollowPoint) RestoreFollowPoint();
    TowTruckVehicleController* workMode = _towTruckController.Get();
    if (!workMode) return BaseScenarioHandler::FinishHandler(success, std::move(callback));
    workMode->Finished(success, Bind([this, success, callback = std::move(callback)] {
                           // A failed level may get here without Done having run, so the listeners
                           // are cleared here as well. The mode is looked up again because it may
                           // have gone while it was finishing.
                           if (TowTruckVehicleController* mode = _towTruckController.Get()) {
                               mode->OnTakeCar.RemoveAll();
                               mode->OnDropCar.RemoveAll();
                           }
                           BaseScenarioHandler::FinishHandler(success, callback);
                       }));
}

}  // namespace Game::Scenario
