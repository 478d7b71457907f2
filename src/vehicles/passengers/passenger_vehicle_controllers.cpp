#include "vehicles/passengers/passenger_vehicle_controllers.h"

#include "engine/content/fields.h"
#include "vehicles/passengers/passengers_container.h"

namespace Game::Vehicle {

void PassengerVehicleController::Describe(Fields<PassengerVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Required("passengersContainer", &PassengerVehicleController::passengersContainer);
}

void TaxiVehicleController::Describe(Fields<TaxiVehicleController>& fields) {
    fields.Inherit<PassengerVehicleController>();
}

void BusController::Describe(Fields<BusController>& fields) {
    fields.Inherit<PassengerVehicleController>();
}

}  // namespace Game::Vehicle
