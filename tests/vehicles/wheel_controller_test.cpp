// The wheel on its own: spin in the air and after landing, its scan rays, its visual, its brake torque, and the step
// it takes after its vehicle's.
#include "vehicles/physics/wheel_controller.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"

namespace {

using Draxel::VehiclePhysics::WheelController;

class Wheels : public VehicleTest {};

TEST_F(Wheels, SpinFromTheAirEndsOnLandingSoAStoppedCarsWheelsStandStill) {
    BuildBox(GetWorld(), "Upper", {0, -0.5f, -60}, {40, 1, 120});
    BuildBox(GetWorld(), "Lower", {0, -2.5f, 100}, {40, 1, 200});
    Rig rig = BuildVehicle(GetWorld(), CarTuning, {0, 0, -100});
    StepSeconds(1);
    while (rig.wheels[0]->IsGrounded() || rig.wheels[3]->IsGrounded()) {
        rig.driver->VehicleInput({0, 1});
        Step();
        ASSERT_LT(rig.Position().z, 10) << "it never left the edge";
    }
    // In the air the wheels keep turning at the speed they rolled at, and their springs reach out.
    Drive(rig, {0, 0}, 0.2);
    ASSERT_FALSE(rig.wheels[0]->IsGrounded());
    const float rolling = CarTuning.forwardSpeed / CarTuning.tireRadius;
    for (auto* wheel : rig.wheels) {
        EXPECT_NEAR(wheel->wheel.angularVelocity, rolling, 0.1f * rolling);
        EXPECT_GT(wheel->SpringCompression(), 0.95f);
        EXPECT_EQ(wheel->ForwardFriction().force, 0);
        EXPECT_EQ(wheel->SideFriction().force, 0);
    }
    Drive(rig, {0, 0}, 10);
    ASSERT_LT(rig.Speed(), 0.01f);
    for (auto* wheel : rig.wheels) EXPECT_LT(std::abs(wheel->wheel.angularVelocity), 0.1f) << wheel->Host().Name();
}

TEST_F(Wheels, TheVisualWheelSitsOnTheSpringAndTurnsAsItRolls) {
    BuildGround(GetWorld());
    Rig rig = BuildVehicle(GetWorld(), CarTuning, {0, 0, -30});
    StepSeconds(2);
    WheelController& wheel = *rig.wheels[0];
    SceneObject& visual = *wheel.Visual();
    const Vec3 atRest = wheel.Host().InverseTransformPoint(visual.Position());
    EXPECT_NEAR(atRest.y, -wheel.spring.length, 1e-4f);
    EXPECT_NEAR(atRest.x, 0, 1e-4f);
    // Resting on its tyre: the scan's averaged contact curves in a little, so the centre rides at 0.95 r.
    EXPECT_NEAR(visual.Position().y, 0.95f * CarTuning.tireRadius, 0.02f * CarTuning.tireRadius);

    const Quat before = visual.Rotation();
    Drive(rig, {0, 1}, 0.8);
    EXPECT_GT(Angle(before, visual.Rotation()), 5.0f);
    EXPECT_GT(wheel.wheel.angularVelocity, 0) << "forward is a positive spin";
}

// A controller enabled again hooks in after its wheels; they must still roll on the torque of the step they are in.
TEST_F(Wheels, AVehicleEnabledAgainStillStepsItsWheelsAfterWritingTheirTorque) {
    BuildGround(GetWorld());
    Rig steady = BuildVehicle(GetWorld(), CarTuning, {-4, 0, 0});
    Rig toggled = BuildVehicle(GetWorld(), CarTuning, {4, 0, 0});
    StepSeconds(1);
    toggled.controller->SetEnabled(false);
    toggled.controller->SetEnabled(true);
    for (int frame = 0; frame < 60; ++frame) {
        steady.driver->VehicleInput({0, 1});
        toggled.driver->VehicleInput({0, 1});
        Step();
    }
    ASSERT_GT(steady.Speed(), 1);
    EXPECT_NEAR(toggled.Speed(), steady.Speed(), 1e-3f);
    for (size_t i = 0; i < steady.wheels.size(); ++i) {
        const float spin = steady.wheels[i]->wheel.angularVelocity;
        EXPECT_NEAR(toggled.wheels[i]->wheel.angularVelocity, spin, 1e-3f * std::max(1.0f, std::abs(spin))) << i;
    }
}

// Stepping up to the patch's end by floats gave a wheel of 1 m and one ray a second ray with nowhere to go.
TEST_F(Wheels, EachScanRayHasItsBufferSlot) {
    for (const auto& [radius, rays] :
         {std::pair{0.35f, 3}, std::pair{0.5f, 3}, std::pair{0.4f, 5}, std::pair{0.45f, 7}, std::pair{0.3f, 1},
          std::pair{1.0f, 1}, std::pair{0.33f, 4}, std::pair{0.27f, 9}}) {
        SceneObject& frame = GetWorld().CreateObject("Frame");
        frame.SetActive(false);
        frame.Add<Body>();
        SceneObject& mount = GetWorld().CreateObject("Mount", &frame);
        auto* wheel = mount.Add<WheelController>();
        wheel->wheel.tireRadius = radius;
        wheel->forwardScanResolution = rays;
        frame.SetActive(true);
        ASSERT_EQ(wheel->WheelHits().size(), static_cast<size_t>(rays)) << radius;
        EXPECT_NEAR(wheel->WheelHits().front().offset.y, -0.6f * radius, 1e-6f);
        if (rays > 1) {
            EXPECT_NEAR(wheel->WheelHits().back().offset.y, 0.6f * radius, 1e-5f);
        }
        wheel->SetTireRadius(radius * 1.37f);
        EXPECT_EQ(wheel->WheelHits().size(), static_cast<size_t>(rays));
        GetWorld().Destroy(&frame);
        Step();
    }
}

TEST_F(Wheels, ANegativeBrakeTorqueIsStoredAsNoneWithAWarning) {
    BuildGround(GetWorld());
    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0));
    LogRecorder log;
    rig.wheels[0]->SetBrakeTorque(-10);
    EXPECT_EQ(rig.wheels[0]->BrakeTorque(), 0);
    EXPECT_TRUE(log.Has(Log::Level::Warning, "Brake torque must be positive and so was set to 0."));
}

}  // namespace
