// Passenger seats and containers: filling the seats at the start, the door cursor and nearest doors, taking people
// off, seating into a taken seat, and vanishing and appearing with their delays.
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/log_recorder.h"
#include "support/passenger_crowd.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passengers_container.h"

namespace {

using namespace CharacterSystem;

// Checks passenger containers by building small stops and vehicles in a bare world and reading
// back their seats, doors and people. A shared builder lays out seats and doors under an inactive
// root and then activates it, and that activation fills the seats. The passengers come from a fake
// crowd, which records whom it spawned and who was seated, so the tests can compare the
// container's own count with the crowd's. Seats keep a record of their occupant apart from the
// object hierarchy, and several tests rely on the two differing. The timed tests step the world
// through the wait and the scaling that follows it.
class Passengers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The crowd has to be provided before a container is activated, because the filling asks
        // it for people.
        crowd.Provide();
    }

    /// A container at `at` with `seats` seats in a row along x and `doors` doors 2 m behind them.
    PassengersContainer& Container(int seats, int doors, int spawn = 0, bool hide = false, Vec3 at = Vec3(0)) {
        SceneObject& root = GetWorld().CreateObject("Stop");
        // The root stays inactive until its seats, doors and spawn settings are in place.
        // Activation reads them to fill the seats, so anything set later would miss the filling.
        root.SetActive(false);
        root.SetPosition(at);
        auto* container = root.Add<PassengersContainer>();
        for (int i = 0; i < seats; ++i) {
            PassengerPlace& seat = container->AddPassengerPlace();
            seat.Host().SetLocalPosition({float(i), 0, 0});
            seat.passengerState = PassengerState::Sitting;
        }
        for (int i = 0; i < doors; ++i) {
            SceneObject& door = GetWorld().CreateObject("Door" + std::to_string(i), &root);
            // Doors stand at x = 0, 3, 6 and so on, at z = -2 from the root. The distances in the
            // nearest-door checks depend on this spacing.
            door.SetLocalPosition({float(i) * 3, 0, -2});
            container->entrancePlaces.emplace_back(door.Add<PassengerPlace>());
        }
        container->startSpawnCount = spawn;
        container->isHidePassenger = hide;
        root.SetActive(true);
        return *container;
    }
    // Counts the taken seats as all seats less the available ones, so a person who sits on a seat
    // but is no longer recorded there does not count.
    static int Seated(const PassengersContainer& container) {
        return static_cast<int>(container.passengerPlaces.size()) - container.AvailablePlaceCount();
    }

    PassengerCrowd crowd;
};

TEST_F(Passengers, FillingSpawnsAtMostOnePassengerASeatSeatedAndHiddenWhenAsked) {
    struct Case {
        int seats, spawn;
        bool hide;
        int expected;
    };
    // With 3 seats and 5 to spawn, three people appear and startSpawnCount itself is lowered to 3.
    // A count of -1 spawns nobody and stays -1, as the minimum of -1 and 2.
    for (const Case& c : {Case{3, 5, false, 3}, Case{3, 0, false, 0}, Case{4, 2, true, 2}, Case{2, -1, false, 0}}) {
        // The crowd's lists gather people from all containers, so they are emptied for each case
        // to compare sizes with this container alone.
        crowd.spawned.clear();
        crowd.sitting.clear();
        PassengersContainer& stop = Container(c.seats, 1, c.spawn, c.hide);
        EXPECT_EQ(Seated(stop), c.expected) << c.seats << " seats, " << c.spawn << " to spawn";
        EXPECT_EQ(stop.startSpawnCount, std::min(c.spawn, c.seats));
        ASSERT_EQ(static_cast<int>(crowd.spawned.size()), c.expected);
        EXPECT_EQ(crowd.sitting.size(), crowd.spawned.size()) << "every seat here is a Sitting one";
        for (const Ref<SceneObject>& person : crowd.spawned) {
            EXPECT_EQ(person->IsActiveSelf(), !c.hide);
            EXPECT_EQ(person->LocalScale(), Vec3(1));
            EXPECT_NE(person->Parent(), &stop.Host()) << "seated on a seat, under it";
        }
        EXPECT_EQ(stop.HasPassenger(), c.expected > 0);
    }
}

TEST_F(Passengers, FillingSpawnsOnlyTheKindsListedOrAnyKind) {
    SceneObject& root = GetWorld().CreateObject("Rank");
    root.SetActive(false);
    auto* stop = root.Add<PassengersContainer>();
    stop->AddPassengerPlace();
    stop->AddPassengerPlace();
    stop->availableTypes = {"Women_2"};
    stop->startSpawnCount = 2;
    root.SetActive(true);
    ASSERT_EQ(crowd.spawned.size(), 2u);
    for (const Ref<SceneObject>& person : crowd.spawned) EXPECT_EQ(person->Name(), "Women_2");
    // A direct spawn obeys the same list as the filling and needs no free seat: both seats are
    // taken by now.
    EXPECT_EQ(stop->SpawnCharacter()->Name(), "Women_2");
    stop->availableTypes.clear();
    EXPECT_EQ(stop->SpawnCharacter()->Name(), "Anyone");
}

TEST_F(Passengers, DoorsComeInTurnAndTheLastIsTheExitWithoutExits) {
    PassengersContainer& bus = Container(2, 3);
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) order.push_back(bus.GetNextEntrance()->Host().Name());
    EXPECT_THAT(order, testing::ElementsAre("Door0", "Door1", "Door2", "Door0"));
    EXPECT_EQ(bus.GetEntrance()->Host().Name(), "Door0");
    EXPECT_EQ(bus.GetExit()->Host().Name(), "Door2");
    // Without exits the position plays no part: the origin is nearest to Door0, 2 m away, yet the
    // last door is still given.
    for (const Vec3& anywhere : {Vec3(0), Vec3(-50, 0, 0), Vec3(6, 0, -2)}) {
        EXPECT_EQ(bus.GetNearestExit(anywhere)->Host().Name(), "Door2");
    }
    // Door1 at (3, 0, -2) is about 1.02 m away and Door0 about 3.35 m. The next query lies exactly
    // 1.5 m from both.
    EXPECT_EQ(bus.GetNearestEntrance({3.2f, 0, -1})->Host().Name(), "Door1");
    EXPECT_EQ(bus.GetNearestEntrance({1.5f, 0, -2})->Host().Name(), "Door0") << "a tie goes to the earlier door";

    // One real exit ends the fallback to the last door. From (0, 0, 8) the new exit is 2 m away,
    // while Door2 is about 11.7 m away.
    SceneObject& exit = GetWorld().CreateObject("Back", &bus.Host());
    exit.SetLocalPosition({0, 0, 10});
    bus.exitPlaces.emplace_back(exit.Add<PassengerPlace>());
    EXPECT_EQ(bus.GetNearestExit({0, 0, 8})->Host().Name(), "Back");

    PassengersContainer& doorless = Container(1, 0);
    EXPECT_FALSE(doorless.HasDoors());
    EXPECT_EQ(doorless.GetNextEntrance(), nullptr);
    EXPECT_EQ(doorless.GetEntrance(), nullptr);
    EXPECT_EQ(doorless.GetExit(), nullptr);
    EXPECT_EQ(doorless.GetNearestEntrance(Vec3(0)), nullptr);
    EXPECT_EQ(doorless.GetNearestExit(Vec3(0)), nullptr);
}

TEST_F(Passengers, TakingPeopleOffFreesTheirSeatsAndAFullContainerHasNoSeatToGive) {
    PassengersContainer& stop = Container(3, 1, 2);
    const std::vector<Ref<SceneObject>> taken = stop.GetCharacters(4);
    EXPECT_EQ(taken.size(), 2u) << "only those present";
    EXPECT_EQ(stop.AvailablePlaceCount(), 3);
    EXPECT_FALSE(stop.HasPassenger());
    EXPECT_EQ(stop.GetRandomCharacter(), nullptr);

    PassengersContainer& taxi = Container(1, 1, 1);
    // The rider is read from the seat first, because taking a random character clears the seat's
    // record.
    SceneObject* rider = taxi.passengerPlaces[0]->CurrentCharacter();
    EXPECT_EQ(taxi.GetRandomCharacter(), rider);
    EXPECT_TRUE(taxi.passengerPlaces[0]->Available()) << "a taken rider is no longer recorded, though it still sits";
    EXPECT_EQ(rider->Parent(), &taxi.passengerPlaces[0]->Host());

    // Recording someone makes the only seat unavailable again, which sets up both the search
    // without a result and the refused second occupant.
    taxi.passengerPlaces[0]->SetCharacter(taken[0].Get());
    LogRecorder log;
    EXPECT_EQ(taxi.GetAvailablePlace(), nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Not found available place on Stop"));
    taxi.passengerPlaces[0]->SetCharacter(taken[1].Get());
    EXPECT_TRUE(log.Has(Log::Level::Error, "PassengerPlaceis has character"));
    EXPECT_EQ(taxi.passengerPlaces[0]->CurrentCharacter(), taken[0].Get()) << "the first occupant stays";
}

TEST_F(Passengers, SeatingAnInvisiblePassengerPutsItOnTheSeatAtZeroSize) {
    PassengersContainer& stop = Container(1, 1, 1);
    // The taxi stands 10 m from the stop, so a local position of zero shows that the person was
    // really moved to the new seat.
    PassengersContainer& taxi = Container(2, 1, 0, false, {10, 0, 0});
    SceneObject* person = stop.GetRandomCharacter();
    // Starting from half size shows that an invisible seating sets the scale to zero whatever it
    // was before.
    person->SetLocalScale(Vec3(0.5f));
    PassengerPlace* seat = taxi.GetAvailablePlace();
    // Recording the occupant and placing the object are separate calls: this one takes the seat,
    // and AddCharacter then moves and scales the person.
    seat->SetCharacter(person);
    taxi.AddCharacter(seat, person, false);
    EXPECT_EQ(person->Parent(), &seat->Host());
    EXPECT_EQ(person->LocalPosition(), Vec3(0));
    EXPECT_EQ(person->LocalScale(), Vec3(0));
    taxi.AddCharacter(nullptr, person, true);
    taxi.AddCharacter(seat, nullptr, true);
    EXPECT_EQ(person->LocalScale(), Vec3(0)) << "nothing happens without a place or a character";
}

TEST_F(Passengers, VanishingShrinksToHalfAfterTheDelayAndDeactivatesOnlyInAHidingContainer) {
    for (bool hide : {false, true}) {
        PassengersContainer& stop = Container(1, 1, 1);
        // The flag is set after the container has filled its seats, so the passenger starts out
        // active in both rounds.
        stop.isHidePassenger = hide;
        SceneObject* person = stop.GetRandomCharacter();
        int calls = 0;
        stop.HidePassenger(*person, 0.2f, Callback(&stop, [&] { ++calls; }));
        // Five frames at 60 a second are about 0.083 s, still inside the 0.1 s wait.
        Step(5);
        EXPECT_EQ(person->LocalScale(), Vec3(1)) << "nothing moves during the first 0.1 s";
        // About 0.38 s have now passed in all, enough for the 0.1 s wait and the 0.2 s given to
        // the call.
        StepSeconds(0.3);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(person->LocalScale().x, 0.5f, 1e-5f);
        EXPECT_EQ(person->IsActiveSelf(), !hide);

        // Appearing starts from what vanishing left behind, half size and perhaps inactive, and
        // must end active at full size either way.
        stop.ShowPassenger(*person, 0.2f, Callback(&stop, [&] { ++calls; }));
        StepSeconds(0.4);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(person->IsActiveSelf());
        EXPECT_NEAR(person->LocalScale().x, 1, 1e-5f);
    }
}

TEST_F(Passengers, APassengerDestroyedWhileWaitingToVanishOrAppearCallsNobodyBack) {
    PassengersContainer& stop = Container(2, 1, 2);
    std::vector<Ref<SceneObject>> people = stop.GetCharacters(2);
    int calls = 0;
    stop.HidePassenger(*people[0], 0.2f, Callback(&stop, [&] { ++calls; }));
    stop.ShowPassenger(*people[1], 0.2f, Callback(&stop, [&] { ++calls; }));
    // Two frames are about 0.033 s, so both passengers are destroyed while their waits still run.
    Step(2);
    GetWorld().Destroy(people[0].Get());
    GetWorld().Destroy(people[1].Get());
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);

    PassengersContainer& other = Container(1, 1, 1);
    SceneObject* person = other.GetRandomCharacter();
    // The person is taken out from under the container so that it is not destroyed along with it,
    // which leaves the container's end as the one thing under test.
    person->SetParent(nullptr);
    // The callback is bound to the first stop, which lives on. Its silence therefore comes from
    // the end of the other container and not from a lost callback owner.
    other.HidePassenger(*person, 0.2f, Callback(&stop, [&] { ++calls; }));
    GetWorld().Destroy(&other.Host());
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0) << "the wait dies with its container";
}

}  // namespace
