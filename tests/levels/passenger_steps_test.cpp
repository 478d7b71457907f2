// The taxi and bus steps: who boards and who leaves through which door, where a seat is missing, when the finish
// callback comes, and the designer data and calls that the steps must bear. The drive into the bay is the parking
// step's, tested on its own; here the test declares it done.
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "levels/steps/bus_handler.h"
#include "levels/steps/parking_handler.h"
#include "levels/steps/taxi_handler.h"
#include "scenario_fixture.h"
#include "support/log_recorder.h"
#include "support/passenger_crowd.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passenger_vehicle_controllers.h"
#include "vehicles/passengers/passengers_container.h"

namespace {

using CharacterSystem::PassengerPlace;
using CharacterSystem::PassengersContainer;
using Game::Scenario::BusHandler;
using Game::Scenario::PassengerStopHandler;
using Game::Scenario::ScenarioHandlerState;
using Game::Scenario::TaxiHandler;
using Game::Vehicle::VehicleInfo;

// Plays taxi and bus steps with a vehicle, a stop and a crowd that records its walks, and checks
// who ends up in which seat, by which door and after what time. Vehicle and Stop build their seats
// through Seats, Prepare makes and initializes a step, and Play starts it, marks its inner parking
// step finished by hand and passes on to Finish, which times the callback. ParkingFinish measures
// the parking step's own share, which the tests subtract so that the passenger step's wait
// remains.
enum class Mode { Taxi, Bus, None };

// The tests lean on object names: a walk's destination tells a door, such as "InsideDoor0", from a
// seat, "PassengerPlace", and Name marks people by where they started.
class PassengerSteps : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // Comes before any container is built, since a container with a start count gets its
        // people when it is activated.
        crowd.Provide();
        BuildGround(GetWorld());
    }

    /// `seats` seats in a row and `doors` doors along the left side, under `parent`; `riders` of them taken.
    PassengersContainer& Seats(SceneObject& parent, const char* name, int seats, int doors, int riders) {
        SceneObject& root = GetWorld().CreateObject(name, &parent);
        // Inactive until the seats, the doors and the start count are in place, because activation
        // is what fills the seats. The tests name the people right after this returns.
        root.SetActive(false);
        auto* container = root.Add<PassengersContainer>();
        for (int i = 0; i < seats; ++i) {
            container->AddPassengerPlace().Host().SetLocalPosition({0.4f, 0.5f, float(i) * 0.8f});
        }
        for (int i = 0; i < doors; ++i) {
            SceneObject& door = GetWorld().CreateObject(fmt::format("{}Door{}", name, i), &root);
            // Doors stand 2 m apart, door 0 at z 0 and door 1 at z 2, so a walk's starting point
            // within 0.01 m of a door identifies it.
            door.SetLocalPosition({-1.2f, 0, float(i) * 2});
            container->entrancePlaces.emplace_back(door.Add<PassengerPlace>());
        }
        container->startSpawnCount = riders;
        root.SetActive(true);
        return *container;
    }

    /// A car with a parking mode and, unless `mode` is None, a passenger mode over an inside of its own.
    VehicleInfo& Vehicle(Mode mode, int seats, int doors, int riders) {
        // The parts are added in a callback run by the base fixture's Vehicle, which hands over
        // the rig and the variant whose controllers they join. The parking mode goes in for each
        // kind, since a passenger step drives into its bay first.
        return ScenarioTest::Vehicle("Cab", Vec3(0, 0.05f, 0), nullptr, [&](Rig& rig, auto& skin) {
            auto* parking = rig.object->Add<Game::Vehicle::ParkingVehicleController>();
            auto* bounds = rig.object->Add<Game::Vehicle::ParkingBounds>();
            bounds->size = Vec2(CarTuning.hull.x, CarTuning.hull.z);
            parking->parkingBounds = bounds;
            skin.controllers.push_back(parking);
            if (mode == Mode::None) return;
            // The container hangs below the vehicle's object, where the tests look it up with
            // FindInChildren.
            PassengersContainer& inside = Seats(*rig.object, "Inside", seats, doors, riders);
            Game::Vehicle::PassengerVehicleController* passengers = nullptr;
            if (mode == Mode::Taxi) {
                passengers = rig.object->Add<Game::Vehicle::TaxiVehicleController>();
            } else {
                passengers = rig.object->Add<Game::Vehicle::BusController>();
            }
            passengers->passengersContainer = &inside;
            skin.controllers.push_back(passengers);
        });
    }

    /// The stop, 4 m to the vehicle's left, with `waiting` people on `seats` seats.
    PassengersContainer& Stop(int seats, int waiting) {
        SceneObject& place = GetWorld().CreateObject("StopPlace");
        place.SetPosition({-4, 0, 0});
        // A stop has no doors: people walk between its seats and the vehicle's doors.
        return Seats(place, "Stop", seats, 0, waiting);
    }

    template <class Step>
    Step& Prepare(VehicleInfo& vehicle, PassengersContainer* stop) {
        SceneObject& object = GetWorld().CreateObject("PassengerStep");
        // The bay template and the stop must be set before activation and Initialize. The
        // passenger counts are not: the tests set them on the returned step, before Play. `stop`
        // may be null.
        object.SetActive(false);
        auto* step = object.Add<Step>();
        step->parkingHandlerTemplate = GetWorld().Assets().Load<Template>("levels/passenger_stop_bay");
        step->passengersContainer = stop;
        object.SetActive(true);
        step->Initialize(&vehicle);
        return *step;
    }

    /// Starts the step, lets the test declare the drive done and finishes the step as the scenario would; the
    /// seconds from the finish to its callback, or -1 when it never comes.
    double Play(PassengerStopHandler& step, bool success = true) {
        // Two frames pass between the start and the declared end of the drive, and one more lets
        // the passenger step notice it. IsFinished is therefore checked before the finish is asked
        // for.
        step.StartHandler();
        Step(2);
        step.Parking()->State().Set(ScenarioHandlerState::Finished);
        Step(1);
        EXPECT_TRUE(step.IsFinished()) << "within a frame of the drive";
        return Finish(step, success);
    }
    // Can also be called without Play, to finish a step a second time or before its start. It runs
    // the world for a fixed 2 s, so a callback later than that counts as one that did not come.
    double Finish(PassengerStopHandler& step, bool success) {
        const double start = GetWorld().Time().time;
        // -1 means not called yet. World time does not fall below zero here, so the sign alone
        // tells the two cases apart.
        double calledAt = -1;
        int calls = 0;
        // The comma makes one statement of both: each call stores its time and is counted, and a
        // second call fails the check below.
        step.FinishHandler(success, Callback(&step, [&] { calledAt = GetWorld().Time().time, ++calls; }));
        StepSeconds(2);
        EXPECT_LE(calls, 1);
        return calledAt < 0 ? -1 : calledAt - start;
    }

    /// Seconds from a bare parking step's finish to its callback: what the passenger steps wait for first.
    double ParkingFinish() {
        LogRecorder quiet;
        // Each call builds another car and another bay in the same world and runs it for a little
        // over 2 s, so people still walking for a step under test move on meanwhile.
        VehicleInfo& car = Vehicle(Mode::None, 0, 0, 0);
        SceneObject& bay = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("levels/passenger_stop_bay"));
        auto* parking = bay.Find<Game::Scenario::ParkingHandler>();
        parking->Initialize(&car);
        parking->StartHandler();
        Step(2);
        const double start = GetWorld().Time().time;
        double calledAt = -1;
        parking->FinishHandler(true, Callback(parking, [&] { calledAt = GetWorld().Time().time; }));
        StepSeconds(2);
        // Without this check a callback that did not come would give a negative baseline and spoil
        // the caller's sums.
        EXPECT_GT(calledAt, start);
        return calledAt - start;
    }

    static std::vector<std::string> Riders(const PassengersContainer& container) {
        std::vector<std::string> names;
        for (const Ref<PassengerPlace>& seat : container.passengerPlaces) {
            if (SceneObject* rider = seat->CurrentCharacter()) names.push_back(rider->Name());
        }
        // Sorted so that the tests can compare names without knowing who took which seat.
        std::sort(names.begin(), names.end());
        return names;
    }
    /// Where each walk went, in the order the walks began.
    std::vector<std::string> WalkedTo() const {
        std::vector<std::string> names;
        for (const auto& walk : crowd.walks) names.push_back(walk.destination->Name());
        return names;
    }
    static void Name(PassengersContainer& container, const char* prefix) {
        // Counts the people, not the seats: with seats taken, empty, taken the names end in 0 and
        // 1.
        int i = 0;
        for (const Ref<PassengerPlace>& seat : container.passengerPlaces) {
            if (SceneObject* rider = seat->CurrentCharacter()) rider->SetName(fmt::format("{}{}", prefix, i++));
        }
    }

    // GoogleTest makes a new fixture for each test, so the record of walks and spawned people
    // starts afresh each time.
    PassengerCrowd crowd;
};

TEST_F(PassengerSteps, TaxiBoardersUseTheDoorsInTurnRideUnseenAndTheLeaverTakesTheNextDoor) {
    VehicleInfo& taxi = Vehicle(Mode::Taxi, 4, 2, 1);
    PassengersContainer& stop = Stop(3, 3);
    PassengersContainer& inside = *taxi.Host().FindInChildren<PassengersContainer>(true);
    Name(stop, "waiting");
    Name(inside, "rider");
    auto& step = Prepare<TaxiHandler>(taxi, &stop);
    // Five are wanted but three wait, so three board. With one leaver that makes four walks.
    step.inVehiclePassengersCount = 5;
    step.outVehiclePassengersCount = 1;
    EXPECT_EQ(step.Type(), Game::Scenario::HandlerType::Taxi);

    const double took = Play(step);
    // What remains after the parking share is 0.5 + 0.0167 s. The tolerance of 0.01 is less than a
    // frame, so a callback one frame off fails.
    EXPECT_NEAR(took - ParkingFinish(), 0.5 + 1.0 / 60, 0.01) << "0.5 s and a frame after the drive's finish";
    StepSeconds(5);
    EXPECT_THAT(WalkedTo(),
                testing::UnorderedElementsAre("InsideDoor0", "InsideDoor1", "InsideDoor0", "PassengerPlace"))
        << "three boarders at doors 1, 2, 1, and the leaver to a seat at the stop";
    std::vector<double> boarded;
    // Splits the walks by destination: one that ends at a seat is the leaver's, the others are
    // boarders'.
    for (const auto& walk : crowd.walks) {
        if (walk.destination->Name() != "PassengerPlace") {
            boarded.push_back(walk.at);
            continue;
        }
        // Boarders took doors 0, 1 and 0, so the next in turn is door 1.
        EXPECT_LT(glm::distance(walk.from, inside.entrancePlaces[1]->Host().Position()), 0.01f)
            << "the leaver steps out at door 2";
    }
    ASSERT_EQ(boarded.size(), 3u);
    // Walks are recorded as they begin, so neighbours in the list are neighbours in the queue. The
    // tolerance is a little over one frame.
    EXPECT_NEAR(boarded[1] - boarded[0], PassengerStopHandler::QueueTime, 0.02) << "one behind the other";
    EXPECT_NEAR(boarded[2] - boarded[1], PassengerStopHandler::QueueTime, 0.02);
    EXPECT_THAT(Riders(inside), testing::ElementsAre("waiting0", "waiting1", "waiting2"));
    EXPECT_THAT(Riders(stop), testing::ElementsAre("rider0"));
    for (const Ref<PassengerPlace>& seat : inside.passengerPlaces) {
        if (SceneObject* rider = seat->CurrentCharacter()) {
            EXPECT_EQ(rider->Parent(), &seat->Host());
            EXPECT_EQ(rider->LocalScale(), Vec3(0)) << "a taxi's riders ride unseen";
        }
    }
    SceneObject* leaver = nullptr;
    // Keeps the first person found. The three who waited have gone, so it can only be the former
    // rider.
    for (const Ref<PassengerPlace>& seat : stop.passengerPlaces) leaver = leaver ? leaver : seat->CurrentCharacter();
    ASSERT_NE(leaver, nullptr);
    EXPECT_EQ(leaver->LocalScale(), Vec3(1));
    EXPECT_TRUE(leaver->IsActive());
    EXPECT_TRUE(leaver->IsChildOf(stop.Host())) << "it stays at the stop when the taxi drives on";
}

TEST_F(PassengerSteps, ABoarderWithoutAFreeSeatIsDestroyedAndTheRestGoOn) {
    // Both seats are taken. One rider leaves and two people want in, so one seat is free for two
    // boarders.
    VehicleInfo& taxi = Vehicle(Mode::Taxi, 2, 1, 2);
    PassengersContainer& stop = Stop(2, 2);
    PassengersContainer& inside = *taxi.Host().FindInChildren<PassengersContainer>(true);
    Name(stop, "waiting");
    Name(inside, "rider");
    auto& step = Prepare<TaxiHandler>(taxi, &stop);
    step.inVehiclePassengersCount = 2;
    step.outVehiclePassengersCount = 1;
    LogRecorder log;
    Play(step);
    StepSeconds(5);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Not found available place on Inside"));
    EXPECT_EQ(Riders(inside).size(), 2u) << "the freed seat took the first boarder";
    EXPECT_EQ(Riders(stop).size(), 1u);
    int waitingLeft = 0;
    // A destroyed person's reference tests false and is skipped; of the two who waited, just the
    // one who found a seat still counts.
    for (const Ref<SceneObject>& person : crowd.spawned) waitingLeft += person && person->Name().starts_with("waiting");
    EXPECT_EQ(waitingLeft, 1) << "the second boarder is gone";
}

TEST_F(PassengerSteps, TheBusBoardsThroughTheFirstDoorLetsOutAtTheLastAndShowsItsRiders) {
    VehicleInfo& bus = Vehicle(Mode::Bus, 6, 2, 2);
    PassengersContainer& stop = Stop(4, 2);
    PassengersContainer& inside = *bus.Host().FindInChildren<PassengersContainer>(true);
    Name(stop, "waiting");
    Name(inside, "rider");
    auto& step = Prepare<BusHandler>(bus, &stop);
    step.inTrolleybusPassengersCount = 2;
    step.outTrolleybusPassengersCount = 2;
    EXPECT_EQ(step.Type(), Game::Scenario::HandlerType::Bus);
    auto* mode = bus.Host().FindInChildren<Game::Vehicle::BusController>(true);
    const double took = Play(step);
    // Play has already run 2 s past the finish and the callback has come, so the callback does not
    // wait for the last walk. The doors do, and they close within the next 5 s.
    EXPECT_TRUE(mode->AreDoorsOpen()) << "people are still on their way";
    EXPECT_NEAR(took - ParkingFinish(), 0.5 + 1.0 / 60, 0.01);
    StepSeconds(5);
    EXPECT_FALSE(mode->AreDoorsOpen()) << "closed after the last one through";
    EXPECT_THAT(WalkedTo(),
                testing::UnorderedElementsAre("InsideDoor0", "InsideDoor0", "PassengerPlace", "PassengerPlace"))
        << "both board by the first door";
    // With two doors the exit is the second one, which leaves the first to the boarders.
    const Vec3 exit = inside.GetExit()->Host().Position();
    for (const auto& walk : crowd.walks) {
        if (walk.destination->Name() == "PassengerPlace") {
            EXPECT_LT(glm::distance(walk.from, exit), 0.01f) << "riders leave by the last door";
        }
    }
    EXPECT_THAT(Riders(inside), testing::ElementsAre("waiting0", "waiting1"));
    EXPECT_THAT(Riders(stop), testing::ElementsAre("rider0", "rider1"));
    for (const Ref<PassengerPlace>& seat : inside.passengerPlaces) {
        if (SceneObject* rider = seat->CurrentCharacter()) {
            EXPECT_EQ(rider->LocalScale(), Vec3(1));
        }
    }
}

TEST_F(PassengerSteps, AFailedLevelMovesNobodyTheTaxiCallsBackAtOnceAndTheBusAfterTheUsualWait) {
    VehicleInfo& taxi = Vehicle(Mode::Taxi, 2, 1, 1);
    PassengersContainer& stop = Stop(2, 2);
    auto& taxiStep = Prepare<TaxiHandler>(taxi, &stop);
    // One person is asked for on purpose: on a failed level the request must be ignored. The bus
    // step below uses the same stop, which must still hold both people at the end.
    taxiStep.inVehiclePassengersCount = 1;
    const double taxiTook = Play(taxiStep, false);
    VehicleInfo& bus = Vehicle(Mode::Bus, 2, 1, 1);
    auto& busStep = Prepare<BusHandler>(bus, &stop);
    busStep.inTrolleybusPassengersCount = 1;
    const double busTook = Play(busStep, false);
    const double parking = ParkingFinish();
    // The two differ only in the half second: about 0.017 s for the taxi and 0.517 s for the bus,
    // each on top of the parking share.
    EXPECT_NEAR(taxiTook - parking, 1.0 / 60, 0.01);
    EXPECT_NEAR(busTook - parking, 0.5 + 1.0 / 60, 0.01);
    EXPECT_TRUE(crowd.walks.empty());
    EXPECT_EQ(Riders(stop).size(), 2u);
}

TEST_F(PassengerSteps, WhatTheStepsBearMissingModesDoorlessInsidesNoStopAndFinishesTwiceOrEarly) {
    LogRecorder log;
    VehicleInfo& plain = Vehicle(Mode::None, 0, 0, 0);
    PassengersContainer& stop = Stop(2, 2);
    // The missing mode is reported by Prepare already, as the step is set up, and the step can
    // still be played.
    auto& noMode = Prepare<TaxiHandler>(plain, &stop);
    noMode.inVehiclePassengersCount = 2;
    EXPECT_TRUE(log.Has(Log::Level::Error, "Cab does not contain TaxiController"));
    // Measured once and used for the three cases that follow.
    const double parking = ParkingFinish();
    EXPECT_NEAR(Play(noMode) - parking, 0.5 + 1.0 / 60, 0.01)
        << "the drive still finishes the step, and the exchange is skipped";

    VehicleInfo& doorless = Vehicle(Mode::Bus, 2, 0, 0);
    auto& noDoors = Prepare<BusHandler>(doorless, &stop);
    noDoors.inTrolleybusPassengersCount = 2;
    EXPECT_TRUE(log.Has(Log::Level::Error, "has no doors"));
    // An inside without doors is treated as none at all, so nobody walks although two are asked
    // for and two are waiting.
    EXPECT_EQ(noDoors.VehiclePassengers(), nullptr);
    EXPECT_NEAR(Play(noDoors) - parking, 0.5 + 1.0 / 60, 0.01);
    EXPECT_TRUE(crowd.walks.empty());
    EXPECT_EQ(Riders(stop).size(), 2u);

    VehicleInfo& taxi = Vehicle(Mode::Taxi, 2, 1, 1);
    // Here the vehicle is complete and the stop is null. The callback then skips the half second
    // that the two cases above still wait.
    auto& noStop = Prepare<TaxiHandler>(taxi, nullptr);
    noStop.outVehiclePassengersCount = 1;
    EXPECT_NEAR(Play(noStop) - parking, 1.0 / 60, 0.01) << "without a stop the exchange calls back at once";
    EXPECT_LT(Finish(noStop, true), 0.2) << "a second finish passes its callback on";

    auto& early = Prepare<TaxiHandler>(taxi, &stop);
    // A result of zero or more proves that the callback came, as Finish gives -1 otherwise. The
    // second call asks the same of a step already told to finish.
    EXPECT_GE(Finish(early, false), 0) << "a finish before the start";
    EXPECT_GE(Finish(early, false), 0);
}

}  // namespace
