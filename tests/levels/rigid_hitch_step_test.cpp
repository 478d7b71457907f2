// The tow-bar steps on the shipped pickup and broken-down car: the pickup backs up to the car, which is held still
// until the hitch points meet, takes it on its bar, parks the pair in a zone and leaves the car there; the take's
// limits; and designer data or calls that the steps must bear.
#include <glm/geometric.hpp>

#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "levels/scenario/zone_visual.h"
#include "levels/steps/parking_handler.h"
#include "levels/steps/rigid_hitch_handler.h"
#include "scenario_fixture.h"
#include "support/log_recorder.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/tow/rigid_hitch.h"
#include "vehicles/tow/rigid_hitch_vehicle_controller.h"

namespace {

using Game::Scenario::RigidHitchHandler;
using Game::Scenario::ScenarioController;
using Game::Vehicle::ParkingVehicleController;
using Game::Vehicle::RigidHitch;
using Game::Vehicle::RigidHitchVehicleController;
using Game::Vehicle::VehicleInfo;
using Type = RigidHitchHandler::RigidHitchType;

// Drives the shipped vehicles through take and drop steps and checks the car's body, the bar and
// the sensor counts on the way. SetUp puts the car at the origin and the pickup at z = 9. Step()
// builds a handler and Add() queues it; a test then either calls Run() and advances frames until a
// condition holds, or calls the handler directly without the controller. Tests that call Restart()
// place the vehicles again themselves and may not use carBody, hitchMode or bar afterwards, since
// only SetUp assigns those.
class RigidHitchStep : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        BuildGround(GetWorld());
        pickup = Place("vehicles/pickup_rigid_hitch", Vec3(0, 0.05f, PickupZ));
        car = Place("vehicles/broken_car", Vec3(0, 0.05f, 0));
        carBody = car->CurrentVehicleVariant()->VehicleRigidbody();
        hitchMode = pickup->Host().Find<RigidHitchVehicleController>();
        bar = pickup->Host().FindInChildren<RigidHitch>(true);
    }

    VehicleInfo* Place(const char* path, const Vec3& at) {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path));
        root.SetPosition(at);
        return root.Find<VehicleInfo>();
    }

    // The object stays inactive until the handler's fields are filled, so that its activation
    // meets complete data. holdAfter is the delay before the car is held still. It matters only
    // for a take; a drop needs just its parking template.
    RigidHitchHandler& Step(Type type, const Vec3& at, float holdAfter = 0.5f) {
        SceneObject& object = GetWorld().CreateObject(type == Type::TakeCar ? "Take" : "Drop");
        object.SetActive(false);
        object.SetPosition(at);
        auto* step = object.Add<RigidHitchHandler>();
        step->type = type;
        if (type == Type::TakeCar) {
            step->visualZoneTemplate = GetWorld().Assets().Load<Template>("levels/coupling_zone");
            step->bounds = car->Host().FindInChildren<Game::Vehicle::ParkingBounds>(true);
            step->trailer = car;
            step->minimalDistance = 1.2f;
            step->updateTriggerCount = true;
            step->timeToSetInactive = holdAfter;
        } else {
            step->parkingHandlerTemplate = GetWorld().Assets().Load<Template>("levels/tow_drop_bay");
        }
        object.SetActive(true);
        return *step;
    }

    // The order of the calls is the order of the steps. The entry holds plain pointers, so the
    // step and the pickup must live as long as the controller uses them.
    void Add(Game::Scenario::BaseScenarioHandler& step) {
        ScenarioController::ScenarioInfo info;
        info.scenarioHandler = &step;
        info.vehicle = pickup;
        Controller().scenarioInfos.push_back(std::move(info));
    }

    // Measures between the two attachment points, not between the vehicles' origins, so it can be
    // compared with the step's minimalDistance of 1.2.
    float HitchGap() const {
        return glm::distance(Physics(pickup)->trailer.AttachmentPoint()->Position(),
                             Physics(car)->trailer.AttachmentPoint()->Position());
    }

    static Draxel::VehiclePhysics::VehicleController* Physics(const VehicleInfo* vehicle) {
        return vehicle->CurrentVehicleVariant()->GetVehicleController();
    }

    ParkingVehicleController* PickupParking() const {
        return pickup->CurrentVehicleVariant()->Host().Find<ParkingVehicleController>();
    }

    // Runs at most seconds * 60 frames and tells whether the condition came true. It is tested
    // before each frame and once more after the last, so a condition that already holds costs no
    // frame. A throttle other than 0 needs a driver controller on the current variant; with 0 no
    // input is sent and the driver is not touched.
    template <class Done>
    bool Drive(double seconds, float throttle, Done done) {
        Game::Vehicle::DriverVehicleController* driver = nullptr;
        pickup->CurrentVehicleVariant()->TryGetController(driver);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            if (throttle != 0) driver->VehicleInput({0, throttle});
            // The base class must be named here, because this fixture's own Step() hides the one
            // that advances frames.
            ScenarioTest::Step();
        }
        return done();
    }

    static constexpr float PickupZ = 9;

    VehicleInfo* pickup = nullptr;
    VehicleInfo* car = nullptr;
    Body* carBody = nullptr;
    RigidHitchVehicleController* hitchMode = nullptr;
    RigidHitch* bar = nullptr;
};

TEST_F(RigidHitchStep, TheCarIsHeldUntilTheHitchMeetsThenTakenParkedAndPutDown) {
    RigidHitchHandler& take = Step(Type::TakeCar, Vec3(0));
    Add(take);
    Run();
    StepSeconds(1);
    EXPECT_TRUE(carBody->IsKinematic()) << "held from 0.5 s on";
    EXPECT_TRUE(take.Marker()->Host().IsActive());

    // Negative throttle backs the pickup from z = 9 towards the car at the origin.
    ASSERT_TRUE(Drive(15, -0.5f, [&] { return take.HitchMet(); })) << HitchGap();
    EXPECT_LE(HitchGap(), 1.2f);
    const double met = GetWorld().Time().time;
    // The bay holds the pair where the pickup stopped for the take.
    SceneObject& skin = pickup->CurrentVehicleVariant()->Host();
    RigidHitchHandler& drop = Step(Type::DropCar, skin.Position() - skin.Forward() * 2.7f);
    // Step() sets only a position, so the bay is turned here to line up with the pickup; otherwise
    // the pair could stand askew in it.
    drop.Host().SetRotation(skin.Rotation());
    // The drop is queued while the controller is already running. That works because the take has
    // met its hitch but is not finished yet, so the controller has not looked for a next step.
    Add(drop);
    // Just past the 0.1 s release delay, and long before the take finishes at about 3.5 s.
    StepSeconds(0.15);
    EXPECT_FALSE(carBody->IsKinematic()) << "free 0.1 s after the hitch met";
    ASSERT_TRUE(Drive(5, 0, [&] { return take.IsFinished(); }));
    EXPECT_NEAR(GetWorld().Time().time - met, 0.1 + 3.4, 0.1) << "the pickup's finish delay, from the take";
    EXPECT_EQ(hitchMode->HitchedVehicle(), Physics(car));
    EXPECT_TRUE(bar->IsTowing()) << "the take's tweens are over by then";
    // Four sensors of the pickup and four of the car. Once the car is put down the count must fall
    // back to 4, or later parking would wait for sensors that have left.
    EXPECT_EQ(PickupParking()->TriggerCount(), 8) << "the car's sensors joined the pickup's before the next step";
    StepSeconds(1);
    // A fixed point at the front of the car. At rest it stands at about 0.32 + 0.05 = 0.37, the
    // second term being the height the car was placed at. Hung on the bar it must exceed 0.47, and
    // after the release it must drop below 0.42.
    const float lifted = car->CurrentVehicleVariant()->Host().TransformPoint({0, 0.32f, 1.98f}).y;
    EXPECT_GT(lifted, 0.37f + 0.1f) << "its front hangs on the clamp";

    // Parked, the car comes off the bar and the bar folds back.
    ASSERT_TRUE(Drive(8, 0, [&] { return drop.IsFinished(); }));
    ASSERT_TRUE(Drive(8, 0, [&] { return Controller().State().Get() == State::FinishScenario; }));
    // The release gets a time limit of its own, since reaching FinishScenario does not by itself
    // show that the car is off the bar.
    ASSERT_TRUE(Drive(5, 0, [&] { return hitchMode->HitchedVehicle() == nullptr; })) << "put down";
    EXPECT_FALSE(bar->IsTowing());
    EXPECT_EQ(PickupParking()->TriggerCount(), 4);
    EXPECT_LT(glm::distance(bar->staticPart->Position(), bar->StartMarker()->Position()), 0.01f) << "at rest";
    EXPECT_LT(Angle(bar->Host().LocalRotation(), NoRotation), 0.1f);
    EXPECT_FALSE(bar->staticPart->Find<Collider>()->IsEnabled());
    // The body must be left to physics, or the front could not sink back to the ground in the next
    // second.
    EXPECT_FALSE(carBody->IsKinematic());
    StepSeconds(1);
    const float down = car->CurrentVehicleVariant()->Host().TransformPoint({0, 0.32f, 1.98f}).y;
    EXPECT_LT(down, 0.37f + 0.05f) << "back on its front wheels";
}

TEST_F(RigidHitchStep, TheTakeNeedsTheHitchPointsCloseAndLinedUp) {
    RigidHitchHandler& take = Step(Type::TakeCar, Vec3(0));
    const Pose carPoint{Vec3(0), NoRotation};
    struct Case {
        Vec3 at;
        float yaw;
        bool takes;
    };
    // Distance, turn and sideways offset can each refuse the take. A turn of 19 degrees passes and
    // 25 does not. The point (0.5, 0.8) is only 0.94 away, within 1.2, but lies 32 degrees off the
    // axis and is refused, while (0.2, 1.0) lies 11 degrees off and passes. Points that coincide
    // have no direction between them, so there only the turn decides.
    for (const Case& c : {Case{{0, 0, 1.0f}, 0, true}, Case{{0, 0, 1.0f}, 19, true}, Case{{0, 0, 1.0f}, 25, false},
                          Case{{0, 0, 1.3f}, 0, false}, Case{{0.5f, 0, 0.8f}, 0, false}, Case{{0.2f, 0, 1.0f}, 0, true},
                          Case{{0, 0, 0}, 0, true}, Case{{0, 0, 0}, 90, false}}) {
        EXPECT_EQ(take.CanTake({c.at, FromEuler({0, c.yaw, 0})}, carPoint), c.takes)
            << c.at.x << ", " << c.at.z << " turned " << c.yaw;
    }
}

TEST_F(RigidHitchStep, ACarTakenBeforeItsHoldBeganIsNeverFrozen) {
    // The pickup starts within reach, so the take begins at once.
    pickup->Host().SetPosition(Vec3(0, 0.05f, 1.98f + 2.36f + 0.6f));
    // The hold is set to 1.5 s so that the take, which must come within the first second, is ahead
    // of it.
    RigidHitchHandler& take = Step(Type::TakeCar, Vec3(0), 1.5f);
    Add(take);
    Run();
    ASSERT_TRUE(Drive(1, 0, [&] { return take.HitchMet(); }));
    StepSeconds(2);
    // Guards the next check: before 1.5 s the car would be free even if the hold were still
    // pending.
    EXPECT_GT(GetWorld().Time().time, 1.5);
    EXPECT_FALSE(carBody->IsKinematic()) << "the take cancelled the hold";
}

TEST_F(RigidHitchStep, DesignerDataThatCannotWorkIsLoggedAndTheStepStillCallsBack) {
    struct Case {
        const char* name;
        Type type;
        std::function<void(RigidHitchHandler&)> spoil;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"type None", Type::None, [](RigidHitchHandler&) {}, "type None"},
        {"no parking template", Type::DropCar, [](RigidHitchHandler& s) { s.parkingHandlerTemplate = nullptr; },
         "no parking step"},
        {"no bounds", Type::TakeCar, [](RigidHitchHandler& s) { s.bounds = nullptr; }, "no bounds"},
    };
    for (const Case& c : cases) {
        Restart();
        BuildGround(GetWorld());
        pickup = Place("vehicles/pickup_rigid_hitch", Vec3(0, 0.05f, PickupZ));
        car = Place("vehicles/broken_car", Vec3(0, 0.05f, 0));
        // Built by hand instead of with Step(), because the fields of both step types are filled
        // and one is then spoiled before the object becomes active.
        SceneObject& object = GetWorld().CreateObject("Step");
        object.SetActive(false);
        auto* step = object.Add<RigidHitchHandler>();
        step->type = c.type;
        step->visualZoneTemplate = GetWorld().Assets().Load<Template>("levels/coupling_zone");
        step->bounds = car->Host().FindInChildren<Game::Vehicle::ParkingBounds>(true);
        step->parkingHandlerTemplate = GetWorld().Assets().Load<Template>("levels/tow_drop_bay");
        step->trailer = car;
        c.spoil(*step);
        object.SetActive(true);
        // Created after the activation, so the expected error has to come from Initialize() or a
        // later call.
        LogRecorder log;
        step->Initialize(pickup);
        step->StartHandler();
        StepSeconds(0.5);
        int calls = 0;
        // A step that could not do its work still owes its callback, exactly once; a controller
        // waiting for it would otherwise never move on.
        step->FinishHandler(false, Callback(step, [&] { ++calls; }));
        StepSeconds(1);
        EXPECT_TRUE(log.Has(Log::Level::Error, c.error)) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
    }
}

TEST_F(RigidHitchStep, WithoutItsWorkModeTheStepLogsAndLeavesTheCarAlone) {
    // The frames that follow let the removal take effect before the step is created. hitchMode
    // must not be used after this.
    GetWorld().Destroy(hitchMode);
    StepSeconds(0.1);
    pickup->Host().SetPosition(Vec3(0, 0.05f, 1.98f + 2.36f + 0.6f));
    RigidHitchHandler& take = Step(Type::TakeCar, Vec3(0));
    Add(take);
    LogRecorder log;
    Run();
    StepSeconds(1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "does not contain RigidHitchController"));
    // Meeting and taking are separate: the hitch points count as met by their position, though
    // without the work mode nothing is put on the bar.
    EXPECT_TRUE(take.HitchMet());
    EXPECT_FALSE(take.IsFinished());
    EXPECT_FALSE(bar->IsTowing());
}

TEST_F(RigidHitchStep, FinishBearsComingTwiceEarlyOrWithItsDashboardGone) {
    for (int round = 0; round < 3; ++round) {
        Restart();
        BuildGround(GetWorld());
        pickup = Place("vehicles/pickup_rigid_hitch", Vec3(0, 0.05f, PickupZ));
        car = Place("vehicles/broken_car", Vec3(0, 0.05f, 0));
        RigidHitchHandler& take = Step(Type::TakeCar, Vec3(0));
        take.Initialize(pickup);
        // Round 0 finishes a step that was only initialized, round 1 one that was started, and
        // round 2 one that was only initialized and whose dashboard controller is destroyed.
        if (round == 1) take.StartHandler();
        if (round == 2)
            GetWorld().Destroy(pickup->CurrentVehicleVariant()->Host().Find<Game::Input::DashboardController>());
        StepSeconds(0.2);
        int calls = 0;
        take.FinishHandler(false, Callback(&take, [&] { ++calls; }));
        // The second call comes in the same frame, before the first has called back. Both
        // callbacks must arrive, so neither call may replace or swallow the other's.
        take.FinishHandler(false, Callback(&take, [&] { ++calls; }));
        StepSeconds(1);
        EXPECT_EQ(calls, 2) << "round " << round;
    }
}

TEST_F(RigidHitchStep, AFailWhileTowingStillPutsTheCarDown) {
    // A car taken at once as the scene starts, and a drop step that the level fails.
    hitchMode->attachOnPlay = true;
    hitchMode->hitchTargetVehicle = Physics(car);
    pickup->Host().SetPosition(Vec3(0, 0.05f, 1.98f + 2.36f + 1.25f));
    StepSeconds(0.5);
    ASSERT_EQ(hitchMode->HitchedVehicle(), Physics(car));
    // The bay lies at z = 40 and the pickup stands at about 5.6, so the pair is not parked when
    // the fail comes.
    RigidHitchHandler& drop = Step(Type::DropCar, Vec3(0, 0, 40));
    drop.Initialize(pickup);
    drop.StartHandler();
    StepSeconds(0.5);
    int calls = 0;
    // The false reports a fail. The car must come off the bar all the same, and the callback must
    // arrive once.
    drop.FinishHandler(false, Callback(&drop, [&] { ++calls; }));
    ASSERT_TRUE(Drive(6, 0, [&] { return hitchMode->HitchedVehicle() == nullptr; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bar->IsTowing());
}

}  // namespace
