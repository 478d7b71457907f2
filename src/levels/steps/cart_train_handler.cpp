/*
 * Exchanges passengers between a station and the carts of a train. Initialize collects the carts
 * that can take part, StartHandler and FinishHandler notify the train's mode and then the base
 * step, and TransferPassengers runs LetOut before TakeIn. Both of these choose people, carts and
 * seats at once in a loop, and leave the walking and vanishing to timed callbacks that test their
 * Refs again, because objects can go away in between.
 */
#include "levels/steps/cart_train_handler.h"

#include <map>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/kit/extensions/array_extention.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/passengers/cart_train_controller.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passengers_container.h"

namespace Game::Scenario {

using ArrayExtention::RandomObject;
using CharacterSystem::PassengerPlace;
using CharacterSystem::PassengersContainer;
using Game::Vehicle::CartTrainController;

namespace {

/// The carts that match, in the train's order.
template <class Test>
std::vector<PassengersContainer*> CartsWhere(const std::vector<Ref<PassengersContainer>>& carts, Test test) {
    std::vector<PassengersContainer*> matching;
    for (const Ref<PassengersContainer>& cart : carts) {
        // Empty Refs are skipped here, so the test can take a reference and the callers get no
        // null carts in the list.
        if (cart && test(*cart)) matching.push_back(cart.Get());
    }
    return matching;
}

}  // namespace

void CartTrainHandler::Describe(Fields<CartTrainHandler>& fields) {
    fields.Inherit<PassengerStopHandler>();
    fields.Optional("inPassengersCount", &CartTrainHandler::inPassengersCount);
    fields.Optional("outPassengersCount", &CartTrainHandler::outPassengersCount);
}

void CartTrainHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    PassengerStopHandler::Initialize(currentVehicle);
    // Cleared before any early return, so a repeated Initialize neither lists a cart twice nor
    // keeps the carts of an earlier train.
    _passengersContainers.clear();
    if (!currentVehicle) return;
    CartTrainController* mode = RequireController<CartTrainController>(*currentVehicle, "CartTrainController");
    _cartTrainController = mode;
    // With no mode the cart list stays empty, which is what makes TransferPassengers move nobody.
    if (!mode) return;
    for (const Ref<PassengersContainer>& cart : mode->PassengersContainers()) {
        if (!cart) continue;
        if (!cart->HasDoors()) {
            Log::Error("{} has no doors: nobody boards or leaves it", cart->Host().Path());
            continue;
        }
        _passengersContainers.push_back(cart);
    }
}

void CartTrainHandler::StartHandler() {
    // The mode gets an empty callback, so the base step starts right after this call instead of
    // waiting for the mode to report back. FinishHandler does the same.
    if (CartTrainController* mode = _cartTrainController.Get()) mode->Started({});
    PassengerStopHandler::StartHandler();
}

void CartTrainHandler::FinishHandler(bool success, Callback callback) {
    if (CartTrainController* mode = _cartTrainController.Get()) mode->Finished(success, {});
    PassengerStopHandler::FinishHandler(success, std::move(callback));
}

void CartTrainHandler::TransferPassengers(bool success, Callback callback) {
    PassengersContainer* stop = passengersContainer.Get();
    // Without a station the callback runs at once and the exchange is skipped.
    if (!stop) return callback();
    // Without carts to take part, nobody is taken off the station only to find no cart.
    if (success && !_passengersContainers.empty()) {
        LetOut(*stop);
        TakeIn(*stop);
    }
    CallBackAfterExchange(std::move(callback));
}

void CartTrainHandler::LetOut(PassengersContainer& stop) {
    // Riders of one cart leave it one behind the other.
    std::map<PassengersContainer*, int> inLine;
    for (int turn = 0; turn < outPassengersCount; ++turn) {
        // The list is built anew each turn, so a cart that has lost its last rider is no longer
        // drawn. When no cart has riders, the null cart leads to a null passenger and the turn
        // passes.
        PassengersContainer* cart =
            RandomObject(CartsWhere(_passengersContainers, [](PassengersContainer& c) { return c.HasPassenger(); }));
        SceneObject* passenger = cart ? cart->GetRandomCharacter() : nullptr;
        if (!passenger) continue;
        PassengerPlace* seat = stop.GetAvailablePlace();
        if (!seat) {
            Drop(*passenger);
            continue;
        }
        // The place at the station is reserved before the rider sets off, so later turns do not
        // hand it out again.
        seat->SetCharacter(passenger);
        Ref<SceneObject> who = passenger;
        Ref<PassengerPlace> place = seat;
        Ref<PassengersContainer> from = cart;
        // The map starts each cart at 0. Riders drawn from carts A, B and A get delays of 0, 0 and
        // QueueTime: the queue is per cart, so different carts empty side by side.
        InTurn(QueueTime * inLine[cart]++, [this, who, place, from] {
            if (!who || !from) return;
            from->HidePassenger(*who, DoorTime, Bind([this, who, place, from] {
                PassengersContainer* station = passengersContainer.Get();
                if (!who || !place || !from || !station) return;
                // The exit is chosen once the rider has been hidden, by where the cart and station
                // are then. A cart that yields no exit ends the rider's way out here.
                PassengerPlace* exit = from->GetNearestExit(station->Host().Position());
                if (!exit) return;
                Alight(*who, *exit, *place);
            }));
        });
    }
}

void CartTrainHandler::TakeIn(PassengersContainer& stop) {
    // People bound for one door set off one behind the other.
    std::map<PassengerPlace*, int> inLine;
    for (int turn = 0; turn < inPassengersCount; ++turn) {
        SceneObject* passenger = stop.GetRandomCharacter();
        if (!passenger) continue;
        // Filtered again each turn, because a seat given out in the last turn may have filled its
        // cart.
        PassengersContainer* cart = RandomObject(
            CartsWhere(_passengersContainers, [](PassengersContainer& c) { return c.AvailablePlaceCount() > 0; }));
        if (!cart) {
            Log::Error("AVAILABLE PASSENGER CONTAINER IS NOT FOUND");
            // Ends the whole loop rather than this turn: LetOut has already run and this loop only
            // fills seats, so no later turn would find a free one.
            return;
        }
        // Measured from where the person stands now, before the walk and any wait in line.
        PassengerPlace* door = cart->GetNearestEntrance(passenger->Position());
        PassengerPlace* seat = cart->GetAvailablePlace();
        if (!seat || !door) {
            Drop(*passenger);
            continue;
        }
        // The seat is recorded before the walk begins. With one free seat and two people, the
        // second must not be sent to the same seat while the first is still on the way.
        seat->SetCharacter(passenger);
        // Three people bound for doors D, D and E set off after 0, QueueTime and 0 s.
        BoardCart(*passenger, *cart, *door, *seat, QueueTime * inLine[door]++);
    }
}

void CartTrainHandler::BoardCart(SceneObject& passenger, PassengersContainer& cart, PassengerPlace& door,
                                 PassengerPlace& seat, float delay) {
    // The callbacks below outlive this call, so they capture Refs, which can be tested, instead of
    // the references passed in.
    Ref<PassengersContainer> stop = passengersContainer, inside = &cart;
    Ref<SceneObject> who = &passenger;
    Ref<PassengerPlace> place = &seat, entrance = &door;
    InTurn(delay, [stop, inside, who, place, entrance] {
        // stop is tested here because the next line ties the walk's callback to it, and that
        // callback then uses stop without another test.
        if (!who || !entrance || !stop) return;
        WalkTo(*who, entrance->Host(), Callback(stop.Get(), [stop, inside, who, place] {
            if (!who || !inside) return;
            stop->HidePassenger(*who, DoorTime, Callback(inside.Get(), [inside, who, place] {
                if (!who) return;
                // The person is added to the cart before being shown, so that it reappears in its
                // seat and not at the door.
                inside->AddCharacter(place.Get(), who.Get(), true);
                inside->ShowPassenger(*who, DoorTime, {});
            }));
        }));
    });
}

}  // namespace Game::Scenario
