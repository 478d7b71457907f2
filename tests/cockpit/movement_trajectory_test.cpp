// The trajectory line: its curve for a steer angle, where it stands and when it shows, and that the vehicle then
// drives along it, the shipped fleet too.
#include "cockpit/guidance/movement_trajectory.h"

#include <functional>

#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/guidance/movement_trajectory_settings.h"
#include "cockpit/guidance/trajectory_line.h"
#include "cockpit_test.h"
#include "engine/render/components/path_strip.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver.h"
#include "vehicles/physics/wheel_controller.h"

namespace {

using namespace Game::MovementTrajectorySystem;

// Measures the line in two ways: by its control points for a given angle, and by driving a vehicle
// and comparing its front axle with the strip as drawn.
class TrajectoryTest : public CockpitTest {
protected:
    // Creates the trajectory and gives it the vehicle but leaves Initialize to the caller, who may
    // want to change the settings in between.
    MovementTrajectory& Trajectory(Rig& rig) {
        auto* trajectory = GetWorld().CreateObject("Level").Add<MovementTrajectory>();
        EXPECT_TRUE(trajectory->TrySetVehicle(InfoOf(rig)));
        return *trajectory;
    }
    // The trajectory keeps the forward line first and the backward one second.
    static TrajectoryLine& Line(MovementTrajectory& trajectory, bool forward) {
        return *trajectory.Lines()[forward ? 0 : 1];
    }
    /// The drawn strip's middle line in the world, a point every 10 cm.
    static std::vector<Vec3> DrawnCurve(const TrajectoryLine& line) {
        const BezierPath& path = line.meshCreator->Path();
        std::vector<Vec3> points;
        // The path is in the line's own space, so each point is taken into the world. The far end
        // can be missed by up to a step: a path of 4.05 m gives 41 points, the last at about 4.0.
        for (float d = 0; d <= path.Length(); d += 0.1f) points.push_back(line.Host().TransformPoint(path.PointAt(d)));
        return points;
    }
    // Height is left out, because the strip lies near the ground and the axle is at the height of
    // the wheels. The distance is to the nearest sample, so a point exactly on the line but midway
    // between two samples reads about 0.05 m. An empty curve gives infinity.
    static float DistanceTo(const std::vector<Vec3>& curve, const Vec3& point) {
        float nearest = INFINITY;
        for (const Vec3& on : curve)
            nearest = std::min(nearest, glm::distance(Vec3(on.x, 0, on.z), Vec3(point.x, 0, point.z)));
        return nearest;
    }
    /// Turns the wheel an eighth of a turn to the right and holds it: how far the front axle strays from the line
    /// that then shows, from half a metre on, while it covers the line's length.
    float StrayFromTheLine(const DriveVehicleDashboard& dashboard, MovementTrajectory& trajectory,
                           const std::function<Vec3()>& frontAxle) {
        Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
        TurnWheel(dashboard, 0, 45);
        // Time for the vehicle to gather speed and for the steered wheels to reach their angle, as
        // the line is read once and has to hold for the whole run.
        StepSeconds(3);
        const TrajectoryLine& line = Line(trajectory, true);
        EXPECT_TRUE(line.IsVisible());
        // Copied as world points at this moment. The line travels with the vehicle, so comparing
        // with the live one would not tell whether the vehicle followed it.
        const std::vector<Vec3> curve = DrawnCurve(line);
        // Fewer than 41 points means a line under about 4 m, too short to judge. A fatal assertion
        // cannot be used in a function that returns a value, so the failure is recorded by hand,
        // and infinity makes the caller's own check fail too.
        if (curve.size() <= 40) {
            ADD_FAILURE() << "a line of " << curve.size() << " points";
            return INFINITY;
        }
        const Vec3 start = frontAxle();
        // The straight distance between the ends, which is no longer than the bent line itself, so
        // the axle is not asked to run past the end.
        const float length = glm::distance(curve.front(), curve.back());
        float worst = 0, travelled = 0;
        Vec3 last = start;
        // The frame limit of 1200 ends the loop for a vehicle that is stuck. The check after it
        // then fails, as the length was not covered.
        for (int frame = 0; frame < 60 * 20 && travelled < length; ++frame) {
            Step();
            travelled += glm::distance(frontAxle(), last);
            last = frontAxle();
            // The line starts a little ahead of the front axle, so over the first stretch the
            // nearest point would be its beginning and the distance would mean nothing.
            if (glm::distance(last, start) > 0.5f) worst = std::max(worst, DistanceTo(curve, last));
        }
        EXPECT_GE(travelled, length);
        return worst;
    }
    // The middle between the first two wheels, which are the front pair. The visuals are used
    // because they are what the player sees against the strip.
    Vec3 FrontAxle(const Rig& rig) const {
        return (rig.wheels[0]->Visual()->Position() + rig.wheels[1]->Visual()->Position()) * 0.5f;
    }
};

TEST_F(TrajectoryTest, TheCurveBendsByTheSteerAngle) {
    Rig rig = Car();
    Drive(rig);
    MovementTrajectory& trajectory = Trajectory(rig);
    trajectory.Initialize();
    const TrajectoryLine& forward = Line(trajectory, true);
    const TrajectoryLine& backward = Line(trajectory, false);
    const float wheelbase = CarTuning.wheelbase, fix = 0.85f;
    // Turning radii of a car with one steered axle: the front axle runs on wheelbase / sin and the
    // rear axle on wheelbase / tan. With a wheelbase of 2.5 and 30 degrees these are 5 and 4.33,
    // or 4.25 and 3.68 after the factor of 0.85.
    const float forward30 = wheelbase / std::sin(30 * DegreesToRadians) * fix;
    const float backward30 = wheelbase / std::tan(30 * DegreesToRadians) * fix;
    struct Case {
        const TrajectoryLine* line;
        float steer;
        Vec3 end;
    };
    // The bent curves are quarter circles, so the end lies one radius to the side and one radius
    // along. Without steering the line runs 20 straight on. Steering right while reversing still
    // bends to the right, towards -z.
    for (const Case& c : {Case{&forward, 0, {0, 0, 20}}, Case{&forward, 30, {forward30, 0, forward30}},
                          Case{&forward, -30, {-forward30, 0, forward30}},
                          Case{&backward, 30, {backward30, 0, -backward30}}, Case{&backward, 0, {0, 0, -20}}}) {
        SCOPED_TRACE(c.steer);
        const std::array<Vec3, 4> points = c.line->ControlPoints(c.steer);
        EXPECT_EQ(points[0], Vec3(0));
        EXPECT_LT(glm::distance(points[3], c.end), 0.02f);
    }
    // Below the smallest angle the curve is part way between straight and that angle's arc.
    const Vec3 arc = forward.ControlPoints(2)[3], straight = forward.ControlPoints(0)[3];
    // The smallest angle is 2 degrees here, so 1 degree is a share of 0.5 between the straight end
    // and the arc's end.
    EXPECT_LT(glm::distance(forward.ControlPoints(1)[3], Slerp(straight, arc, 0.5f)), 1e-3f);
    // The line reads the settings on every call, so the change works without a new Initialize. At
    // 5 degrees the radius of a 2.5 wheelbase would be about 24, so the limit of 10 decides.
    MovementTrajectorySettings::Instance().maxLength = 10;
    EXPECT_LT(glm::distance(forward.ControlPoints(5)[3], Vec3(10, 0, 10)), 1e-4f) << "the radius is cut";
}

TEST_F(TrajectoryTest, AtASteadySpeedTheVehicleDrivesAlongTheLine) {
    // The steering narrows as the speed rises, so the line shows the way only while the speed holds.
    Rig rig = Car();
    auto& driver = *rig.object->Find<Game::Vehicle::Driver>();
    // The limit is lowered before the driver is handed over again by Initialize, so the whole run
    // goes at the low speed.
    driver.engine.maxForwardSpeed = 4;
    rig.driver->Initialize(&driver);
    DriveVehicleDashboard& dashboard = Drive(rig);
    MovementTrajectory& trajectory = Trajectory(rig);
    trajectory.Initialize();
    const float stray = StrayFromTheLine(dashboard, trajectory, [&] { return FrontAxle(rig); });
    // Without this a vehicle going straight along a straight line would pass too, and say nothing
    // about the bend.
    EXPECT_GT(rig.controller->axles[0].leftWheel.SteerAngle(), 5) << "the curve is bent";
    // Half the width is the distance from the middle line to the edge of the strip.
    EXPECT_LT(stray, Line(trajectory, true).meshCreator->width / 2) << "the front axle stays on the strip";
}

TEST_F(TrajectoryTest, EveryShippedVehicleDrivesAlongItsLine) {
    for (const char* path :
         {"vehicles/car", "vehicles/pickup", "vehicles/police_car", "vehicles/dump_truck", "vehicles/euro_truck"}) {
        SCOPED_TRACE(path);
        // All vehicles run one after another in the same world, so each gets its own ground and
        // takes it away again at the end.
        SceneObject& ground = BuildGround(GetWorld(), Vec3(0), 0, 400);
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path));
        // Put down 5 cm above the ground and given half a second to drop and settle on its wheels
        // before anything is measured.
        root.SetPosition({0, 0.05f, 0});
        StepSeconds(0.5);
        auto& info = *root.Find<Game::Vehicle::VehicleInfo>();
        Game::Vehicle::VehicleVariant& skin = *info.CurrentVehicleVariant();
        auto& physics = *skin.GetVehicleController();
        Game::Vehicle::DriverVehicleController* mode = nullptr;
        // Fills mode, which is dereferenced below, so the test stops here if the skin has no such
        // controller.
        ASSERT_TRUE(skin.TryGetController(mode));
        auto& driver = *skin.Host().Find<Game::Vehicle::Driver>();
        driver.engine.maxForwardSpeed = 4;  // as above: slow enough that the steering holds its angle
        mode->Initialize(&driver);
        auto& dashboard = *skin.Host().Find<DashboardController>()->CreateDashboard<DriveVehicleDashboard>();
        dashboard.Initialize(*mode, DriveVehicleDashboard::DriverDashboardVariant::Drive);
        skin.Host().Find<DashboardController>()->ShowDashboard();
        // Waits for as many frames as showing takes, up to 120, because the presses need the
        // dashboard in its place. The check after it catches a dashboard that did not get there.
        for (int frame = 0; frame < 120 && !dashboard.IsShown().Get(); ++frame) Step();
        ASSERT_TRUE(dashboard.IsShown().Get());
        auto& trajectory = *GetWorld().CreateObject("Level").Add<MovementTrajectory>();
        ASSERT_TRUE(trajectory.TrySetVehicle(info));
        trajectory.Initialize();

        const float stray = StrayFromTheLine(dashboard, trajectory, [&] {
            // A shipped vehicle has no rig to list its wheels, so the front axle is found through
            // the physics, where the first axle is the front one.
            const Draxel::VehiclePhysics::Axle& front = physics.axles.front();
            return (front.leftWheel.wheelController->Visual()->Position() +
                    front.rightWheel.wheelController->Visual()->Position()) *
                   0.5f;
        });
        EXPECT_GT(physics.axles.front().leftWheel.SteerAngle(), 5) << "the curve is bent";
        EXPECT_LT(stray, Line(trajectory, true).meshCreator->width / 2) << "the front axle stays on the strip";
        // Keeps the measured stray of each vehicle in the test report, so a drift within the limit
        // can be seen too.
        RecordProperty(std::string(path) + "OffTheLineMetres", std::to_string(stray));
        // The measuring run leaves the finger down at 45 degrees. It has to lift there, or the
        // next vehicle would start with a finger already held.
        Release(ScreenOf(dashboard, RimPoint(dashboard, 45)));
        for (SceneObject* each : {&trajectory.Host(), &root, &ground}) GetWorld().Destroy(each);
        Step();
    }
}

TEST_F(TrajectoryTest, OnlyTheLineOfTheLeversDirectionShowsAndOnlyWithADriveDashboard) {
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    MovementTrajectory& trajectory = Trajectory(rig);
    trajectory.Initialize();
    Step();
    EXPECT_TRUE(Line(trajectory, true).IsVisible());
    EXPECT_FALSE(Line(trajectory, false).IsVisible());
    const SceneObject& start = Line(trajectory, true).Host();
    // In the vehicle's space the axles lie half a wheelbase before and behind the origin, so a
    // larger z is ahead of the front axle. The backward line is checked the same way with the sign
    // turned.
    EXPECT_GT(rig.object->InverseTransformPoint(start.Position()).z, CarTuning.wheelbase / 2)
        << "ahead of the front axle";

    const Vec2 lever = ScreenOf(dashboard, dashboard.DriverShifter()->Host().Position());
    Press(lever);
    Release(lever);
    TrajectoryLine& backward = Line(trajectory, false);
    // No frame is stepped after the tap, so the lines must swap in answer to the lever itself and
    // not at the next update.
    EXPECT_FALSE(Line(trajectory, true).IsVisible());
    EXPECT_TRUE(backward.IsVisible());
    EXPECT_LT(rig.object->InverseTransformPoint(backward.Host().Position()).z, -CarTuning.wheelbase / 2);
    EXPECT_LT(backward.Opacity(0), 0.5f) << "it fades in";
    // The fade is over after 0.2 s and settles on the lower end of the alpha range at this point
    // of the line.
    StepSeconds(0.2);
    EXPECT_NEAR(backward.Opacity(0), MovementTrajectorySettings::Instance().Data().alphaRange.min, 1e-5f);

    Dashboards(rig).HideDashboard();
    // Hiding takes time, but the lines must go as it begins, so this is checked without a step.
    EXPECT_FALSE(backward.IsVisible());
    EXPECT_FALSE(Line(trajectory, true).IsVisible());
}

TEST_F(TrajectoryTest, AVehicleThatCannotSteerOrLacksAWheelVisualGetsNoLine) {
    Rig rig = Car();
    auto* trajectory = GetWorld().CreateObject("Level").Add<MovementTrajectory>();
    // Each refusal below has a single cause: what the step before spoilt is put right first. Here
    // no axle steers at all, and one steering axle is then enough to be accepted.
    for (auto& axle : rig.controller->axles) axle.geometry.steerCoefficient = 0;
    EXPECT_FALSE(trajectory->TrySetVehicle(InfoOf(rig)));
    rig.controller->axles[0].geometry.steerCoefficient = 1;
    EXPECT_TRUE(trajectory->TrySetVehicle(InfoOf(rig)));
    // A rear wheel, to show that the visuals of all the wheels are asked for and not just those of
    // the steered ones.
    rig.wheels[3]->wheel.visual = nullptr;
    EXPECT_FALSE(trajectory->TrySetVehicle(InfoOf(rig)));
    // Borrowed from its neighbour so that the missing visual cannot be the reason for the refusal
    // that follows.
    rig.wheels[3]->wheel.visual = rig.wheels[2]->wheel.visual;
    GetWorld().Destroy(&Dashboards(rig));
    // The destroyed component is gone after a frame, and the vehicle is offered again after that.
    Step();
    EXPECT_FALSE(trajectory->TrySetVehicle(InfoOf(rig))) << "a skin without dashboards";
}

TEST_F(TrajectoryTest, AVehicleKindsMultiplierStretchesItsLine) {
    Rig rig = Car();
    Drive(rig);
    MovementTrajectory& trajectory = Trajectory(rig);
    MovementTrajectoryData& data = MovementTrajectorySettings::Instance().Data();
    // With both ends of the range at 4 the length does not depend on where in the range it falls,
    // so the multiplier is the one thing that changes it.
    data.forwardLengthRange = {4, 4};
    trajectory.Initialize();
    const TrajectoryLine& line = Line(trajectory, true);
    // The second argument is the length of the curve, made large here so that it does not cut
    // anything off.
    EXPECT_EQ(line.DrawnLength(0, 100), 4);
    for (const auto& [multiplier, length] : {std::pair{1.5f, 6.0f}, std::pair{0.0f, 4.0f}, std::pair{-1.0f, 4.0f}}) {
        // The entry for another kind comes first and must be passed over. The second car entry
        // must stay unused even when the first is 0 or -1: the length is then the plain 4 and not
        // 8.
        data.vehicleDatas = {{VehicleType::DumpTruck, 3}, {VehicleType::Car, multiplier}, {VehicleType::Car, 2}};
        EXPECT_EQ(line.DrawnLength(0, 100), length) << "the first entry of the kind counts, and only above 0";
    }
    EXPECT_EQ(line.DrawnLength(0, 5), 4) << "never beyond the curve";
    data.vehicleDatas = {{VehicleType::Car, 2}};
    // The multiplier makes 4 * 2 = 8, which the curve of 5 cuts down to 5.
    EXPECT_EQ(line.DrawnLength(0, 5), 5);
    // A kind without an entry gets the plain length.
    EXPECT_EQ(data.GetLength(VehicleType::None, 0, true), 4);
}

TEST_F(TrajectoryTest, TheRemoteRecordReplacesTheWholeRecordOrNothing) {
    MovementTrajectorySettings& settings = MovementTrajectorySettings::Instance();
    const int shipped = settings.Data().levelCount;
    // Empty, blank, broken, and valid JSON that is not an object: in each case the record must
    // stay as it was.
    for (const char* text : {"", "  ", "{ not json", "[1, 2]"}) {
        settings.DeserializeData(text);
        EXPECT_EQ(settings.Data().levelCount, shipped) << text;
    }
    // The minimum is above the maximum here, and the values are still taken as they come, without
    // being swapped or clamped.
    settings.DeserializeData(R"({"levelCount": 1, "forwardLengthRange": {"min": 4, "max": 3}})");
    EXPECT_EQ(settings.Data().levelCount, 1);
    EXPECT_EQ(settings.Data().forwardLengthRange.max, 3);
    EXPECT_EQ(settings.Data().backwardLengthRange.max, 2) << "keys left out take the record's defaults";
    settings.SerializeData();
    // Changed after writing, so that the 1 read back can have come only from the written copy.
    settings.Data().levelCount = 7;
    settings.DeserializeData();
    EXPECT_EQ(settings.Data().levelCount, 1) << "the designers' copy reads back";
}

}  // namespace
