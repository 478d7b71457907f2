/*
 * Swaps people between a stop and a taxi once the shared passenger step asks for the transfer.
 * Both groups are picked first, then boarders are handed to the base's queue and leavers are lined
 * up here by growing delays. The door count and the timed callback belong to the base class.
 */
#include "levels/steps/taxi_handler.h"

#include "engine/content/fields.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passenger_vehicle_controllers.h"
#include "vehicles/passengers/passengers_container.h"

namespace Game::Scenario {

using CharacterSystem::PassengerPlace;
using CharacterSystem::PassengersContainer;

void TaxiHandler::Describe(Fields<TaxiHandler>& fields) {
    fields.Inherit<PassengerStopHandler>();
    fields.Optional("inVehiclePassengersCount", &TaxiHandler::inVehiclePassengersCount);
    fields.Optional("outVehiclePassengersCount", &TaxiHandler::outVehiclePassengersCount);
}

Game::Vehicle::PassengerVehicleController* TaxiHandler::FindMode(Game::Vehicle::VehicleInfo& vehicle) const {
    return RequireController<Game::Vehicle::TaxiVehicleController>(vehicle, "TaxiController");
}

void TaxiHandler::TransferPassengers(bool success, Callback callback) {
    PassengersContainer* stop = passengersContainer.Get();
    if (!success || !stop) return callback();
    if (PassengersContainer* taxi = VehiclePassengers()) {
        const std::vector<Ref<SceneObject>> boarders = stop->GetCharacters(inVehiclePassengersCount);
        const std::vector<Ref<SceneObject>> leavers = taxi->GetCharacters(outVehiclePassengersCount);
        BoardInTurn(
            boarders, *taxi, [taxi] { return taxi->GetNextEntrance(); }, false);
        // Counts the leavers who got a place, not those dropped. With three leavers and no place
        // for the last, the delays are 0 and 0.7 s.
        int inLine = 0;
        for (const Ref<SceneObject>& leaver : leavers) {
            PassengerPlace* seat = stop->GetAvailablePlace();
            if (!seat) {
                Drop(*leaver);
                continue;
            }
            seat->SetCharacter(leaver.Get());
            // Counted now and not when the walk begins; otherwise the count could reach zero
            // between two leavers and close the doors on the next.
            ExpectAtDoor();
            Ref<SceneObject> who = leaver;
            Ref<PassengerPlace> door = taxi->GetNextEntrance(), place = seat;
            InTurn(QueueTime * inLine++, [this, who, door, place] {
                // The walk may start seconds later, so the person, the door and the place are
                // checked again.
                if (who && door && place) Alight(*who, *door, *place);
            });
        }
    }
    // Also reached without a taxi. It does not wait for the queue: the second leaver sets off at
    // 0.7 s, after the callback at 0.5 s.
    CallBackAfterExchange(std::move(callback));
}

}  // namespace Game::Scenario
