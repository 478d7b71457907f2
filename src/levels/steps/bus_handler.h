// The bus step: the player stops the bus in the zone at a stop; then inTrolleybusPassengersCount people waiting there
// get in through the first door and sit in sight, and outTrolleybusPassengersCount riders get out at the last door
// and walk to free places at the stop. Both groups are taken before anyone moves. The finish callback comes 0.5 s
// after the exchange starts, on a failed level too, when nobody moves.
#pragma once

#include "levels/steps/passenger_stop_handler.h"

namespace Game::Scenario {

class BusHandler final : public PassengerStopHandler {
public:
    static void Describe(Fields<BusHandler>& fields);

    int inTrolleybusPassengersCount = 0;
    int outTrolleybusPassengersCount = 0;

    HandlerType Type() const override { return HandlerType::Bus; }

protected:
    Game::Vehicle::PassengerVehicleController* FindMode(Game::Vehicle::VehicleInfo& vehicle) const override;
    void TransferPassengers(bool success, Callback callback) override;
};

}  // namespace Game::Scenario
