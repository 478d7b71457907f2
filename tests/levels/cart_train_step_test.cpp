// The cart-train step: riders leave first, by the exit of their cart nearest the station, and boarders climb into
// carts with room by the door nearest them; when no cart has room boarding ends; what the step bears. The drive into
// the bay is the parking step's, tested on its own; here the test declares it done.
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "levels/steps/cart_train_handler.h"
#include "levels/steps/parking_handler.h"
#include "scenario_fixture.h"
#include "support/log_recorder.h"
#include "support/passenger_crowd.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/passengers/cart_train_controller.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passengers_container.h"

namespace {

using CharacterSystem::PassengerPlace;
using CharacterSystem::PassengersContainer;
using Game::Scenario::CartTrainHandler;
using Game::Scenario::ScenarioHandlerState;
using Game::Vehicle::VehicleInfo;

/// What a cart holds: its seats, how many of them are taken, and whether it has its two doors.
struct Cart {
    // Braces fill these in order: {2, 1, false} is two seats with one taken and no doors, and {2,
    // 2} is a full cart that keeps its doors.
    int seats = 2;
    int riders = 0;
    bool doors = true;
};

// Train and station are built by the same Seats helper, and Prepare then names the people and
// makes the step. Play stands in for the scenario: it starts the step, sets the parking to
// finished and calls the finish. Results are read from the seats, from the walks recorded by
// `crowd` and from people's names, which tell where they sat when Prepare last ran.
class CartTrainStep : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // Comes before any container is built, because containers fill their seats with people
        // from this crowd.
        crowd.Provide();
        BuildGround(GetWorld());
    }

    /// Seats in a row along z at `at`, with a door on each side when asked; `riders` seats taken.
    PassengersContainer& Seats(SceneObject& parent, const std::string& name, Vec3 at, const Cart& cart) {
        SceneObject& root = GetWorld().CreateObject(name, &parent);
        // Kept inactive until seats, doors and the rider count are in place, because turning it
        // active is what lets the container start with them.
        root.SetActive(false);
        root.SetLocalPosition(at);
        auto* container = root.Add<PassengersContainer>();
        for (int i = 0; i < cart.seats; ++i) {
            // Three seats stand at z = 0, 0.6 and 1.2 from the container.
            container->AddPassengerPlace().Host().SetLocalPosition({0, 0.5f, float(i) * 0.6f});
        }
        for (float side : {-1.0f, 1.0f}) {
            if (!cart.doors) break;
            SceneObject& door = GetWorld().CreateObject(name + (side < 0 ? "Left" : "Right"), &root);
            door.SetLocalPosition({side, 0, 0});
            // One place serves as both entrance and exit, so a walk to "Cart1Left" may belong to a
            // boarder or a leaver. Without doors both lists stay empty.
            auto* place = door.Add<PassengerPlace>();
            container->entrancePlaces.emplace_back(place);
            container->exitPlaces.emplace_back(place);
        }
        container->startSpawnCount = cart.riders;
        root.SetActive(true);
        return *container;
    }
    /// Names the people on the container's seats after it: "Cart1Rider0", "StationRider1".
    static void NameRiders(PassengersContainer& container) {
        // Counts people, not seats, so an empty seat leaves no gap in the numbers.
        int i = 0;
        for (const Ref<PassengerPlace>& seat : container.passengerPlaces) {
            if (SceneObject* rider = seat->CurrentCharacter()) {
                rider->SetName(fmt::format("{}Rider{}", container.Host().Name(), i++));
            }
        }
    }

    /// A train along z with its carts 3 m apart behind its front, and a cart-train mode unless `mode` is false.
    VehicleInfo& Train(const std::vector<Cart>& carts, bool mode = true) {
        return ScenarioTest::Vehicle("Train", Vec3(0, 0.05f, 0), nullptr, [&](Rig& rig, auto& skin) {
            auto* parking = rig.object->Add<Game::Vehicle::ParkingVehicleController>();
            auto* bounds = rig.object->Add<Game::Vehicle::ParkingBounds>();
            bounds->size = Vec2(CarTuning.hull.x, CarTuning.hull.z);
            parking->parkingBounds = bounds;
            skin.controllers.push_back(parking);
            // Leaves the train with its parking mode alone, for the step that finds no cart-train
            // mode.
            if (!mode) return;
            auto* train = rig.object->Add<Game::Vehicle::CartTrainController>();
            for (size_t i = 0; i < carts.size(); ++i) {
                const std::string name = fmt::format("Cart{}", i + 1);
                // Carts stand at z = 0, -3 and -6 under the vehicle's own object.
                train->passengersContainers.emplace_back(&Seats(*rig.object, name, {0, 0, -3.0f * float(i)}, carts[i]));
            }
            skin.controllers.push_back(train);
        });
    }

    /// The station, 5 m to the train's left beside its middle cart, with `waiting` people on `seats` seats.
    PassengersContainer& Station(int seats, int waiting) {
        SceneObject& place = GetWorld().CreateObject("StationPlace");
        // Level with the second cart at z = -3. From x = -5 that cart's left door at x = -1 is 4 m
        // away and its right door at x = 1 is 6 m away, so the left one is nearest. The station
        // has no doors of its own.
        return Seats(place, "Station", {-5, 0, -3}, {seats, waiting, false});
    }

    // `in` is how many turns people get to board from the station, `out` how many to leave the
    // train; either may be more than there are people. The station may be null, and the train may
    // lack the cart-train mode.
    CartTrainHandler& Prepare(VehicleInfo& train, PassengersContainer* station, int in, int out) {
        if (station) NameRiders(*station);
        if (auto* mode = train.Host().FindInChildren<Game::Vehicle::CartTrainController>(true)) {
            for (const Ref<PassengersContainer>& cart : mode->passengersContainers) NameRiders(*cart);
        }
        SceneObject& object = GetWorld().CreateObject("CartTrainStep");
        // The step's fields are filled while its object is inactive, and Initialize comes after it
        // is turned on.
        object.SetActive(false);
        auto* step = object.Add<CartTrainHandler>();
        step->parkingHandlerTemplate = GetWorld().Assets().Load<Template>("levels/passenger_stop_bay");
        step->passengersContainer = station;
        step->inPassengersCount = in;
        step->outPassengersCount = out;
        object.SetActive(true);
        step->Initialize(&train);
        return *step;
    }

    /// Plays the step to its finish as the scenario would, then lets everyone walk; the seconds from the finish to
    /// its callback, or -1 when it never came.
    double Play(CartTrainHandler& step, bool success = true) {
        step.StartHandler();
        Step(2);
        // Stands in for the drive into the bay. The parking step has to exist by now, which is why
        // the start and two frames come first.
        step.Parking()->State().Set(ScenarioHandlerState::Finished);
        Step(1);
        EXPECT_TRUE(step.IsFinished()) << "within a frame of the drive";
        return Finish(step, success);
    }
    double Finish(CartTrainHandler& step, bool success) {
        const double start = GetWorld().Time().time;
        double calledAt = -1;
        int calls = 0;
        // Notes the world's time at the callback, so the result is how long the step made its
        // caller wait, not how long people walked.
        step.FinishHandler(success, Callback(&step, [&] { calledAt = GetWorld().Time().time, ++calls; }));
        // Runs the full six seconds even after the callback, so that walks end before seats are
        // read and a second callback would be counted.
        StepSeconds(6);
        EXPECT_LE(calls, 1);
        return calledAt < 0 ? -1 : calledAt - start;
    }

    // Sorted, so the checks do not depend on who took which seat.
    static std::vector<std::string> Riders(const PassengersContainer& container) {
        std::vector<std::string> names;
        for (const Ref<PassengerPlace>& seat : container.passengerPlaces) {
            if (SceneObject* rider = seat->CurrentCharacter()) names.push_back(rider->Name());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Kept in the order the walks began, unlike Riders, since some checks are about who sets off
    // first.
    std::vector<std::string> WalkedTo() const {
        std::vector<std::string> names;
        for (const auto& walk : crowd.walks) names.push_back(walk.destination->Name());
        return names;
    }
    static PassengersContainer& CartOf(VehicleInfo& train, size_t i) {
        return *train.Host().FindInChildren<Game::Vehicle::CartTrainController>(true)->passengersContainers[i];
    }

    PassengerCrowd crowd;
};

TEST_F(CartTrainStep, BoardersFillTheOnlyCartWithRoomByItsNearestDoorUntilNoCartHasRoom) {
    // Two free seats in the middle cart for three boarders: the third turn must find no room.
    VehicleInfo& train = Train({{2, 2}, {2, 0}, {2, 2}});
    PassengersContainer& station = Station(3, 3);
    auto& step = Prepare(train, &station, 3, 0);
    EXPECT_EQ(step.Type(), Game::Scenario::HandlerType::CartTrain);
    LogRecorder log;
    Play(step);
    EXPECT_THAT(WalkedTo(), testing::ElementsAre("Cart2Left", "Cart2Left"))
        << "both to the middle cart's door on the station's side";
    // Which two of the three get on is left open, so just the start of the name is checked.
    EXPECT_THAT(Riders(CartOf(train, 1)),
                testing::ElementsAre(testing::StartsWith("Station"), testing::StartsWith("Station")));
    for (const Ref<PassengerPlace>& seat : CartOf(train, 1).passengerPlaces) {
        SceneObject* rider = seat->CurrentCharacter();
        EXPECT_EQ(rider->Parent(), &seat->Host());
        EXPECT_EQ(rider->LocalScale(), Vec3(1)) << "riders ride in sight";
        EXPECT_TRUE(rider->IsActive());
    }
    EXPECT_TRUE(log.Has(Log::Level::Error, "AVAILABLE PASSENGER CONTAINER IS NOT FOUND"));
    EXPECT_TRUE(Riders(station).empty());
    // The third person no longer holds a station seat, as the empty list above shows, but is still
    // somewhere under the station. People who have since been destroyed are passed over.
    int standing = 0;
    for (const Ref<SceneObject>& person : crowd.spawned) {
        standing += person && person->Name().starts_with("Station") && person->Parent()->IsChildOf(station.Host());
    }
    EXPECT_EQ(standing, 1) << "the third one, taken when the carts were full, stays where it stands";
}

TEST_F(CartTrainStep, RidersLeaveFirstByTheExitNearestTheStationSoTheirSeatsTakeBoarders) {
    LogRecorder log;
    // The second cart has a free seat but no doors, so the boarder can get on only if the first
    // cart's one rider leaves first.
    VehicleInfo& train = Train({{1, 1}, {1, 0, false}});
    PassengersContainer& station = Station(2, 1);
    // A play in which nobody moves gives the plain waiting time that the real exchange is measured
    // against.
    const double nobodyMoves = Play(Prepare(train, &station, 0, 0));
    // Three turns to leave for a single rider: the first is used and the other two find nobody.
    auto& step = Prepare(train, &station, 1, 3);
    EXPECT_EQ(step.Carts().size(), 1u) << "the doorless cart is left out";
    EXPECT_NEAR(Play(step), nobodyMoves, 0.02) << "0.5 s after the exchange starts, however long people walk";
    // Seats are not given names here, so "PassengerPlace" is a seat, and the second walk is the
    // leaver's way to the station. ElementsAre also checks the order.
    EXPECT_THAT(WalkedTo(), testing::ElementsAre("Cart1Left", "PassengerPlace"))
        << "the boarder walks at once; the leaver first vanishes and appears at the door on the station's side";
    EXPECT_THAT(Riders(CartOf(train, 0)), testing::ElementsAre(testing::StartsWith("Station")));
    EXPECT_THAT(Riders(station), testing::ElementsAre("Cart1Rider0")) << "one rider, and two turns skipped";
    EXPECT_TRUE(Riders(CartOf(train, 1)).empty());
}

TEST_F(CartTrainStep, WhatTheStepBearsNoModeDoorlessCartsAFailedLevelNoStationAndFinishesTwiceOrEarly) {
    LogRecorder log;
    PassengersContainer& station = Station(2, 2);
    VehicleInfo& plain = Train({}, false);
    auto& noMode = Prepare(plain, &station, 2, 0);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Train does not contain CartTrainController"));
    // Play gives -1 when the callback does not come, so zero or more means that it did.
    EXPECT_GE(Play(noMode), 0) << "the drive still finishes the step";
    EXPECT_EQ(Riders(station).size(), 2u);

    VehicleInfo& doorless = Train({{2, 1, false}});
    auto& noDoors = Prepare(doorless, &station, 2, 1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "has no doors"));
    EXPECT_GE(Play(noDoors), 0);
    VehicleInfo& train = Train({{2, 1}});
    auto& failed = Prepare(train, &station, 2, 1);
    // C++ does not fix which of the two plays runs first. It makes no difference, as neither moves
    // anybody.
    EXPECT_NEAR(Play(failed, false), Play(Prepare(train, &station, 0, 0)), 0.02)
        << "a failed level waits as long and moves nobody";
    // The crowd is shared by the whole test, so this covers the plays without the mode and without
    // doors as well.
    EXPECT_TRUE(crowd.walks.empty());
    EXPECT_EQ(Riders(station).size(), 2u);

    // With no station there is nowhere to go, so the one rider must still be in the cart after
    // both finishes.
    auto& noStation = Prepare(train, nullptr, 2, 1);
    EXPECT_GE(Play(noStation), 0);
    EXPECT_GE(Finish(noStation, true), 0) << "a second finish passes its callback on";
    EXPECT_EQ(Riders(CartOf(train, 0)).size(), 1u);

    // Not started, so there is no parking result to go by; both finishes must still call back.
    auto& early = Prepare(train, &station, 2, 1);
    EXPECT_GE(Finish(early, false), 0) << "a finish before the start";
    EXPECT_GE(Finish(early, false), 0);
}

}  // namespace
