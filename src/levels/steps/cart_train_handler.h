// The cart-train step: the player stops the train in the zone at a station; then, one at a time, outPassengersCount
// riders leave from carts drawn at random, each by its cart's exit nearest the station, and walk to free places
// there, and inPassengersCount people waiting at the station climb into carts with free seats drawn at random, each
// by the cart's door nearest where they stood, and sit in sight. Leavers go first, so their seats can take boarders.
// People bound for one door, and riders leaving one cart, set off one behind the other. When no cart has a free
// seat, boarding ends with an error and the person just taken stays where it stands. The
// finish callback comes 0.5 s after the exchange starts, on a failed level too, when nobody moves.
//
// A train without its cart-train mode is logged and nobody changes; a cart without doors is logged when the step is
// prepared and left out of the exchange, and with no cart left nobody changes either.
#pragma once

#include <vector>

#include "levels/steps/passenger_stop_handler.h"

namespace Game::Vehicle {
class CartTrainController;
}

namespace Game::Scenario {

class CartTrainHandler final : public PassengerStopHandler {
public:
    static void Describe(Fields<CartTrainHandler>& fields);

    int inPassengersCount = 0;
    int outPassengersCount = 0;

    HandlerType Type() const override { return HandlerType::CartTrain; }
    /// The carts that take part in the exchange: those of the mode that have doors.
    const std::vector<Ref<CharacterSystem::PassengersContainer>>& Carts() const { return _passengersContainers; }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

protected:
    /// The train's mode is no passenger mode of one inside: this step keeps it itself.
    Game::Vehicle::PassengerVehicleController* FindMode(Game::Vehicle::VehicleInfo&) const override { return nullptr; }
    void TransferPassengers(bool success, Callback callback) override;

private:
    void LetOut(CharacterSystem::PassengersContainer& stop);
    void TakeIn(CharacterSystem::PassengersContainer& stop);
    /// The passenger, recorded on the cart's `seat`, sets off after `delay` s, walks to `door`, vanishes through the
    /// stop and sits in the cart.
    void BoardCart(SceneObject& passenger, CharacterSystem::PassengersContainer& cart,
                   CharacterSystem::PassengerPlace& door, CharacterSystem::PassengerPlace& seat, float delay);

    Ref<Game::Vehicle::CartTrainController> _cartTrainController;
    std::vector<Ref<CharacterSystem::PassengersContainer>> _passengersContainers;
};

}  // namespace Game::Scenario
