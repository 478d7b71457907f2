// Spawners: a pre-run that fills the road, the cap, and designer errors that once hung the game or broke it: pre-runs
// with delays of 0, path graphs that loop, and custom vehicles destroyed before the level starts.
#include "traffic_fixture.h"

namespace {

using namespace Game::Traffic;

class TrafficSpawnerTest : public TrafficTest {
protected:
    TrafficSpawner* Spawner(TrafficPath& start, std::function<void(TrafficSpawner&)> setup) {
        return Made<TrafficSpawner>(GetWorld().CreateObject("Spawner"), [&](TrafficSpawner& spawner) {
            spawner.startPath = &start;
            spawner.spawnedTrafficVehicleType = TrafficVehicleType::Car;
            setup(spawner);
        });
    }
    static std::vector<float> Distances(const TrafficSpawner& spawner) {
        std::vector<float> distances;
        for (const BaseTrafficVehicle* vehicle : spawner.SpawnedTraffic()) distances.push_back(vehicle->PassedLength());
        return distances;
    }
};

TEST_F(TrafficSpawnerTest, APreRunOpensTheLevelWithVehiclesThatHaveDrivenAWhile) {
    TrafficPath& road = Piece(Road(0, 500));
    TrafficSpawner* spawner = Spawner(road, [](TrafficSpawner& made) {
        made.emulatedTime = 20;
        made.delayBeforeFirstSpawn = 2;
        made.delayBetweenSpawn = 5;
        made.emulatedSpeed = {4, 4};
    });
    spawner->Initialize();
    spawner->StartSpawn();
    // Driven 18, 13, 8 and 3 s at 4 m/s; the next comes 2 s into play.
    const std::vector<float> distances = Distances(*spawner);
    ASSERT_EQ(distances.size(), 4u);
    for (size_t i = 0; i < distances.size(); ++i) EXPECT_NEAR(distances[i], 72 - 20.0f * i, 1e-3f) << i;
    StepSeconds(1.9);
    EXPECT_EQ(spawner->SpawnedTraffic().size(), 4u);
    StepSeconds(0.2);
    EXPECT_EQ(spawner->SpawnedTraffic().size(), 5u);
}

TEST_F(TrafficSpawnerTest, TheCapHoldsSpawnsBackUntilAVehicleFinishes) {
    TrafficPath& road = Piece(Road(0, 60));
    TrafficSpawner* spawner = Spawner(road, [](TrafficSpawner& made) {
        made.delayBetweenSpawn = 1.5f;
        made.maxSpawnedVehiclesCount = 3;
    });
    spawner->Initialize();
    spawner->StartSpawn();
    StepSeconds(5.5);
    EXPECT_EQ(spawner->SpawnedTraffic().size(), 3u);
    // The first is at the end of its 60 m after about 6.5 s; the wait was longer than a delay, so the next comes at
    // once.
    StepSeconds(1.2);
    EXPECT_EQ(spawner->SpawnedTraffic().size(), 3u);
    const auto distances = Distances(*spawner);
    EXPECT_LT(distances.back(), 2) << "a new one has just set off";
}

TEST_F(TrafficSpawnerTest, DesignerErrorsAreReportedAtLoadAndEndInsteadOfHanging) {
    LogRecorder log;
    // A pre-run with delays of 0 placed vehicles on one spot for ever.
    TrafficPath& road = Piece(Road(0, 500));
    TrafficSpawner* crowded = Spawner(road, [](TrafficSpawner& made) { made.emulatedTime = 5; });
    EXPECT_TRUE(log.Has(Log::Level::Error, "spawn delays of 0"));
    crowded->Initialize();
    crowded->StartSpawn();
    EXPECT_EQ(crowded->SpawnedTraffic().size(), size_t(TrafficSpawner::MaxPreRunVehicles));

    // A graph whose pieces lead back to one another built its chain for ever.
    ScenePath& there = Road(0, 20, "There");
    ScenePath& back = Road(20, 20, "Back");
    TrafficPath& a = Piece(there);
    TrafficPath& b = Piece(back);
    a.availablePaths = {&b};
    b.availablePaths = {&a};
    TrafficSpawner* looping = Spawner(a, [](TrafficSpawner& made) { made.delayBetweenSpawn = 100; });
    EXPECT_TRUE(log.Has(Log::Level::Error, "leads back to"));
    looping->Initialize();
    looping->StartSpawn();
    Step();
    ASSERT_EQ(looping->SpawnedTraffic().size(), 1u);
    EXPECT_NEAR(looping->SpawnedTraffic().front()->PathLength(), 40, 0.01f) << "each piece once";
}

TEST_F(TrafficSpawnerTest, CustomVehiclesStartWhereTheyStandAndOnesAlreadyGoneAreSkipped) {
    TrafficPath& road = Piece(Road(0, 100));
    BaseTrafficVehicle& halfway = Vehicle("traffic/car", {0, 0, 50});
    BaseTrafficVehicle& gone = Vehicle("traffic/car", {0, 0, 80});
    GetWorld().Destroy(&gone.Host());
    TrafficSpawner* spawner = Spawner(road, [&](TrafficSpawner& made) {
        made.disableSpawn = true;
        made.customTrafficInfos = {{&halfway, {}}, {&gone, {}}};
    });
    Step();
    ASSERT_EQ(spawner->SpawnedTraffic().size(), 1u);
    EXPECT_NEAR(halfway.PassedLength(), 50.2f, 0.3f);
    EXPECT_EQ(halfway.CurrentState(), State::Moving);
    EXPECT_NEAR(halfway.CurrentSpeed(), 10, 0.01f) << "a custom vehicle sets off at full speed";
    StepSeconds(3);
    EXPECT_EQ(spawner->SpawnedTraffic().size(), 1u) << "a spawner that may not spawn leaves it alone";
}

}  // namespace
