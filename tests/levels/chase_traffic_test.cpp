// A chase: the chased vehicle runs at its full factor while the player is close and drops to the lowest allowed as
// the player falls behind, its trails stretch with the distance, and once it has reached its path's end and been
// removed the chase lets it be.
#include "engine/render/components/trail.h"
#include "levels/traffic/special_traffic.h"
#include "traffic_fixture.h"

namespace {

using namespace Game::Traffic;

TEST_F(TrafficTest, AChaseSlowsTheSuspectAsThePlayerFallsBehindAndEndsWithItsPath) {
    ScenePath& road = Road(0, 300);
    TrafficPath& piece = Piece(road);
    BaseTrafficVehicle& suspect = Vehicle("traffic/car");
    suspect.isDetectionActive = false;
    auto* single = Made<SingleTrafficHandler>(GetWorld().CreateObject("Single"), [&](SingleTrafficHandler& made) {
        made.trafficVehicle = &suspect;
        made.vehiclePath = &piece;
    });
    SceneObject& arrow = GetWorld().CreateObject("Arrow");
    auto* trail = GetWorld().CreateObject("Trail", &suspect.frames.front().root->Host()).Add<Trail>();
    auto* chase = Made<ChaseTrafficHandler>(GetWorld().CreateObject("Chase"), [&](ChaseTrafficHandler& made) {
        made.arrowFX = &arrow;
        made.trafficVehicle = &suspect;
        made.playerVehicle = player;
        made.distance = {10, 40};
        made.speedFactor = {0.2f, 1};
        made.trails = {trail};
        made.distanceRange = {10, 40};
        made.trailsTimeRange = {0.2f, 1};
        made.modifyPerSpeed = {1, 2};
    });
    ASSERT_NE(single, nullptr);
    Step(2);
    ASSERT_TRUE(chase->IsChasing());
    ASSERT_EQ(suspect.CurrentState(), State::Moving) << "a single vehicle without a scenario sets off at once";
    StepSeconds(1.1);  // its throttle has run out; from now on only the chase sets its factor

    struct Case {
        float behind;  // m from the suspect's back to the player
        float factor;
        float trailTime;
    };
    for (const Case& c :
         {Case{5, 1, 0.2f}, Case{10, 1, 0.2f}, Case{25, 0.5f, 0.9f}, Case{40, 0.2f, 2}, Case{80, 0.2f, 2}}) {
        SceneObject& skin = player->CurrentVehicleVariant()->Host();
        skin.SetPosition(suspect.BackPosition() - Vec3(0, 0, c.behind));
        Step(2);  // the factor of one frame sets the speed of the next physics step
        EXPECT_NEAR(suspect.CurrentSpeed() / 10, c.factor, 0.01f) << c.behind;
        EXPECT_NEAR(trail->time, c.trailTime, 0.05f) << c.behind;
    }

    // At the end of its path a spawner would remove it: the marker goes, and the chase reads it no more.
    suspect.SetTraveledDistance(299.9f, false);
    StepSeconds(0.5);
    EXPECT_TRUE(suspect.HasFinishedPath());
    EXPECT_FALSE(arrow.IsActiveSelf());
    GetWorld().Destroy(&suspect.Host());
    Step(3);
    EXPECT_FALSE(chase->IsChasing());

    LogRecorder log;
    Made<ChaseTrafficHandler>(GetWorld().CreateObject("Flat"), [](ChaseTrafficHandler& made) {
        made.distance = {20, 20};
    });
    EXPECT_TRUE(log.Has(Log::Level::Error, "distance range has no width")) << "reported when the level is made";
}

}  // namespace
