/*
 * Ends the step when the vehicle is detected inside a zone that the step creates as its own child.
 * The zone has to exist before Initialize, which sizes it and hooks Complete to it; StartHandler
 * then shows it and starts the two modes. Complete only reports the state and stops the vehicle,
 * while the teardown is left to FinishHandler. The zone and both modes may be absent, so each use
 * checks for them.
 */
#include "levels/steps/parking_handler.h"

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "levels/scenario/detect_finish_zone.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/modes/parking_vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::ParkingVehicleController;

void ParkingHandler::Describe(Fields<ParkingHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("triggerTemplate", &ParkingHandler::triggerTemplate);
    fields.Optional("bounds", &ParkingHandler::bounds);
    fields.Optional("verticalOffset", &ParkingHandler::verticalOffset);
    fields.Optional("arrowPoint", &ParkingHandler::arrowPoint);
    fields.Optional("additionalSize", &ParkingHandler::additionalSize);
}

void ParkingHandler::OnCreate() {
    SceneObject& zone = GetWorld().Instantiate(*triggerTemplate, &Host());
    // Replaces whatever pose and scale the template carries, so the zone sits straight above the
    // step.
    zone.SetLocalPose(Vec3(0, verticalOffset, 0), NoRotation);
    zone.SetLocalScale(Vec3(1));
    _finishZoneTrigger = zone.Find<DetectFinishZone>();
    if (!_finishZoneTrigger) Log::Error("{} does not hold a DetectFinishZone", Host().Path());
}

void ParkingHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    _mainController = RequireController<DriverVehicleController>(*currentVehicle, "DriverController");
    if (DriverVehicleController* driver = _mainController.Get()) _driveDashboard = CreateDriveDashboard(*driver);
    ParkingVehicleController* parking =
        RequireController<ParkingVehicleController>(*currentVehicle, "ParkingVehicleController");
    _parkingController = parking;
    DetectFinishZone* zone = FinishZone();
    if (!zone) return;
    if (parking) {
        // The step's own `bounds` win over the vehicle's rectangle. With neither, the size passed
        // is zero and only additionalSize is left to give the zone an extent.
        const Game::Vehicle::ParkingBounds* rectangle = bounds ? bounds.Get() : parking->GetParkingBounds();
        zone->Initialize(currentVehicle, parking->TriggerCount(), rectangle ? rectangle->GetSize() : Vec3(0),
                         additionalSize);
    }
    // Hooked even when the vehicle has no parking mode, in which case the zone keeps the size and
    // sensor count it came with.
    zone->onFinishDetect = Bind([this] { Complete(); });
}

void ParkingHandler::StartHandler() {
    if (DetectFinishZone* zone = FinishZone()) zone->ShowZone(arrowPoint.Get());
    if (DriverVehicleController* driver = _mainController.Get()) {
        // With a driving mode the base step starts when that mode calls back, otherwise at once.
        // The parking mode below is started without waiting for either.
        driver->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
    } else {
        BaseScenarioHandler::StartHandler();
    }
    if (ParkingVehicleController* parking = _parkingController.Get()) parking->Started({});
}

void ParkingHandler::Complete() {
    // Setting the state is what a step running this one inside itself sees: PassengerStopHandler
    // watches IsFinished and ends its own drive on it.
    State().Set(ScenarioHandlerState::Finished);
    if (vehicle) vehicle->ForceStop(0, 0);
}

void ParkingHandler::FinishHandler(bool success, Callback callback) {
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    if (Game::Input::DriveVehicleDashboard* dashboard = _driveDashboard.Get()) dashboard->Finish();
    if (DetectFinishZone* zone = FinishZone()) {
        // Cleared before the modes wind down, so that a late detection cannot report Finished
        // again, for instance after a failed step.
        zone->onFinishDetect = {};
        zone->HideZone();
    }
    if (ParkingVehicleController* parking = _parkingController.Get()) parking->Finished(success, {});
    DriverVehicleController* driver = _mainController.Get();
    // The base step waits for the driving mode; without one it is finished directly, so that the
    // caller's callback is still passed on.
    if (!driver) return BaseScenarioHandler::FinishHandler(success, callback);
    driver->Finished(success,
                     Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
