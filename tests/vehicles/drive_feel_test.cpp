// How the car and the truck drive on the real physics, against the working values they are tuned to: they settle
// and sleep, on a slope too, pull away at once, run straight to top speed, stop when let go, turn at full lock
// without tipping, and reverse.
#include "engine/physics/body.h"
#include "vehicle_test.h"

namespace {

using Draxel::VehiclePhysics::VehicleController;

// The measured values a vehicle is tuned to. The tests allow 10 % around the time, the distance
// and the radius, and one degree around the roll.
struct Expected {
    const VehicleTuning* vehicle;
    // Seconds from rest, at full throttle, to 90 % of the forward top speed.
    float ninetyPercentSeconds;
    // Metres covered between letting go at top speed and standing still.
    float stoppingMetres;
    // Radius of the circle driven with full steering and full throttle together.
    float turnRadiusMetres;
    float rollDegrees;
};

// With the 10 % margin, the car's 2.7 s accepts about 2.43 to 2.97 s, and its 8.9 m accepts about
// 8.0 to 9.8 m.
const Expected Tuned[] = {{&CarTuning, 2.7f, 8.9f, 12.3f, 3}, {&TruckTuning, 2.9f, 6.0f, 9.4f, 4}};

class DriveFeel : public VehicleTest {
protected:
    /// Full throttle from rest until the speed passes 90 % of the top speed; seconds, or -1.
    float TimeTo90Percent(Rig& rig, float topSpeed) {
        // The input is given anew before each step, and the search ends after ten seconds. Passing
        // the mark in frame 162 returns 162 / 60 = 2.7; the -1 of a run that never gets there
        // fails the caller's comparison.
        for (int frame = 1; frame <= 60 * 10; ++frame) {
            rig.driver->VehicleInput({0, 1});
            Step();
            if (rig.Speed() > 0.9f * topSpeed) return frame / 60.0f;
        }
        return -1;
    }
    // The result is dereferenced unchecked, so the Body has to sit on the vehicle's own object.
    Body& BodyOf(const Rig& rig) { return *rig.object->Find<Body>(); }
};

TEST_F(DriveFeel, SettlesAndSleepsOnTheFlatAndOnASlope) {
    for (const Expected& tuned : Tuned) {
        for (float slope : {0.0f, 10.0f}) {
            SCOPED_TRACE(testing::Message() << tuned.vehicle->name << " on " << slope << " degrees");
            SceneObject& ground = BuildGround(GetWorld(), Vec3(0), slope);
            Rig rig = BuildVehicle(GetWorld(), *tuned.vehicle, Vec3(0));
            // The vehicle is tilted by the same angle as the ground, so it starts parallel to the
            // slope and does not have to drop onto it.
            rig.object->SetRotation(AngleAxis(-slope, Axes::Right));  // facing uphill
            StepSeconds(5);
            EXPECT_TRUE(BodyOf(rig).IsSleeping());
            // The reference position is taken after the body has gone to sleep, so the springs'
            // settling does not count as drift. Less than a millimetre is allowed over the next
            // minute.
            const Vec3 settled = rig.Position();
            StepSeconds(60);
            EXPECT_TRUE(BodyOf(rig).IsSleeping());
            EXPECT_LT(glm::distance(rig.Position(), settled), 0.001f) << "drift in a minute";
            // The next case builds at the same spot, so vehicle and ground are destroyed and a
            // step is run before it begins.
            GetWorld().Destroy(rig.object);
            GetWorld().Destroy(&ground);
            Step();
        }
    }
}

TEST_F(DriveFeel, PullsAwayAtOnceAfterStanding) {
    BuildGround(GetWorld());
    Rig parked = BuildVehicle(GetWorld(), CarTuning, {-5, 0, 0});
    StepSeconds(10);
    ASSERT_TRUE(BodyOf(parked).IsSleeping());
    // The second car has stood for only half a second when both pull away, and serves as the
    // yardstick for the one that has slept. They stand ten metres apart so that they do not touch.
    Rig fresh = BuildVehicle(GetWorld(), CarTuning, {5, 0, 0});
    StepSeconds(0.5);
    for (int frame = 0; frame < 60; ++frame) {
        parked.driver->VehicleInput({0, 1});
        fresh.driver->VehicleInput({0, 1});
        Step();
    }
    EXPECT_GT(parked.Speed(), 1.0f);
    EXPECT_NEAR(parked.Speed(), fresh.Speed(), 0.05f * fresh.Speed()) << "standing costs nothing";
}

// A parked vehicle asleep leaves its step undone; knocked, it stands on its brakes again, and switched on, it drives.
TEST_F(DriveFeel, AParkedVehicleAsleepHoldsWhenKnockedAndDrivesWhenSwitchedOn) {
    BuildGround(GetWorld());
    Rig parked = BuildVehicle(GetWorld(), CarTuning, Vec3(0));
    // Switching the controller off is what makes this a parked vehicle; its body stays in the
    // physics and can still be pushed.
    parked.controller->SetActive(false);
    StepSeconds(10);
    ASSERT_TRUE(BodyOf(parked).IsSleeping());
    // The height at rest is kept to show later that the springs carry the car again after the
    // knock, and that it has not sunk.
    const float standing = parked.Position().y;

    // The push goes straight into the body, past the controller. From 1.5 m/s the car has to be at
    // rest within a second and within half a metre.
    BodyOf(parked).SetVelocity(parked.object->Forward() * 1.5f);
    StepSeconds(1);
    EXPECT_LT(parked.Speed(), 0.05f);
    EXPECT_LT(glm::distance(parked.Position(), Vec3(0, standing, 0)), 0.5f) << "held by its brakes";
    StepSeconds(5);
    EXPECT_TRUE(BodyOf(parked).IsSleeping());
    EXPECT_NEAR(parked.Position().y, standing, 0.01f) << "on its springs";

    parked.controller->SetActive(true);
    Drive(parked, {0, 1}, 1);
    EXPECT_GT(parked.Speed(), 1.0f);
}

TEST_F(DriveFeel, RunsStraightToTopSpeedAndStopsWhenLetGo) {
    for (const Expected& tuned : Tuned) {
        SCOPED_TRACE(tuned.vehicle->name);
        SceneObject& ground = BuildGround(GetWorld(), {0, 0, 0}, 0, 400);
        // The run heads along +z, so it starts far back to have its length ahead of it.
        Rig rig = BuildVehicle(GetWorld(), *tuned.vehicle, {0, 0, -150});
        StepSeconds(1);
        const float ninety = TimeTo90Percent(rig, tuned.vehicle->forwardSpeed);
        // Six more seconds of full throttle take the car from 90 % to its top speed, which is then
        // checked to 2 %.
        Drive(rig, {0, 1}, 6);
        EXPECT_NEAR(ninety, tuned.ninetyPercentSeconds, 0.1f * tuned.ninetyPercentSeconds);
        EXPECT_NEAR(rig.Speed(), tuned.vehicle->forwardSpeed, 0.02f * tuned.vehicle->forwardSpeed);
        EXPECT_LT(std::abs(rig.Heading()), 0.5f);
        // The run began at x = 0, so x is itself the drift to the side.
        EXPECT_LT(std::abs(rig.Position().x), 0.05f);

        const Vec3 released = rig.Position();
        Drive(rig, {0, 0}, 8);
        const float stopping = glm::distance(rig.Position(), released);
        EXPECT_NEAR(stopping, tuned.stoppingMetres, 0.1f * tuned.stoppingMetres);
        // A sleeping body proves that the distance measured above is the whole stopping distance
        // and that the car is not still rolling.
        EXPECT_TRUE(BodyOf(rig).IsSleeping());
        EXPECT_EQ(rig.controller->transmission.Gear(), 0);
        // The measured figures go into the test report, where they can be read when the table is
        // tuned again.
        RecordProperty(std::string(tuned.vehicle->name) + "NinetyPercentSeconds", std::to_string(ninety));
        RecordProperty(std::string(tuned.vehicle->name) + "StoppingMetres", std::to_string(stopping));
        GetWorld().Destroy(rig.object);
        GetWorld().Destroy(&ground);
        Step();
    }
}

TEST_F(DriveFeel, TurnsAtFullLockWithoutTipping) {
    for (const Expected& tuned : Tuned) {
        SCOPED_TRACE(tuned.vehicle->name);
        SceneObject& ground = BuildGround(GetWorld());
        Rig rig = BuildVehicle(GetWorld(), *tuned.vehicle, {0, 0, -60});
        Drive(rig, {0, 1}, 6);
        Bounds circle;
        float roll = 0, lowestUp = 1;
        // The lowest up value is taken over all twelve seconds, so a tip while turning in is
        // caught; circle and roll leave out the first four.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            rig.driver->VehicleInput({1, 1});
            Step();
            lowestUp = std::min(lowestUp, rig.object->Up().y);
            if (frame < 60 * 4) continue;  // the turn sets in
            circle.Include(rig.Position());
            roll = std::max(roll, std::abs(rig.Roll()));
        }
        // Each side of the box around a full circle is a diameter, so their sum over four is the
        // radius: (24.6 + 24.6) / 4 = 12.3. The recorded eight seconds have to take in a whole
        // round, or the sides come out short.
        const float radius = (circle.Size().x + circle.Size().z) / 4;
        EXPECT_NEAR(radius, tuned.turnRadiusMetres, 0.1f * tuned.turnRadiusMetres);
        EXPECT_NEAR(roll, tuned.rollDegrees, 1.0f);
        // An up value of 0.95 is a lean of about 18 degrees, well beyond the 3 and 4 degrees
        // expected.
        EXPECT_GT(lowestUp, 0.95f) << "it leans, it does not tip";
        EXPECT_GT(rig.Heading(), -180);  // turning right: it went round, not off
        RecordProperty(std::string(tuned.vehicle->name) + "TurnRadiusMetres", std::to_string(radius));
        RecordProperty(std::string(tuned.vehicle->name) + "RollDegrees", std::to_string(roll));
        GetWorld().Destroy(rig.object);
        GetWorld().Destroy(&ground);
        Step();
    }
}

TEST_F(DriveFeel, ReversesAndStopsAgain) {
    for (const Expected& tuned : Tuned) {
        SCOPED_TRACE(tuned.vehicle->name);
        SceneObject& ground = BuildGround(GetWorld());
        Rig rig = BuildVehicle(GetWorld(), *tuned.vehicle, {0, 0, 40});
        StepSeconds(1);
        Drive(rig, {0, -1}, 6);
        EXPECT_EQ(rig.controller->transmission.Gear(), -1);
        EXPECT_NEAR(rig.controller->ForwardVelocity(), -tuned.vehicle->backwardSpeed,
                    0.03f * tuned.vehicle->backwardSpeed);
        // The vehicle backs towards smaller z from 40, so ending below 25 means it has covered at
        // least 15 m.
        EXPECT_LT(rig.Position().z, 40 - 15);
        EXPECT_LT(std::abs(rig.Heading()), 0.5f);
        Drive(rig, {0, 0}, 5);
        EXPECT_TRUE(BodyOf(rig).IsSleeping());
        GetWorld().Destroy(rig.object);
        GetWorld().Destroy(&ground);
        Step();
    }
}

}  // namespace
