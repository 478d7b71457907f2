// The vehicle controller's step and its power train, measured on a car on the ground: the speed limit, the
// engine's ramp, the automatic shift, the brakes, the steering and the global settings' remote record.
#include "engine/physics/body.h"
#include "vehicle_test.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/wheel_controller.h"

namespace {

using Draxel::VehiclePhysics::GlobalVehicleSettings;
using Draxel::VehiclePhysics::VehicleController;

// Drives a real car on flat ground and measures what its controller does with input, speed limit,
// gears, brakes and steering. The car's own driver mode is switched off, so each test writes the
// input itself before stepping. Two clocks are in use: whole frames at 60 a second for driving
// over seconds, and single fixed steps where a value must match an exact step count. Some tests
// also overwrite the body's velocity, to enter a step at a chosen speed without driving up to it.
// The last test needs no car and checks how a remote record replaces the shared settings.
class PowerTrain : public VehicleTest {
protected:
    /// A car at rest whose driver mode is switched off, so that the test writes its input and limit itself.
    Rig Car() {
        BuildGround(GetWorld(), Vec3(0), 0, 400);
        Rig rig = BuildVehicle(GetWorld(), CarTuning, {0, 0, -150});
        rig.driver->SetEnabled(false);
        // A second of stepping lets the car settle on its wheels before a test begins.
        StepSeconds(1);
        return rig;
    }
    VehicleController& Vc(const Rig& rig) { return *rig.controller; }
    Body& BodyOf(const Rig& rig) { return *rig.object->Find<Body>(); }
    void Steps(int count) {
        // The world is stepped directly by the fixed time of 0.02 s, so a count here is a count of
        // physics steps and not of frames.
        for (int step = 0; step < count; ++step) GetWorld().Step(FrameTime::FixedDeltaTime);
    }
    /// One fixed step, entered at this forward speed.
    void StepAt(const Rig& rig, float forwardSpeed) {
        // This replaces the whole velocity, so any sideways or vertical motion left from earlier
        // steps is gone too.
        BodyOf(rig).SetVelocity(rig.object->Forward() * forwardSpeed);
        GetWorld().Step(FrameTime::FixedDeltaTime);
    }
    void Throttle(Rig& rig, float vertical, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 1 s gives 60 frames even if the product falls
        // slightly short.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Vc(rig).Input().SetVertical(vertical);
            Step();
        }
    }
};

TEST_F(PowerTrain, ALimitOfZeroIsNoLimitAndBrakesNothing) {
    Rig rig = Car();
    Vc(rig).SetSpeedLimiter(0);
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Vc(rig).Input().SetVertical(1);
        Step();
        // A car standing still may be held by its brakes, so they are checked only once it is
        // rolling.
        if (rig.Speed() > 1) {
            ASSERT_FALSE(Vc(rig).brakes.Active()) << "at " << rig.Speed() << " m/s";
        }
    }
    EXPECT_GT(rig.Speed(), 13) << "past the driver's top speed of 10, with nothing to hold it";
}

TEST_F(PowerTrain, ALimitFadesThePowerAndBrakesAbove105Percent) {
    Rig rig = Car();
    Vc(rig).SetSpeedLimiter(10);
    // Under a limit of 10 the power is untouched at 8 and gone at 10. At 9, halfway between, a
    // quarter is taken off, which fits the square of 0.5.
    for (const auto& [speed, reduction] :
         {std::pair{8.0f, 0.0f}, std::pair{9.0f, 0.25f}, std::pair{10.0f, 1.0f}, std::pair{12.0f, 1.0f}}) {
        Vc(rig).Input().SetVertical(1);
        StepAt(rig, speed);
        EXPECT_NEAR(Vc(rig).engine.PowerReduction(), reduction, 1e-4f) << speed;
    }
    // The car still rolls at about 12 m/s from the last case, so it first has to be slowed and
    // then held at the new limit.
    Vc(rig).SetSpeedLimiter(5);
    Throttle(rig, 1, 6);
    EXPECT_NEAR(rig.Speed(), 5, 0.3f) << "held near the limit with the throttle down";
}

TEST_F(PowerTrain, TheEngineRampsUpAfterTheIgnoreTime) {
    Rig rig = Car();
    Vc(rig).SetSpeedLimiter(10);
    // Fifteen steps of 0.02 s make up the 0.3 s during which input is ignored.
    for (int step = 1; step <= 15; ++step) {
        Vc(rig).Input().SetVertical(1);
        GetWorld().Step(FrameTime::FixedDeltaTime);
        ASSERT_EQ(Vc(rig).engine.CurrentPower(), 0) << "step " << step;
    }
    // Step 16 is 0.02 s into the ramp and gives about 0.31 of full power. Step 90, at 1.8 s, ends
    // the ramp at exactly full power.
    for (int step = 16; step <= 90; ++step) {
        Vc(rig).Input().SetVertical(1);
        GetWorld().Step(FrameTime::FixedDeltaTime);
        // The curve rises from 0.3 to 1 over the 1.5 s ramp.
        const float ramp = Clamp01((step * 0.02f - 0.3f) / 1.5f);
        ASSERT_NEAR(Vc(rig).engine.CurrentPower(), CarTuning.power * (0.3f + 0.7f * ramp), 0.05f) << "step " << step;
    }
}

TEST_F(PowerTrain, ReverseIsChosenAtOnceAndBrakesUntilTheCarRollsBack) {
    Rig rig = Car();
    Vc(rig).transmission.SetGear(1);
    Vc(rig).Input().SetVertical(-1);
    GetWorld().Step(FrameTime::FixedDeltaTime);
    EXPECT_EQ(Vc(rig).transmission.Gear(), -1);
    EXPECT_EQ(Vc(rig).engine.CurrentPower(), 0) << "the step's engine still saw first gear";
    EXPECT_TRUE(Vc(rig).brakes.Active());

    // Rolling back faster than 1 m/s in neutral, forward input keeps neutral and brakes.
    Vc(rig).transmission.SetGear(0);
    Vc(rig).Input().SetVertical(1);
    StepAt(rig, -2);
    EXPECT_EQ(Vc(rig).transmission.Gear(), 0);
    EXPECT_TRUE(Vc(rig).brakes.Active());
    // Neutral has a ratio of 0 in the gear table, so full throttle brings no torque to the wheel.
    EXPECT_EQ(rig.wheels[0]->MotorTorque(), 0);
}

TEST_F(PowerTrain, ASuspendedVehicleHoldsEveryWheelAndReadsNoInput) {
    Rig rig = Car();
    Throttle(rig, 1, 1);  // rolling, so that nothing holds it yet
    ASSERT_EQ(rig.wheels[0]->BrakeTorque(), 0);
    Vc(rig).SetActive(false);
    // Suspending acts within the call itself: a fifth of the brake torque, a single ray per wheel,
    // cleared input and a stopped engine, all before any step. The next step raises the brakes to
    // their full torque.
    for (auto* wheel : rig.wheels) {
        EXPECT_EQ(wheel->BrakeTorque(), 0.2f * CarTuning.brakeTorque);
        EXPECT_TRUE(wheel->SingleRay());
    }
    EXPECT_EQ(Vc(rig).Input().Vertical(), 0);
    EXPECT_FALSE(Vc(rig).engine.IsRunning());
    GetWorld().Step(FrameTime::FixedDeltaTime);
    for (auto* wheel : rig.wheels) EXPECT_EQ(wheel->BrakeTorque(), CarTuning.brakeTorque);

    Vc(rig).SetActive(true);
    // No step runs between waking and these checks, so the call itself must release the brakes and
    // restore the rays.
    for (auto* wheel : rig.wheels) {
        EXPECT_EQ(wheel->BrakeTorque(), 0);
        EXPECT_FALSE(wheel->SingleRay());
    }
    EXPECT_TRUE(Vc(rig).engine.IsRunning());
}

TEST_F(PowerTrain, AtACrawlTheBrakedTyresHoldAlongAndAcrossAndFasterTheBrakesWorkBySpeed) {
    Rig rig = Car();
    const auto sideways = [&] { return std::abs(glm::dot(BodyOf(rig).Velocity(), rig.object->Right())); };
    const auto enter = [&](float forwardSpeed, float sidewaysSpeed, int steps) {
        BodyOf(rig).SetVelocity(rig.object->Forward() * forwardSpeed + rig.object->Right() * sidewaysSpeed);
        Steps(steps);
    };
    // Two steps, 0.04 s, must take both the forward and the sideways creep below 0.03 m/s.
    enter(0.25f, 0.1f, 2);
    EXPECT_LT(rig.Speed(), 0.03f);
    EXPECT_LT(sideways(), 0.03f);
    // A quarter off 0.6 leaves 0.45 m/s, just above the bound of 0.42. A full hold as at a crawl
    // would stop the car and fail here.
    enter(0.6f, 0, 1);
    EXPECT_GT(rig.Speed(), 0.42f) << "a brake scaled by speed takes a quarter of it in a step";
}

TEST_F(PowerTrain, SteeringNarrowsWithSpeedAndTurnsAtItsRate) {
    Rig rig = Car();
    Vc(rig).steering.lowSpeedAngle = 30;
    Vc(rig).steering.highSpeedAngle = 14;
    Vc(rig).steering.crossoverSpeed = 20;
    StepAt(rig, 10);
    // 10 m/s is half the crossover speed, so the angle lies midway between 30 and 14 degrees, at
    // 22.
    EXPECT_NEAR(Vc(rig).steering.GetMaxAngle(), 22, 0.01f);

    rig.object->SetPose({0, 0, -150}, NoRotation);
    StepSeconds(4);  // at rest: the steering's reach narrows with any speed
    for (int step = 1; step <= 12; ++step) {
        Vc(rig).Input().SetHorizontal(1);
        GetWorld().Step(FrameTime::FixedDeltaTime);
        // The wheel turns 3.6 degrees a step, which is 180 degrees a second. Step 8 reaches 28.8,
        // and from step 9 on the low-speed limit of 30 holds it.
        ASSERT_NEAR(Vc(rig).steering.Angle(), std::min(3.6f * step, 30.0f), 1e-3f);
    }
    EXPECT_NEAR(rig.wheels[0]->SteerAngle(), 30, 1e-3f) << "the front axle steers";
    EXPECT_EQ(rig.wheels[2]->SteerAngle(), 0) << "the rear does not";
}

TEST_F(PowerTrain, TheGearTableRunsFromReverseThroughNeutral) {
    Rig rig = Car();
    auto& transmission = Vc(rig).transmission;
    // The table starts at reverse, so gear g sits at index g + 1: -1 finds -5 and 0 finds neutral.
    // Nine entries less those two leave seven forward gears, and gears outside -1 to 7 are
    // clamped.
    EXPECT_EQ(transmission.Gears(), (std::vector<float>{-5, 0, 8, 5.5f, 4, 3, 2.2f, 1.7f, 1.3f}));
    EXPECT_EQ(transmission.ForwardGearCount(), 7);
    transmission.SetGear(-3);
    EXPECT_EQ(transmission.Gear(), -1);
    EXPECT_EQ(transmission.GearRatio(), -5);
    transmission.SetGear(9);
    EXPECT_EQ(transmission.Gear(), 7);
    transmission.SetGear(0);
    Throttle(rig, 1, 5);
    EXPECT_EQ(transmission.Gear(), 1) << "the shift never goes past first";
}

TEST_F(PowerTrain, TheRemoteRecordReplacesAllFourValuesOrNothing) {
    GetWorld();
    GlobalVehicleSettings& settings = GlobalVehicleSettings::Instance();
    // Empty text, blanks, broken JSON and an array in place of an object all leave the defaults of
    // 1 and 0.3 standing.
    for (const char* unreadable : {"", "  \n", "{speed", "[1, 2]"}) {
        settings.Deserialize(unreadable);
        EXPECT_EQ(settings.SpeedMultiplier(), 1) << unreadable;
        EXPECT_EQ(settings.InputIgnoreDuration(), 0.3f) << unreadable;
    }
    // Fields that a readable record leaves out become 0 and do not keep their former value, so the
    // ignore time drops from 0.3 to 0. The two stop multipliers are turned into 1 only when read
    // through their getters.
    settings.Deserialize(R"({"speedMultiplier": 1.5})");
    EXPECT_EQ(settings.SpeedMultiplier(), 1.5f);
    EXPECT_EQ(settings.stopPowerMultiplier, 0);
    EXPECT_EQ(settings.StopPowerMultiplier(), 1) << "0 reads as 1";
    EXPECT_EQ(settings.StopDurationMultiplier(), 1);
    EXPECT_EQ(settings.InputIgnoreDuration(), 0);
    settings.Deserialize(
        R"({"speedMultiplier": 1, "stopPowerMultiplier": 2, "stopDurationMultiplier": 3, "inputIgnoreDuration": 0.5})");
    EXPECT_EQ(settings.StopPowerMultiplier(), 2);
    EXPECT_EQ(settings.StopDurationMultiplier(), 3);
    EXPECT_EQ(settings.InputIgnoreDuration(), 0.5f);
}

}  // namespace
