/*
 * Exchanges passengers between a bus and a stop. TransferPassengers draws both groups, sends the
 * boarders in through BoardInTurn, and gives each leaver a place at the stop before queuing its
 * way out. The walking happens in later callbacks, while the finish callback is handed to
 * CallBackAfterExchange without waiting for them.
 */
#include "levels/steps/bus_handler.h"

#include "engine/content/fields.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passenger_vehicle_controllers.h"
#include "vehicles/passengers/passengers_container.h"

namespace Game::Scenario {

using CharacterSystem::PassengerPlace;
using CharacterSystem::PassengersContainer;

void BusHandler::Describe(Fields<BusHandler>& fields) {
    fields.Inherit<PassengerStopHandler>();
    fields.Optional("inTrolleybusPassengersCount", &BusHandler::inTrolleybusPassengersCount);
    fields.Optional("outTrolleybusPassengersCount", &BusHandler::outTrolleybusPassengersCount);
}

Game::Vehicle::PassengerVehicleController* BusHandler::FindMode(Game::Vehicle::VehicleInfo& vehicle) const {
    return RequireController<Game::Vehicle::BusController>(vehicle, "BusController");
}

void BusHandler::TransferPassengers(bool success, Callback callback) {
    PassengersContainer* stop = passengersContainer.Get();
    // Without a stop there is nothing to exchange, so the callback runs at once, with no delay.
    if (!stop) return callback();
    PassengersContainer* bus = VehiclePassengers();
    if (success && bus) {
        // Drawing both lists up front keeps someone who has just boarded from being picked to get
        // out again.
        const std::vector<Ref<SceneObject>> boarders = stop->GetCharacters(inTrolleybusPassengersCount);
        const std::vector<Ref<SceneObject>> leavers = bus->GetCharacters(outTrolleybusPassengersCount);
        BoardInTurn(
            boarders, *bus, [bus] { return bus->GetEntrance(); }, true);
        int inLine = 0;
        for (const Ref<SceneObject>& leaver : leavers) {
            PassengerPlace* seat = stop->GetAvailablePlace();
            if (!seat) {
                Drop(*leaver);
                continue;
            }
            // The place is claimed now, not on arrival, so that the next leaver looks for a
            // different one.
            seat->SetCharacter(leaver.Get());
            ExpectAtDoor();
            Ref<SceneObject> who = leaver;
            Ref<PassengerPlace> place = seat;
            // Only leavers with a place advance inLine: three of them set off at 0, QueueTime and
            // 2 * QueueTime, and a dropped one leaves no gap.
            InTurn(QueueTime * inLine++, [this, who, place] {
                PassengersContainer* inside = VehiclePassengers();
                if (!who || !inside) return;
                inside->HidePassenger(*who, DoorTime, Bind([this, who, place] {
                    PassengersContainer* bus = VehiclePassengers();
                    if (!who || !place || !bus || !passengersContainer) return;
                    Alight(*who, *bus->GetExit(), *place);
                }));
            });
        }
    }
    CallBackAfterExchange(std::move(callback));
}

}  // namespace Game::Scenario
