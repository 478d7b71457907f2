/*
 * Chains two jobs through callbacks: the nested parking, then the truck's coupling mode.
 * Initialize sets up the parking and a watch on it, the watch finishes the parking with success,
 * and the callback of that finish calls Detach. FinishHandler ends the parking itself only after a
 * fail, since the watch covers success.
 */
#include "levels/steps/uncoupling_handler.h"

#include "engine/content/fields.h"
#include "levels/steps/parking_handler.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/modes/coupling_vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::CouplingVehicleController;

void UncouplingHandler::Describe(Fields<UncouplingHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("parkingHandler", &UncouplingHandler::parkingHandler);
}

void UncouplingHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    _couplingVehicleController = RequireController<CouplingVehicleController>(*currentVehicle, "CouplingController");
    ParkingHandler* parking = parkingHandler.Get();
    if (!parking) return;
    parking->Initialize(currentVehicle);
    // The condition holds its own reference to the parking and reads one that is gone as not
    // finished.
    _parkingWatch = WhenChanged([parking = parkingHandler] { return parking && parking->IsFinished(); },
                                [this](bool finished) {
                                    if (!finished) return;
                                    // Cancelled before the parking winds down, so that one parking
                                    // leads to one Detach.
                                    _parkingWatch.Cancel();
                                    parkingHandler->FinishHandler(true, Bind([this] { Detach(); }));
                                });
}

void UncouplingHandler::Detach() {
    CouplingVehicleController* coupling = _couplingVehicleController.Get();
    if (!coupling) return State().Set(ScenarioHandlerState::Finished);
    coupling->Started(Bind([this] { State().Set(ScenarioHandlerState::Finished); }));
}

void UncouplingHandler::StartHandler() {
    if (ParkingHandler* parking = parkingHandler.Get()) parking->StartHandler();
    BaseScenarioHandler::StartHandler();
}

void UncouplingHandler::FinishHandler(bool success, Callback callback) {
    if (!success) {
        // The watch goes first: ending the parking could otherwise count as its finish and detach
        // the trailer in a failed step.
        _parkingWatch.Cancel();
        if (ParkingHandler* parking = parkingHandler.Get()) parking->FinishHandler(false, {});
    }
    CouplingVehicleController* coupling = _couplingVehicleController.Get();
    if (!coupling) return BaseScenarioHandler::FinishHandler(success, callback);
    coupling->Finished(success,
                       Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
