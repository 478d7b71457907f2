// Traffic vehicles: they drive their chain by distance and finish it once, brake for what stands ahead and go again,
// come loose when hit, and a hard hit on a tram fails the level through its spawner.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "levels/interaction/effect_flicker.h"
#include "levels/traffic/traffic_horn.h"
#include "traffic_fixture.h"

namespace {

using namespace Game::Traffic;

// The two 20 m pieces make a 40 m chain. With about 5 m covered in the first second and 10 m/s
// after it, the front is near 15 m after 2 s, near 30 m after 3.5 s, and at the end after about
// 4.5 s, a second before the last check of this drive.
TEST_F(TrafficTest, DrivesItsChainAcrossPiecesAndFinishesItOnce) {
    ScenePath& first = Road(0, 20, "First");
    ScenePath& second = Road(20, 20, "Second");
    BaseTrafficVehicle& car = OnRoad("traffic/car", {&first, &second});
    int finished = 0;
    car.OnFinishPath().Add(&car, [&](BaseTrafficVehicle&) { ++finished; });
    car.StartMovement();
    StepSeconds(2);
    // A second to full speed along a rising curve (about 5 m), then 10 m/s.
    EXPECT_EQ(car.CurrentState(), State::Moving);
    EXPECT_NEAR(car.CurrentSpeed(), 10, 0.01f);
    const Vec3 front = BodyOf(car).Host().Position();
    EXPECT_GT(front.z, 11);
    EXPECT_LT(front.z, 17);
    EXPECT_NEAR(car.FirstPosition().z - car.BackPosition().z, 3, 0.05f) << "the rear point keeps its distance";
    StepSeconds(1.5);
    // At about 30 m the front is 10 m into the second piece and the rear, 3 m behind, is 7 m into
    // it. Both sides come to about 7, so neither point jumped or stuck at the joint.
    EXPECT_NEAR(car.BackPosition().z - 20, car.FirstPosition().z - 23, 0.05f) << "both points cross onto piece two";
    StepSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(car.HasFinishedPath());
    const Vec3 end = BodyOf(car).Host().Position();
    EXPECT_NEAR(end.z, 40, 0.3f);

    // Its obstacle check used to run on: a car that stopped for something and saw it go set off and finished again.
    auto& wall = GetWorld().CreateObject("Wall");
    // The wall stands 2 m beyond the end, within the car's way if it were still looking ahead.
    // Putting it there and taking it away again plays through the stop and the go that must not
    // restart a finished car.
    wall.SetPosition(end + Vec3(0, 1, 2));
    wall.Add<BoxCollider>();
    StepSeconds(0.5);
    GetWorld().Destroy(&wall);
    StepSeconds(1);
    // A direct order to start must also leave a finished car alone. The position below is compared
    // exactly, so even one frame of movement would show.
    car.StartMovement();
    StepSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(BodyOf(car).Host().Position(), end);
}

// The box is 1 m deep around z = 25, so its near face is at 24.5, the upper bound for the front of
// the car. The lower bound of 17 catches a car that brakes much too early.
TEST_F(TrafficTest, BrakesForWhatStandsAheadAndSetsOffWhenTheWayIsClear) {
    ScenePath& road = Road(0, 80);
    BaseTrafficVehicle& car = OnRoad("traffic/car", {&road});
    auto& wall = GetWorld().CreateObject("Wall");
    wall.SetPosition({0, 1, 25});
    wall.Add<BoxCollider>()->SetSize({4, 2, 1});
    car.StartMovement();
    StepSeconds(5);
    EXPECT_EQ(car.CurrentState(), State::Waiting);
    const float stood = BodyOf(car).Host().Position().z;
    StepSeconds(1);
    EXPECT_EQ(BodyOf(car).Host().Position().z, stood) << "it stands still";
    EXPECT_LT(stood, 24.5f) << "it never drives into the wall";
    EXPECT_GT(stood, 17) << "it brakes close to it, smoothly, within its check's reach and a second of braking";

    GetWorld().Destroy(&wall);
    // The car gets 0.2 s to notice that the way is free, so its obstacle check has to keep running
    // while it waits.
    StepSeconds(0.2);
    EXPECT_EQ(car.CurrentState(), State::Moving);
    StepSeconds(2);
    // Setting off again costs about 5 m in the first second and 10 m in each one after it, so 10 m
    // in this time leaves room for a late check.
    EXPECT_GT(BodyOf(car).Host().Position().z, stood + 10);
}

// The threshold is inclusive: 0.29 leaves the body kinematic and 0.3 sets it loose. Hits are
// handed over directly, with no steps in between, so each expectation sees the effect of the one
// hit before it.
TEST_F(TrafficTest, APlayerHitAtTheThresholdSetsACarLooseOnceAndAHitByTrafficSilently) {
    ScenePath& road = Road(0, 80);
    BaseTrafficVehicle& car = OnRoad("traffic/car", {&road});
    int crashes = 0;
    car.OnDetectCrash().Add(&car, [&](BaseTrafficVehicle&) { ++crashes; });
    car.StartMovement();
    StepSeconds(1);

    Hit(car, HitByPlayer(0.29f));
    EXPECT_TRUE(BodyOf(car).IsKinematic()) << "a touch below the threshold does nothing";
    EXPECT_FALSE(car.flicker->IsEnabled()) << "its hazard lamps wait for a crash";
    Hit(car, HitByPlayer(0.3f));
    EXPECT_FALSE(BodyOf(car).IsKinematic());
    EXPECT_TRUE(car.flicker->IsEnabled());
    EXPECT_TRUE(BodyOf(car).UsesGravity());
    EXPECT_EQ(crashes, 1);
    Hit(car, HitByPlayer(5));
    EXPECT_EQ(crashes, 1) << "its crash colliders were let go at the first crash";
    // Despite its name this is the distance along the chain, not a world coordinate. The loose
    // body may go on moving under physics, but the chain distance must stay frozen.
    const float z = car.PassedLength();
    StepSeconds(1);
    EXPECT_EQ(car.PassedLength(), z) << "a loose car is not driven any more";
    EXPECT_FALSE(Failed()) << "a car crash never fails the level";

    // This second car is never started, so a crash does not depend on the vehicle being under way.
    BaseTrafficVehicle& other = OnRoad("traffic/car", {&road});
    int otherCrashes = 0;
    other.OnDetectCrash().Add(&other, [&](BaseTrafficVehicle&) { ++otherCrashes; });
    Collision byTraffic;
    // The collider of the first car marks the hit as one by traffic. At a relative speed of 8 it
    // is far above the threshold, so the missing report comes from who hit and not from how hard.
    byTraffic.other = car.crashColliders.front()->detectCollider;
    byTraffic.relativeVelocity = {0, 0, 8};
    Hit(other, byTraffic);
    EXPECT_FALSE(BodyOf(other).IsKinematic());
    EXPECT_EQ(otherCrashes, 0);
    // The silent hit must not use up the crash report. Here the car is already loose but has not
    // reported yet, so the player's hit still counts, unlike the second player hit on the first
    // car.
    Hit(other, HitByPlayer(3));
    EXPECT_EQ(otherCrashes, 1) << "a loose car still reports the player's hit";
}

// The failure travels from the tram to its spawner's crash handler, and the scenario's traffic
// controller knows the spawner by its list. The references are therefore all set before the
// scenario controller is initialized.
TEST_F(TrafficTest, AHardHitOnAListedSpawnersTramFailsTheLevelAndItsTrafficBrakes) {
    ScenePath& rails = Road(0, 200);
    TrafficPath& piece = Piece(rails);
    SceneObject& root = GetWorld().CreateObject("Traffic");
    auto* handler = root.Add<FailLevelCrashHandler>();
    auto* spawner = Made<TrafficSpawner>(GetWorld().CreateObject("Spawner", &root), [&](TrafficSpawner& made) {
        made.startPath = &piece;
        made.spawnedTrafficVehicleType = TrafficVehicleType::Tram;
        made.crashHandler = handler;
        made.delayBetweenSpawn = 2;
    });
    auto* controller = root.Add<TrafficController>();
    controller->trafficSpawners = {spawner};
    level->ScenarioController()->trafficController = controller;
    level->ScenarioController()->Initialize();
    StepSeconds(1);
    // With 2 s between spawns there is exactly one tram after 1 s. The assertion guards the call
    // to front() below, which needs a list that is not empty.
    ASSERT_EQ(spawner->SpawnedTraffic().size(), 1u);
    BaseTrafficVehicle& tram = *spawner->SpawnedTraffic().front();

    // The second argument brackets the limit: 1200 * 0.29 = 348 must not fail the level and 1200 *
    // 0.3 = 360 must. The first argument stays at 10, so it cannot be what makes the difference.
    Hit(tram, HitByPlayer(10, 1200 * 0.29f));
    EXPECT_FALSE(Failed()) << "below the mass times the rail factor";
    Hit(tram, HitByPlayer(10, 1200 * 0.3f));
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(BodyOf(tram).IsKinematic()) << "a tram keeps to its rails";
    EXPECT_EQ(tram.CurrentState(), State::Waiting);
    const size_t count = spawner->SpawnedTraffic().size();
    // Five seconds would hold at least two more spawns at 2 s each, so an unchanged count means
    // the spawner has really stopped. The same time lets the tram finish braking before its
    // distance is compared exactly.
    StepSeconds(5);
    EXPECT_EQ(spawner->SpawnedTraffic().size(), count) << "the spawner stopped";
    const float stood = tram.PassedLength();
    StepSeconds(1);
    EXPECT_EQ(tram.PassedLength(), stood) << "it has braked to a stand";
}

// The template has a speed range but neither frames nor curves. The recorder has to exist before
// the vehicle is made, since the errors are expected from its creation, before any call to move
// it.
TEST_F(TrafficTest, AVehicleWithoutFramesOrCurvesIsReportedAndStaysPut) {
    WriteContent("traffic/broken", R"(return object { name = "Broken", components = {
        CarTrafficVehicle { maxSpeedRange = { min = 10, max = 10 } } } })");
    LogRecorder log;
    BaseTrafficVehicle& broken = Vehicle("traffic/broken");
    EXPECT_TRUE(log.Has(Log::Level::Error, "has no frames"));
    EXPECT_TRUE(log.Has(Log::Level::Error, "curve"));
    ScenePath& road = Road(0, 20);
    // The whole usual order of calls is run, chain with its length, then preparation, then start,
    // to show that none of them crashes or moves a vehicle that was reported as broken.
    broken.Initialize({&road}, 20, false);
    broken.PrepareToMove(true);
    broken.StartMovement();
    StepSeconds(1);
    EXPECT_EQ(broken.CurrentState(), State::None);
    EXPECT_EQ(broken.Host().Position(), Vec3(0));
}

// Built on the plain game fixture, so there is none of the level that TrafficTest provides.
class TrafficWithoutLevel : public GameTest {};

TEST_F(TrafficWithoutLevel, AHitWhileNoLevelPlaysIsIgnored) {
    // While a level scene loads or unloads there is no playing level to ask whose vehicle hit.
    WriteContent("traffic/car", TrafficVehicleLua("CarTrafficVehicle", "Car", false));
    SceneObject& made = GetWorld().Instantiate(GetWorld().Assets().Load<Template>("traffic/car")->Root());
    auto& car = *made.Find<Game::Traffic::BaseTrafficVehicle>();
    // The car is prepared without a chain, since the hit alone is of interest here. The hit comes
    // at a speed of 9, where 0.3 would already set a car loose in a level, so a body that stays
    // kinematic shows the hit was dropped.
    car.PrepareToMove(false);
    SceneObject& stranger = GetWorld().CreateObject("Stranger");
    stranger.Add<Game::Vehicle::VehicleInfo>();
    Collision hit;
    hit.other = stranger.Add<BoxCollider>();
    hit.relativeVelocity = {0, 0, 9};
    car.crashColliders.front()->OnCollisionDetect().Raise(hit);
    EXPECT_TRUE(car.frames.front().root->IsKinematic());
}

}  // namespace

namespace {

TEST_F(TrafficTest, ACarHeldUpByThePlayerSoundsItsHornAfterAMomentAndNotForOtherTraffic) {
    using Game::Traffic::TrafficHorn;
    // The source sits on the first frame's root, the body that moves, while the horn component
    // sits on the vehicle's host. The clip has to be written before this runs, because the lambda
    // loads it.
    const auto withHorn = [&](BaseTrafficVehicle& car) {
        auto* source = car.frames.front().root->Host().Add<AudioSource>();
        source->clip = GetWorld().Assets().Load<AudioClip>("sounds/toot");
        return Made<TrafficHorn>(car.Host(), [&](TrafficHorn& horn) {
            horn.vehicle = &car;
            horn.horn = source;
        });
    };
    // At 3 s the clip outlasts the rest of the wait: a horn that starts after the check at 2 s is
    // still sounding at the check at 4 s.
    WriteContent("sounds/toot", "return AudioClip { length = 3, layers = { { tone = { frequency = 415 } } } }");
    ScenePath& road = Road(0, 100);
    BaseTrafficVehicle& car = OnRoad("traffic/car", {&road});
    TrafficHorn* horn = withHorn(car);
    playerBody->SetKinematic(true);  // standing in the lane, with no ground under it
    playerBody->Host().SetPosition({0, 0.8f, 12});
    car.StartMovement();
    StepSeconds(2);
    EXPECT_EQ(car.CurrentState(), State::Waiting) << "it braked for the player's car";
    EXPECT_FALSE(horn->horn->IsPlaying()) << "patience first";
    StepSeconds(2);
    EXPECT_GE(horn->Waited(), 1.0f);
    EXPECT_TRUE(horn->horn->IsPlaying());

    // Behind another traffic car it waits quietly.
    ScenePath& other = Road(200, 100, "Other");
    // The second road starts at z = 200, so 12 m along it is z = 212, the spot where the car is
    // made. It is prepared but never started and so stays in the way.
    BaseTrafficVehicle& stuck = Vehicle("traffic/car", {0, 0, 212});
    stuck.Initialize({&other}, 100, false);
    stuck.SetTraveledDistance(12, false);
    stuck.PrepareToMove(false);
    BaseTrafficVehicle& follower = OnRoad("traffic/car", {&other});
    TrafficHorn* quiet = withHorn(follower);
    follower.StartMovement();
    // The follower gets the same 4 s in which the first car sounded its horn. It is waiting too,
    // but its patience must not even begin to count.
    StepSeconds(4);
    EXPECT_EQ(follower.CurrentState(), State::Waiting);
    EXPECT_EQ(quiet->Waited(), 0);
}

}  // namespace
