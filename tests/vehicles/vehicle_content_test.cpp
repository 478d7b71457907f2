// A vehicle described in designer data, as the shipped vehicles will be: every field list reads, the references
// between its parts resolve, and it drives.
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/modes/driver.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

// Based on GameTest and not VehicleTest, because the car and its settings are to come from the
// data written below instead of the rig builders.
class VehicleContent : public GameTest {};

// The wheel function returns two values, the object for the children list and its controller for
// the axles. A local named in two places, such as physics or hull, must resolve to the one
// component on the made car, not to a second copy. The rear axle leaves out steerCoefficient and
// so relies on its default.
constexpr const char* Car = R"(
local function wheel(name, x, z)
  local visual = object { name = "Visual" }
  local controller = WheelController {
    wheel = { tireRadius = 0.35, width = 0.25, visual = visual },
    spring = { maxLength = 0.35, maxForce = 9200 },
    damper = { unitBumpForce = 500, unitReboundForce = 600 },
    activeFrictionPreset = "Generic",
  }
  return object { name = name, layer = "Vehicle", position = { x, 0.54, z }, components = { controller },
                  children = { visual } }, controller
end
local fl, flWheel = wheel("FrontLeft", -0.8, 1.3)
local fr, frWheel = wheel("FrontRight", 0.8, 1.3)
local rl, rlWheel = wheel("RearLeft", -0.8, -1.3)
local rr, rrWheel = wheel("RearRight", 0.8, -1.3)
local hull = BoxCollider { size = { 1.8, 1.1, 4.2 }, center = { 0, 0.85, 0 } }
local physics = VehicleController {
  engine = { power = 20 },
  brakes = { maxTorque = 1500 },
  steering = { lowSpeedAngle = 35, highSpeedAngle = 20 },
  axles = {
    { leftWheel = { wheelController = flWheel }, rightWheel = { wheelController = frWheel },
      geometry = { steerCoefficient = 1, antiRollBarForce = 5500 } },
    { leftWheel = { wheelController = rlWheel }, rightWheel = { wheelController = rrWheel },
      geometry = { antiRollBarForce = 4400 } },
  },
  trailer = { inputType = "RotateWithBreak", attachmentPointMode = "Forward" },
}
local driver = Driver { engine = { maxForwardSpeed = 10, maxBackwardSpeed = 5,
                                   accelerationCurve = { keys = { { time = 0, value = 0.3 }, { time = 1, value = 1 } } },
                                   steeringToSpeedCurve = { keys = { { time = 0, value = 1 } } } } }
return object {
  name = "Car", layer = "Vehicle",
  components = {
    Body { mass = 1500, centerOfMass = { 0, 0.5, 0 } }, hull, physics, driver,
    DriverVehicleController { vehicleController = physics },
    CollisionTracker { vehicleController = physics, detectorColliders = { hull } },
  },
  children = { fl, fr, rl, rr },
}
)";

TEST_F(VehicleContent, ACarDescribedInDataDrives) {
    // The car and its wheels are on the Vehicle layer, which the wheel scan is told to ignore, so
    // that a wheel looks for the ground and not its own hull.
    WriteContent(
        "settings/global_vehicle_settings",
        R"(return GlobalVehicleSettings { wheelData = { scanIgnoreLayers = { "IgnoreRaycast", "Vehicle" } } })");
    WriteContent("vehicles/test_car", Car);
    // Recording starts before the template is loaded, so that reading errors are caught too and
    // printed if the load fails.
    LogRecorder log;
    World& world = GetWorld();
    SceneObject& ground = world.CreateObject("Ground");
    // The box is 1 m thick, so a centre at -0.5 puts its top at y = 0.
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>()->SetSize({100, 1, 100});
    Template* car = world.Assets().Load<Template>("vehicles/test_car");
    ASSERT_NE(car, nullptr) << log.All();
    SceneObject& made = world.Instantiate(*car);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
    // Warnings count as well, so that a field which is merely complained about fails the test
    // along with one that cannot be read.
    EXPECT_EQ(log.Count(Log::Level::Warning), 0) << log.All();

    auto& physics = *made.Find<Draxel::VehiclePhysics::VehicleController>();
    auto& driving = *made.Find<Game::Vehicle::DriverVehicleController>();
    // The mode is given its driver before it is started, and started before it receives input.
    driving.Initialize(made.Find<Game::Vehicle::Driver>());
    driving.Started({});
    // The wheel centres start at 0.54 with a radius of 0.35, which leaves the tyres 0.19 m above
    // the ground; the car drops onto its springs first.
    StepSeconds(1);
    // Four wheels from two axles show that the references to the wheel controllers arrived.
    ASSERT_EQ(physics.Wheels().size(), 4u);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        // Input is given anew before every step, for 180 frames.
        driving.VehicleInput({0, 1});
        Step();
    }
    EXPECT_GT(made.Position().z, 5);
    // With no steering and a layout that mirrors left and right, a sideways drift would point to a
    // wheel read wrongly.
    EXPECT_NEAR(made.Position().x, 0, 0.05f);
}

}  // namespace
