// The plain driving mode: its top speed per gear, the speed limit it keeps, and its step contract.
#include "engine/physics/shaped_colliders.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver.h"
#include "vehicles/physics/global_vehicle_settings.h"

namespace {

using Draxel::VehiclePhysics::GlobalVehicleSettings;
using Game::Vehicle::Driver;

class DriverMode : public VehicleTest {
protected:
    // Builds a car whose Driver allows 10 forward and 4 backward. The limits expected in the tests
    // are these two numbers times the global multiplier.
    Rig Car() {
        BuildGround(GetWorld());
        Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0));
        Driver& driver = *rig.object->Find<Driver>();
        driver.engine.maxForwardSpeed = 10;
        driver.engine.maxBackwardSpeed = 4;
        Step();
        return rig;
    }
    Driver& DriverOf(const Rig& rig) { return *rig.object->Find<Driver>(); }
    float Limit(const Rig& rig) { return rig.controller->SpeedLimiter(); }
};

TEST_F(DriverMode, TopSpeedIsPerGearTimesTheGlobalMultiplierWhenPositive) {
    Rig rig = Car();
    // A multiplier of 1.5 gives 15 and 6, while 0 and -1 are ignored and leave 10 and 4 as they
    // are.
    for (const auto& [multiplier, forward, backward] :
         {std::tuple{1.5f, 15.0f, 6.0f}, std::tuple{0.0f, 10.0f, 4.0f}, std::tuple{-1.0f, 10.0f, 4.0f}}) {
        GlobalVehicleSettings::Instance().speedMultiplier = multiplier;
        rig.controller->transmission.SetGear(0);
        // Initialize runs again after each change of gear, because it works out the top speed for
        // the gear engaged at that moment.
        rig.driver->Initialize(&DriverOf(rig));
        EXPECT_EQ(rig.driver->MaxSpeed(), forward) << "neutral counts as forward";
        rig.controller->transmission.SetGear(-1);
        rig.driver->Initialize(&DriverOf(rig));
        EXPECT_EQ(rig.driver->MaxSpeed(), backward);
        EXPECT_EQ(rig.controller->SpeedLimiter(), backward) << "initialising sets the limit";
        EXPECT_EQ(rig.controller->steering.crossoverSpeed, backward);
    }
}

TEST_F(DriverMode, SteeringLowersTheLimitSmoothlyAndReverseClampsIt) {
    Rig rig = Car();
    // The curve falls in a straight line from 1 without steering to 0.5 at full steering, so the
    // 15 set below aims for 7.5 at full lock.
    DriverOf(rig).engine.steeringToSpeedCurve = Curve({{0, 1, -0.5f, -0.5f}, {1, 0.5f, -0.5f, -0.5f}});
    GlobalVehicleSettings::Instance().speedMultiplier = 1.5f;
    rig.driver->Initialize(&DriverOf(rig));
    ASSERT_EQ(Limit(rig), 15);

    float limit = 15;
    for (int frame = 0; frame < 120; ++frame) {
        rig.driver->VehicleInput({1, 0});
        Step();
        // The expected limit closes 0.5 / 60 of the remaining gap in each frame: 15 becomes
        // 14.9375 in the first, and about 10.25 after all 120.
        limit += (7.5f - limit) * 0.5f / 60;
        ASSERT_NEAR(Limit(rig), limit, 1e-4f) << "frame " << frame;
    }
    EXPECT_GT(Limit(rig), 7.5f) << "an approach that never overshoots";

    // With the steering released the limit climbs back towards 15. It has to be above 12 before
    // the shift, so that the fall to the reverse limit is a clear jump.
    rig.driver->VehicleInput({0, 0});
    StepSeconds(1);
    ASSERT_GT(Limit(rig), 12);
    while (rig.controller->transmission.Gear() != -1) {
        rig.driver->VehicleInput({0, -1});
        Step();
    }
    // Reverse allows 4 × 1.5 = 6, and the comparison is exact: the limit is cut at once and not
    // eased down.
    EXPECT_EQ(Limit(rig), 6) << "in the frame of the shift";
}

TEST_F(DriverMode, InputGoesToTheVehicleOnlyWhileItIsActive) {
    Rig rig = Car();
    // 0.05 is still no gas and 0.051 just above it is, so the threshold itself counts as idle.
    rig.driver->VehicleInput({-0.5f, 0.05f});
    EXPECT_FALSE(rig.driver->IsGasActive());
    EXPECT_EQ(rig.controller->Input().Horizontal(), -0.5f);
    rig.driver->VehicleInput({0.3f, 0.051f});
    EXPECT_TRUE(rig.driver->IsGasActive());
    EXPECT_EQ(rig.driver->Input(), Vec2(0.3f, 0.051f));

    rig.driver->VehicleInput({2, -3});
    EXPECT_EQ(rig.controller->Input().Horizontal(), 1) << "clamped";
    EXPECT_EQ(rig.controller->Input().Vertical(), -1);
    rig.controller->SetActive(false);
    // The last input was 1 and -1, so reading 0 shows that the inactive vehicle hides it.
    EXPECT_EQ(rig.controller->Input().Horizontal(), 0) << "an inactive vehicle reads nothing";
    EXPECT_EQ(rig.controller->Input().Vertical(), 0);
}

TEST_F(DriverMode, ItsTriggerIsOnExactlyBetweenStartedAndFinished) {
    Rig rig = Car();
    SceneObject& zone = GetWorld().CreateObject("DriverZone", rig.object);
    auto* trigger = zone.Add<BoxCollider>();
    rig.driver->changeDriverSettingCollider = trigger;
    // Some input is left standing on purpose, to show that PreInitialize clears it.
    rig.driver->VehicleInput({1, 1});
    rig.driver->PreInitialize(*rig.object->Add<Game::Vehicle::VehicleVariant>());
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(rig.controller->Input().Vertical(), 0) << "reset to idle";
    // The trigger is disabled and the engine stopped by hand, so that finding both on afterwards
    // is the work of Started.
    trigger->SetEnabled(false);

    rig.controller->engine.Stop();
    int started = 0, finished = 0;
    rig.driver->Started(Bind(rig.driver, [&] { ++started; }));
    // The callback has already run when Started returns; no step lies between.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(trigger->IsEnabled());
    EXPECT_TRUE(rig.controller->engine.IsRunning());

    rig.driver->VehicleInput({1, 1});
    rig.driver->Finished(true, Bind(rig.object, [&] { ++finished; }));
    EXPECT_FALSE(trigger->IsEnabled());
    EXPECT_EQ(rig.driver->Input(), Vec2(0));
    EXPECT_EQ(rig.controller->Input().Vertical(), 0);
    // Trigger and input are reset at once, but the callback waits: not yet called at 0.45 s,
    // called by 0.55 s.
    StepSeconds(0.45);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.1);
    EXPECT_EQ(finished, 1) << "half a second later";

    // The callback is bound to the vehicle's object, which lives on, so it is the end of the mode
    // that has to cancel the wait.
    rig.driver->Finished(true, Bind(rig.object, [&] { ++finished; }));
    GetWorld().Destroy(rig.driver);
    StepSeconds(1);
    EXPECT_EQ(finished, 1) << "a destroyed mode never calls back";
}

TEST_F(DriverMode, WithoutADriverItSaysSoAndStaysAsItWas) {
    Rig rig = Car();
    const float limit = Limit(rig);
    // The recorder is created before the call so that it is there when the error is logged.
    LogRecorder log;
    rig.driver->Initialize(nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Driver is NULL"));
    // A null driver is reported and changes nothing: the limit from before the call still holds.
    EXPECT_EQ(Limit(rig), limit);
    EXPECT_EQ(rig.driver->ControllerType(), VehicleControllerType::DriverController);
}

}  // namespace
