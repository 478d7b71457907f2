/*
 * Parks the vehicle at a stop through a parking step of its own, then exchanges passengers between
 * vehicle and stop while the step winds down. The parking step's end makes this one Finished;
 * FinishHandler then finishes the parking, runs TransferPassengers and only after that ends the
 * base step. People go in through BoardInTurn and Board and come out through Alight. Both ways
 * share the count _atDoors, which opens the doors for the first person expected and closes them
 * after the last has passed.
 */
#include "levels/steps/passenger_stop_handler.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/services/passenger_characters.h"
#include "levels/steps/parking_handler.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passenger_vehicle_controllers.h"
#include "vehicles/passengers/passengers_container.h"

namespace Game::Scenario {

using CharacterSystem::PassengerPlace;
using CharacterSystem::PassengersContainer;

void PassengerStopHandler::Describe(Fields<PassengerStopHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("parkingHandlerTemplate", &PassengerStopHandler::parkingHandlerTemplate);
    fields.Optional("passengersContainer", &PassengerStopHandler::passengersContainer);
    fields.Optional("verticalOffset", &PassengerStopHandler::verticalOffset);
}

void PassengerStopHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return Log::Error("{} has no vehicle", Host().Path());
    if (parkingHandlerTemplate) {
        SceneObject& copy = GetWorld().Instantiate(*parkingHandlerTemplate, &Host());
        copy.SetLocalPose(Vec3(0), NoRotation);
        _parkingHandler = copy.Find<ParkingHandler>();
    }
    if (ParkingHandler* parking = _parkingHandler.Get()) {
        parking->Initialize(currentVehicle);
        // The condition holds a reference and checks it, so a parking step that is gone simply
        // reads as not finished. The watch cancels itself before the state is set, so it reports
        // once.
        _parkingWatch = WhenChanged([parking = _parkingHandler] { return parking && parking->IsFinished(); },
                                    [this](bool finished) {
                                        if (!finished) return;
                                        _parkingWatch.Cancel();
                                        State().Set(ScenarioHandlerState::Finished);
                                    });
    } else {
        Log::Error("{} has no parking step", Host().Path());
    }
    Game::Vehicle::PassengerVehicleController* mode = FindMode(*currentVehicle);
    _mode = mode;
    if (!mode) return;
    PassengersContainer* inside = mode->PassengersContainer();
    // Without doors _vehiclePassengers stays empty, but the parking step and its watch are already
    // in place, so the drive itself still runs.
    if (inside && !inside->HasDoors()) {
        Log::Error("{} has no doors: nobody boards or leaves {}", inside->Host().Path(), currentVehicle->Host().Name());
        return;
    }
    _vehiclePassengers = inside;
}

void PassengerStopHandler::StartHandler() {
    if (Game::Vehicle::PassengerVehicleController* mode = _mode.Get()) mode->Started({});
    ParkingHandler* parking = _parkingHandler.Get();
    if (parking) parking->StartHandler();
    // The base step starts at once; it does not wait for the parking step's driving mode to call
    // back.
    BaseScenarioHandler::StartHandler();
    // Without a drive to make, there is nothing to wait for.
    if (!parking) State().Set(ScenarioHandlerState::Finished);
}

void PassengerStopHandler::FinishHandler(bool success, Callback callback) {
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    // Cancelled first, so that finishing the parking step below cannot set this step's state to
    // Finished, which matters when it has failed.
    _parkingWatch.Cancel();
    if (Game::Vehicle::PassengerVehicleController* mode = _mode.Get()) mode->Finished(success, {});
    // Built as a callback so that nobody moves until the parking step has wound down. The chain is
    // parking, passengers, base step, and the caller's callback travels to its end.
    auto exchange = Bind([this, success, callback] {
        TransferPassengers(success,
                           Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
    });
    ParkingHandler* parking = _parkingHandler.Get();
    if (!parking) return exchange();
    parking->FinishHandler(success, exchange);
}

// A fixed wait: the callback comes ExchangeTime after this call, whether or not the last passenger
// has arrived.
void PassengerStopHandler::CallBackAfterExchange(Callback callback) {
    _exchangeTimer = After(ExchangeTime, [callback] { callback(); });
}

// Three people expected take the count from 0 to 3, and only the first opens the doors. Three
// calls of PassedDoor bring it back to 0, and only the last closes them. Each person must be
// counted before passing.
void PassengerStopHandler::ExpectAtDoor() {
    if (_atDoors++ > 0) return;
    if (Game::Vehicle::PassengerVehicleController* mode = _mode.Get()) mode->OpenDoors();
}

void PassengerStopHandler::PassedDoor() {
    // A call with nobody expected is ignored, which keeps the count from falling below zero.
    if (_atDoors == 0 || --_atDoors > 0) return;
    if (Game::Vehicle::PassengerVehicleController* mode = _mode.Get()) mode->CloseDoors();
}

// Without a character service the passenger is put at the destination and `arrived` runs before
// this returns, so callers must have their own state ready before calling.
void PassengerStopHandler::WalkTo(SceneObject& passenger, SceneObject& destination, Callback arrived) {
    if (auto* characters = Game::Services::PassengerCharacters::Current()) {
        return characters->MoveTo(passenger, destination, std::move(arrived));
    }
    passenger.SetPosition(destination.Position());
    arrived();
}

void PassengerStopHandler::Drop(SceneObject& passenger) {
    GetWorld().Destroy(&passenger);
}

// The first in line goes at once, inside this call. Later turns run on the stop container's timer
// rather than the step's, so what they run has to check that the step still exists.
void PassengerStopHandler::InTurn(float delay, std::function<void()> code) {
    PassengersContainer* stop = passengersContainer.Get();
    if (delay <= 0 || !stop) return code();
    stop->After(delay, std::move(code));
}

// Boarders must not be null, and `door` must return a place each time; it is asked even for a
// boarder who finds no seat. With three boarders and two seats, two set off at 0 and QueueTime,
// and the third is destroyed without taking a turn in the line.
void PassengerStopHandler::BoardInTurn(const std::vector<Ref<SceneObject>>& boarders, PassengersContainer& vehicle,
                                       const std::function<PassengerPlace*()>& door, bool visible) {
    int inLine = 0;
    for (const Ref<SceneObject>& boarder : boarders) {
        PassengerPlace* entrance = door();
        PassengerPlace* seat = vehicle.GetAvailablePlace();
        if (!seat) {
            Drop(*boarder);
            continue;
        }
        // The seat is taken before the walk begins, so that the next boarder is not offered the
        // same one.
        seat->SetCharacter(boarder.Get());
        // Counted here rather than on arrival, so that the doors stay open between two boarders
        // however far apart they walk.
        ExpectAtDoor();
        Board(*boarder, *entrance, *seat, visible, QueueTime * inLine++);
    }
}

void PassengerStopHandler::Board(SceneObject& passenger, PassengerPlace& door, PassengerPlace& seat, bool visible,
                                 float delay) {
    // References are copied because the code below may run much later, when the passenger, the
    // seat or the step may be gone.
    Ref<PassengersContainer> stop = passengersContainer, inside = _vehiclePassengers;
    Ref<SceneObject> who = &passenger;
    Ref<PassengerPlace> place = &seat;
    Ref<PassengerStopHandler> self = this;
    Ref<PassengerPlace> entrance = &door;
    InTurn(delay, [stop, inside, who, place, visible, self, entrance] {
        if (!who || !entrance) return;
        WalkTo(*who, entrance->Host(), Callback(stop.Get(), [stop, inside, who, place, visible, self] {
            if (!who) return;
            stop->HidePassenger(*who, DoorTime, Callback(inside.Get(), [inside, who, place, visible, self] {
                // The passenger is seated once hidden at the door. This does not depend on the
                // step, which is needed only for the door count.
                inside->AddCharacter(place.Get(), who.Get(), visible);
                if (self) self->PassedDoor();
            }));
        }));
    });
}

// Does not count the passenger in itself: ExpectAtDoor must have been called before, as PassedDoor
// is called here. The stop's container must be set.
void PassengerStopHandler::Alight(SceneObject& passenger, PassengerPlace& door, PassengerPlace& seat) {
    PassengersContainer* stop = passengersContainer.Get();
    // Under the stop's seat it walks to, so that it stays behind when the vehicle drives on.
    passenger.SetParent(&seat.Host());
    // Set after the change of parent and in world terms, so the passenger appears at the vehicle's
    // door although it now belongs to the stop's seat.
    passenger.SetPose(door.Host().Position(), door.Host().Rotation());
    Ref<PassengersContainer> stopRef = stop;
    Ref<SceneObject> who = &passenger;
    Ref<PassengerPlace> place = &seat;
    Ref<PassengerStopHandler> self = this;
    stop->ShowPassenger(passenger, DoorTime, Callback(stop, [stopRef, who, place, self] {
                            // Counted out as soon as the passenger is outside, so the doors do not
                            // wait for the walk. It comes before the check below, so a passenger
                            // removed meanwhile does not hold them open.
                            if (self) self->PassedDoor();
                            if (!who || !place) return;
                            WalkTo(*who, place->Host(), Callback(stopRef.Get(), [stopRef, who, place] {
                                stopRef->AddCharacter(place.Get(), who.Get(), true);
                            }));
                        }));
}

}  // namespace Game::Scenario
