// What the passenger steps share: the player stops a passenger vehicle at a stop, and people change between the stop
// and the vehicle. The drive is a parking step of its own, made from parkingHandlerTemplate under this step: it
// brings the drive dashboard, the marked zone and the stop of the vehicle, and this step reports Finished within a
// frame of it. The exchange runs while the step is being finished; the finish callback comes 0.5 s after the
// exchange has started, while the people still walk, and the walks go on by themselves. Those getting in, and those
// getting out, set off one behind the other, so that nobody walks through anybody. The vehicle's doors open for
// the first passenger and close once the last has gone through. Each kind of step says how people are chosen and
// which doors they use.
//
// A vehicle without its passenger mode, or whose inside has no doors, is logged when the step is prepared and no one
// changes; a step without a parking step is logged and reports itself Finished once started, so the level goes on.
#pragma once

#include <functional>
#include <vector>

#include "levels/scenario/base_scenario_handler.h"

class Template;

namespace CharacterSystem {
class PassengerPlace;
class PassengersContainer;
}  // namespace CharacterSystem

namespace Game::Vehicle {
class PassengerVehicleController;
}

namespace Game::Scenario {

class ParkingHandler;

class PassengerStopHandler : public BaseScenarioHandler {
public:
    static void Describe(Fields<PassengerStopHandler>& fields);

    /// s from the start of the exchange to the finish callback.
    static constexpr float ExchangeTime = 0.5f;
    /// s that a passenger takes to vanish at a door or appear at one.
    static constexpr float DoorTime = 0.2f;
    /// s between two people of a group setting off for the same doors, so that they go one behind the other.
    static constexpr float QueueTime = 0.7f;

    Ref<Template> parkingHandlerTemplate;  // a ParkingHandler
    /// The stop; without one nobody changes.
    Ref<CharacterSystem::PassengersContainer> passengersContainer;
    float verticalOffset = 0.1f;

    ParkingHandler* Parking() const { return _parkingHandler.Get(); }
    /// The vehicle's inside, when its mode and doors are there.
    CharacterSystem::PassengersContainer* VehiclePassengers() const { return _vehiclePassengers.Get(); }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

protected:
    /// The vehicle's passenger mode, or none, logged, when it lacks it.
    virtual Game::Vehicle::PassengerVehicleController* FindMode(Game::Vehicle::VehicleInfo& vehicle) const = 0;
    /// Moves people for a finished drive (or a failed one) and calls back.
    virtual void TransferPassengers(bool success, Callback callback) = 0;

    /// Calls back ExchangeTime after now, unless this step is gone by then.
    void CallBackAfterExchange(Callback callback);
    /// Boarding at `door`: the passenger, already recorded on `seat`, sets off after `delay` s, walks to the door,
    /// vanishes there through the stop, and is seated in the vehicle.
    void Board(SceneObject& passenger, CharacterSystem::PassengerPlace& door, CharacterSystem::PassengerPlace& seat,
               bool visible, float delay);
    /// Boards each of `boarders` in turn onto a free seat of `vehicle`, by the door `door()` gives for each; one for
    /// whom no seat is left is dropped.
    void BoardInTurn(const std::vector<Ref<SceneObject>>& boarders, CharacterSystem::PassengersContainer& vehicle,
                     const std::function<CharacterSystem::PassengerPlace*()>& door, bool visible);
    /// Leaving from `door`: the passenger, already recorded on the stop's `seat` and moved under it, appears there,
    /// walks to the seat and sits.
    void Alight(SceneObject& passenger, CharacterSystem::PassengerPlace& door, CharacterSystem::PassengerPlace& seat);
    /// One more passenger on the way through the vehicle's doors, which open for the first.
    void ExpectAtDoor();
    /// Has the passenger walk to `destination`; `arrived` comes on arrival.
    static void WalkTo(SceneObject& passenger, SceneObject& destination, Callback arrived);
    /// Runs `code` after `delay` s on the stop's clock, or at once for none.
    void InTurn(float delay, std::function<void()> code);
    /// A passenger without a seat to go to.
    void Drop(SceneObject& passenger);

private:
    /// A passenger went through; the doors close after the last.
    void PassedDoor();

    Ref<ParkingHandler> _parkingHandler;
    Ref<Game::Vehicle::PassengerVehicleController> _mode;
    Ref<CharacterSystem::PassengersContainer> _vehiclePassengers;
    Subscription _parkingWatch;
    Subscription _exchangeTimer;
    int _atDoors = 0;
    bool _finishing = false;
};

}  // namespace Game::Scenario
