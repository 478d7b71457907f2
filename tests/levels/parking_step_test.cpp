// The parking step and its finish zone on real physics: a car whose parking mode has four sensors drives into the
// zones of two steps in turn.
#include <memory>

#include "engine/physics/physics.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "levels/scenario/detect_finish_zone.h"
#include "levels/scenario/zone_visual.h"
#include "levels/steps/parking_handler.h"
#include "scenario_fixture.h"
#include "support/log_recorder.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

using Game::Scenario::DetectFinishZone;
using Game::Scenario::ParkingHandler;
using Game::Scenario::ScenarioController;
using Game::Vehicle::VehicleInfo;

// Builds a car with four trigger sensors on its parking mode, sets out parking steps with their
// zones, and checks when a zone counts the sensors, fires and ends its step. Car makes the vehicle
// and keeps its sensors in a list that the tests share; Spot makes a step, and Add queues it with
// the scenario controller before the run starts. The driving test sends its input frame by frame
// through DriveUntil, while the zone tests call a zone's own methods and so need no drive.
constexpr int SensorCount = 4;

class Parking : public ScenarioTest {
protected:
    // GoogleTest calls just this override, so the base set-up has to be called here, and first,
    // because the rest works on the world.
    void SetUp() override {
        ScenarioTest::SetUp();
        // Its shipped layer rules let only the sensors reach a zone.
        Draxel::VehiclePhysics::GlobalVehicleSettings::Instance();
        BuildGround(GetWorld());
    }

    /// The car, whose parking mode has four sensors near the corners of its hull, and its hull's rectangle.
    VehicleInfo& Car(const Vec3& at, Rig& rig) {
        // Vehicle fills `rig` through the pointer; the mode and the sensors below hang on
        // rig.object.
        VehicleInfo& car = Vehicle("Car", at, &rig);
        auto* parking = rig.object->Add<Game::Vehicle::ParkingVehicleController>();
        auto* bounds = car.Host().Add<Game::Vehicle::ParkingBounds>();
        bounds->size = Vec2(CarTuning.hull.x, CarTuning.hull.z);
        parking->parkingBounds = bounds;
        car.CurrentVehicleVariant()->controllers.push_back(parking);
        for (int i = 0; i < SensorCount; ++i) {
            SceneObject& sensor = GetWorld().CreateObject(fmt::format("Sensor{}", i), rig.object);
            sensor.SetLayer(GetWorld().LayerIndex("ParkingSensor"));
            // i % 2 picks the side and i / 2 the end: sensor 0 sits at (-0.4, -0.4) of the hull, 1
            // at (0.4, -0.4), 2 at (-0.4, 0.4) and 3 at (0.4, 0.4). The hull's edge is at 0.5, so
            // all four lie inside it.
            sensor.SetLocalPosition(
                Vec3((i % 2 ? 0.4f : -0.4f) * CarTuning.hull.x, 0, (i / 2 ? 0.4f : -0.4f) * CarTuning.hull.z));
            auto* collider = sensor.Add<SphereCollider>();
            collider->SetRadius(0.1f);
            collider->SetTrigger(true);
            // The sensor starts switched off. The driving test does not enable it yet expects all
            // four counted, so that is left to the code under test.
            collider->SetEnabled(false);
            sensors.push_back(collider);
            parking->parkingColliders.push_back(collider);
        }
        return car;
    }

    ParkingHandler& Spot(const char* name, const Vec3& at) {
        SceneObject& object = GetWorld().CreateObject(name);
        // Held inactive until the position and the template are set, so that activation finds
        // both. The tests may use FinishZone() as soon as this returns.
        object.SetActive(false);
        object.SetPosition(at);
        auto* step = object.Add<ParkingHandler>();
        step->triggerTemplate = GetWorld().Assets().Load<Template>("levels/parking_zone");
        object.SetActive(true);
        return *step;
    }

    // The controller runs its steps in the order they are added here, whatever their places in the
    // world.
    void Add(ParkingHandler& step, VehicleInfo& vehicle) {
        ScenarioController::ScenarioInfo info;
        info.scenarioHandler = &step;
        info.vehicle = &vehicle;
        Controller().scenarioInfos.push_back(std::move(info));
    }

    /// Frames with this input until `done`, at most `seconds`; the input stops once it holds.
    template <class Done>
    bool DriveUntil(Rig& rig, Vec2 input, double seconds, Done done) {
        // Sixty frames make a second, so 12 seconds allow at most 720 steps.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            rig.driver->VehicleInput(input);
            Step();
        }
        // Asked once more, since the last Step may be the one that made it true.
        return done();
    }

    // Grows with each call of Car, in order: 0 to 3 belong to the first car, 4 to 7 to a second
    // one.
    std::vector<SphereCollider*> sensors;
};

TEST_F(Parking, TwoStepsEachFinishWhenTheSensorsAreInTheirZoneAndALaterZoneIsNotSpentEarly) {
    Rig rig;
    VehicleInfo& car = Car(Vec3(0, 0, 0), rig);
    ParkingHandler& far = Spot("Far", Vec3(0, 0, 25));
    ParkingHandler& near = Spot("Near", Vec3(0, 0, 10));  // on the way to the far one
    // The far step goes first, so the car crosses the near zone before that zone's turn and has to
    // reverse to it afterwards.
    Add(far, car);
    Add(near, car);
    StepSeconds(1);

    auto& controller = Controller();
    // The -1 values fail the checks below if the observer does not see the finish.
    int countWhenFinished = -1;
    float speedWhenFinished = -1;
    // Count and speed are read at the moment of the change. DriveUntil notices the finish only at
    // its next check, when the frame's step is over.
    controller.Observe(far.State(), [&](Game::Scenario::ScenarioHandlerState state) {
        if (state != Game::Scenario::ScenarioHandlerState::Finished) return;
        countWhenFinished = far.FinishZone()->CurrentTriggerCount();
        speedWhenFinished = rig.Speed();
    });
    Run();
    Step(2);
    ASSERT_EQ(controller.State().Get(), State::StartHandler);
    SceneObject& visual = far.FinishZone()->zoneVisual->Host();
    EXPECT_TRUE(visual.IsActive()) << "the zone shows while its step runs";
    // The painted bay is a model of the reference size, drawn at the scale that fits it to the zone.
    EXPECT_FLOAT_EQ(far.FinishZone()->zoneVisual->MainEffect()->startSize.x * far.FinishZone()->referenceSize.x,
                    CarTuning.hull.x + 0.6f)
        << "its marker is fitted to the zone";

    ASSERT_TRUE(DriveUntil(rig, {0, 1}, 12, [&] { return far.IsFinished(); })) << rig.Position().z;
    EXPECT_EQ(countWhenFinished, SensorCount);
    EXPECT_GT(speedWhenFinished, 1) << "the step finished on the move";
    EXPECT_FALSE(near.FinishZone()->IsInitialized());
    EXPECT_EQ(near.FinishZone()->CurrentTriggerCount(), 0) << "the later zone counted nothing on the way";
    StepSeconds(0.5);
    // DriveUntil sends no input once the step is finished, so this loss of speed is the step's own
    // doing.
    EXPECT_LT(rig.Speed(), speedWhenFinished - 3) << "the finished step brakes the car hard";
    StepSeconds(1);
    EXPECT_FALSE(visual.IsActive());

    // Zero input simply waits here, up to 2 s, for the controller to reach the second step.
    ASSERT_TRUE(DriveUntil(rig, {0, 0}, 2, [&] { return controller.State().Get() == State::StartHandler; }));
    ASSERT_TRUE(near.FinishZone()->IsInitialized());
    ASSERT_TRUE(DriveUntil(rig, {0, -1}, 15, [&] { return near.IsFinished(); })) << rig.Position().z;
    ASSERT_TRUE(DriveUntil(rig, {0, 0}, 2, [&] { return controller.State().Get() == State::FinishScenario; }));
    EXPECT_EQ(states, (std::vector{State::None, State::StartHandler, State::FinishHandler, State::StartHandler,
                                   State::FinishHandler, State::FinishScenario}));
}

TEST_F(Parking, AZoneWithoutAReferenceSizeSaysSoAtLoadAndFitsItsEffectsAsIfItWereAMetre) {
    SceneObject& object = GetWorld().CreateObject("Zone");
    object.SetActive(false);
    auto* zone = object.Add<DetectFinishZone>();
    zone->collider = object.Add<BoxCollider>();
    // Only x is unusable: after activation it must read 1 while y and z keep their 1 and 4. The
    // recorder is made before activation so that it catches the message.
    zone->referenceSize = Vec3(0, 1, 4);
    LogRecorder log;
    object.SetActive(true);
    EXPECT_TRUE(log.Has(Log::Level::Error, "referenceSize of 0 along x")) << log.All();
    EXPECT_EQ(zone->referenceSize, Vec3(1, 1, 4));
}

TEST_F(Parking, TheShippedBayIsPaintedAlongItsStepHoweverTheStepIsTurned) {
    ParkingHandler& spot = Spot("Spot", Vec3(0, 0, 20));
    // Turned after the zone was made, so the zone and its paint have to follow the step.
    spot.Host().SetRotation(FromEuler({0, 90, 0}));  // the bay's length along world +x
    DetectFinishZone& zone = *spot.FinishZone();
    // The rectangle is 2 wide and 6 long. With the padding it becomes 2.6 by 6.6, and the quarter
    // turn puts the 6.6 along world x.
    zone.Initialize(nullptr, SensorCount, Vec3(2, 0, 6), Vec3(0));
    zone.ShowZone(nullptr);
    StepSeconds(1);

    ParticleSystem& bay = *zone.zoneVisual->MainEffect();
    ASSERT_FALSE(bay.Particles().empty()) << "the bay shows while its step runs";
    const auto [low, high] = DrawnExtent(bay);
    // The zone's box: the rectangle and 0.3 m of padding on each side.
    EXPECT_NEAR(high.x - low.x, 6.6f, 0.05f) << "along the step";
    EXPECT_NEAR(high.z - low.z, 2.6f, 0.05f) << "across it";
    EXPECT_NEAR((low.z + high.z) / 2, 20, 0.05f);
}

TEST_F(Parking, TheZoneCountsVehicleCollidersOnceArmedAndFiresOnce) {
    Rig rig, other;
    Car(Vec3(0, 0, 0), rig);
    Car(Vec3(5, 0, 0), other);
    SceneObject& stone = GetWorld().CreateObject("Stone");
    auto* stoneCollider = stone.Add<SphereCollider>();
    // Set 40 m from both cars, so that no real contact joins those the test reports by hand.
    ParkingHandler& spot = Spot("Spot", Vec3(0, 0, 40));
    DetectFinishZone& zone = *spot.FinishZone();
    int fired = 0;
    auto contact = [&](Collider* other) { return TriggerContact{zone.collider.Get(), other, {}}; };

    zone.OnTriggerEnter(contact(sensors[0]));
    EXPECT_EQ(zone.CurrentTriggerCount(), 0) << "an unarmed zone counts nothing";
    zone.Initialize(nullptr, SensorCount, Vec3(2, 0, 4), Vec3(0, 7, 0));
    EXPECT_EQ(zone.collider->Size(), Vec3(2.6f, 2, 4.6f)) << "the extra height is ignored";
    zone.onFinishDetect = zone.Bind([&] { ++fired; });
    // This sensor entered before the zone was armed, so its exit must leave the count at 0, not
    // -1.
    zone.OnTriggerExit(contact(sensors[0]));
    EXPECT_EQ(zone.CurrentTriggerCount(), 0) << "what was not counted is not taken off";

    // The stone belongs to no vehicle and adds nothing. The count then runs 1, 2, 1, 2 and, with
    // the other car's sensor, 3: one short of the four needed.
    zone.OnTriggerEnter(contact(stoneCollider));
    zone.OnTriggerEnter(contact(sensors[0]));
    zone.OnTriggerEnter(contact(sensors[1]));
    zone.OnTriggerExit(contact(sensors[1]));
    zone.OnTriggerEnter(contact(sensors[1]));
    zone.OnTriggerEnter(contact(sensors[4]));  // the other car's
    EXPECT_EQ(zone.CurrentTriggerCount(), 3);
    EXPECT_EQ(fired, 0);
    zone.OnTriggerEnter(contact(sensors[2]));
    EXPECT_EQ(fired, 1) << "at the fourth";
    // The count drops below four and comes back to it, which must not fire again.
    zone.OnTriggerExit(contact(sensors[2]));
    zone.OnTriggerEnter(contact(sensors[2]));
    EXPECT_EQ(fired, 1) << "once in its life";
}

TEST_F(Parking, AFinishBearsComingTwiceOrBeforeTheStart) {
    Rig rig;
    VehicleInfo& car = Car(Vec3(0, 0, 0), rig);
    ParkingHandler& spot = Spot("Spot", Vec3(0, 0, 20));
    spot.Initialize(&car);
    int calls = 0;
    // The first finish has an empty callback and the step was not started; the second one's
    // callback must still come, exactly once.
    spot.FinishHandler(false, {});
    spot.FinishHandler(false, spot.Bind([&] { ++calls; }));
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(spot.FinishZone()->onFinishDetect) << "a later zone event does nothing";
}

}  // namespace
