/*
 * Wraps the carrier's transfer mode in a scenario step. Initialisation finds the mode on the
 * carrier's current skin and gives it the car and the place to park. The start readies the slot
 * and hands over to the mode, and the finish hands over to it again. In a playable step the base
 * class's start and finish run inside the mode's callbacks, so the step's progress waits for the
 * mode.
 */
#include "levels/steps/transfer_car_handler.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/services/nested_step.h"
#include "vehicles/carrier/transfer_car_controller.h"
#include "vehicles/carrier/transfer_car_point.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Scenario {

using Game::TransferCarTrailer::TransferCarController;
using Game::TransferCarTrailer::TransferCarPoint;

void TransferCarHandler::Describe(Fields<TransferCarHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("trailer", &TransferCarHandler::trailer);
    fields.Required("carPoint", &TransferCarHandler::carPoint);
    fields.Optional("type", &TransferCarHandler::type);
    fields.Optional("playFinishAnimation", &TransferCarHandler::playFinishAnimation);
}

void TransferCarHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    // Cleared first, so that a carrier without the mode leaves no controller from an earlier
    // initialisation.
    _transferCarController = nullptr;
    const Game::Vehicle::VehicleVariant* skin = trailer ? trailer->CurrentVehicleVariant() : nullptr;
    TransferCarController* controller = nullptr;
    if (!skin || !skin->TryGetController(controller)) {
        Log::Error("Not found TransferCarController");
        return;
    }
    // Kept before the checks below, so FinishHandler winds the mode down even when it was given no
    // car to park.
    _transferCarController = controller;
    if (type == TransferType::None || !carPoint || !currentVehicle) return;
    SceneObject& parkingPoint = type == TransferType::LoadCar ? carPoint->Host() : Host();
    controller->Initialize(playFinishAnimation, *currentVehicle, parkingPoint);
    controller->finishParking = Bind([this] { State().Set(ScenarioHandlerState::Finished); });
}

bool TransferCarHandler::CheckPlayable() const {
    if (type == TransferType::None) {
        Log::Error("{} has no transfer type", Host().Path());
        return false;
    }
    if (!carPoint) {
        Log::Error("{} has no car slot", Host().Path());
        return false;
    }
    const TransferCarController* controller = _transferCarController.Get();
    // The carrier's missing mode was logged at the initialisation, and a missing parking step by the mode.
    return controller && controller->ParkingStep() && vehicle;
}

void TransferCarHandler::StartHandler() {
    if (!CheckPlayable()) {
        BaseScenarioHandler::StartHandler();
        State().Set(ScenarioHandlerState::Finished);
        return;
    }
    // Set only once the check has passed, so a step that could not be played puts no car on the
    // slot at its finish.
    _started = true;
    carPoint->PreparePoint();
    if (type == TransferType::UnloadCar) carPoint->RemoveVehicle(&Host());
    _transferCarController->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
}

void TransferCarHandler::FinishHandler(bool success, Callback callback) {
    // A repeated finish skips the slot and the mode and goes straight to the base class.
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    TransferCarController* controller = _transferCarController.Get();
    // Only a car that has been driving about the carrier is fixed on its slot.
    if (_started && type == TransferType::LoadCar && vehicle) carPoint->SetVehicle(*vehicle);
    // Without a mode nothing would call back, so the base class finishes directly.
    if (!controller) return BaseScenarioHandler::FinishHandler(success, callback);
    controller->Finished(success,
                         Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
