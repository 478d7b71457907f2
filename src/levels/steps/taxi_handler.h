// The taxi step: the player drives the taxi into the zone at a stop; then inVehiclePassengersCount people waiting
// there get in and outVehiclePassengersCount riders get out. Both groups are taken before anyone moves, so the seats
// that leavers free can take boarders. Boarders use the taxi's doors in turn and ride unseen; leavers step out at the
// next doors of the same turn and walk to free places at the stop. A failed level moves nobody and calls back at
// once.
#pragma once

#include "levels/steps/passenger_stop_handler.h"

namespace Game::Scenario {

class TaxiHandler final : public PassengerStopHandler {
public:
    static void Describe(Fields<TaxiHandler>& fields);

    int inVehiclePassengersCount = 0;
    int outVehiclePassengersCount = 0;

    HandlerType Type() const override { return HandlerType::Taxi; }

protected:
    Game::Vehicle::PassengerVehicleController* FindMode(Game::Vehicle::VehicleInfo& vehicle) const override;
    void TransferPassengers(bool success, Callback callback) override;
};

}  // namespace Game::Scenario
