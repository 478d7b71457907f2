// The level camera: placement tweens, the flight onto the follow pose and the following after it, a follow point
// that goes away mid-flight, the lead, look-at mode, and the camera zones that answer only the current vehicle.
#include "engine/render/components/camera.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_trigger.h"
#include "support/game_test.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

using namespace Game::CameraSystem;
using Game::CameraInfo;
using Flight = CameraController::TransitionType;

// Angle and extra offset default to zero, so Placement(10, 10) is a plain view from 10 up and 10
// back. Tests compare whole CameraInfo values against it.
CameraInfo Placement(float height, float radius, float angle = 0, Vec3 additional = Vec3(0)) {
    CameraInfo info;
    info.height = height;
    info.radius = radius;
    info.rotateAngle = angle;
    info.additionalOffset = additional;
    return info;
}

// Fixture with one camera object and one follow point. Camera and controller sit on the same
// object, so the position and forward of Eye() show what the controller has done.
class CameraTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneObject& object = GetWorld().CreateObject("LevelCamera");
        // The object stays inactive until the camera link, the placement and both durations are
        // set, so that activation finds a complete controller.
        object.SetActive(false);
        camera = object.Add<Camera>();
        controller = object.Add<CameraController>();
        controller->mainCamera = camera;
        // Written straight to the current value and not through UpdateOffset, so no tween is
        // running when a test begins.
        controller->currentCameraInfoValue = Placement(10, 10);
        controller->startTransition.duration = 1;
        controller->stageTransition.duration = 1;
        object.SetActive(true);
        // The follow point starts at the origin, which makes Rest() equal (0, 10, -10) until a
        // test moves it.
        follow = &GetWorld().CreateObject("FollowPoint");
    }
    SceneObject& Eye() { return camera->Host(); }
    /// Where the camera sits at rest on the follow point.
    Vec3 Rest() { return follow->Position() + Vec3(0, 10, -10); }

    Camera* camera = nullptr;
    CameraController* controller = nullptr;
    SceneObject* follow = nullptr;
};

TEST_F(CameraTest, APlacementTweenStartsFromWhereARunningOneHasGotAndTimeZeroIsAtOnce) {
    // Height goes from 10 to 20 over one second. A linear tween would read 15 at the half; the
    // band from 12 to 18 leaves room for an easing curve.
    controller->UpdateOffset(Placement(20, 30, 90), 1);
    StepSeconds(0.5);
    const CameraInfo halfway = controller->GetCameraInfo();
    EXPECT_GT(halfway.height, 12);
    EXPECT_LT(halfway.height, 18);
    // The new target is 0 and only one frame passes. A tween restarted from 20 would fail the
    // first check, and one restarted from 10 would fail the second, because halfway is above 12.
    controller->UpdateOffset(Placement(0, 10), 1);
    Step();
    EXPECT_LT(controller->GetCameraInfo().height, halfway.height);
    EXPECT_GT(controller->GetCameraInfo().height, halfway.height - 1) << "from the partly tweened value";

    // A duration of 0 must write the value inside the call, so it is checked without a step. The
    // second that follows outlasts the tween towards height 0, which would have overwritten the
    // value had it survived.
    controller->UpdateOffset(Placement(5, 6, 0, {1, 2, 3}), 0);
    EXPECT_EQ(controller->GetCameraInfo(), Placement(5, 6, 0, {1, 2, 3}));
    StepSeconds(1);
    EXPECT_EQ(controller->GetCameraInfo(), Placement(5, 6, 0, {1, 2, 3})) << "the running tween was cancelled";
}

TEST_F(CameraTest, ThePlacementTurnsAboutTheVerticalFromTheLevelRootsAxes) {
    SceneObject& root = GetWorld().CreateObject("Root");
    root.SetEulerAngles({0, 90, 0});  // the level looks along +x
    controller->SetRootPoint(&root);
    // With the root looking along +x, the offset before the turn is (-10, 10, 0). Turning it by
    // -90 about the vertical gives (0, 10, -10), and the follow point at (5, 0, 5) brings the eye
    // to (5, 10, -5).
    controller->UpdateOffset(Placement(10, 10, -90), 0);
    follow->SetPosition({5, 0, 5});
    controller->SetFollowPoint(follow);
    // The callback is empty and StartFollow is never called, so the final pose comes from the
    // flight alone. The 1.1 seconds outlast its one second.
    controller->MoveCameraToFollowPoint(Flight::Default, {});
    StepSeconds(1.1);
    // Back along the root's forward (-x), then turned a quarter to the left about the vertical: -z.
    EXPECT_NEAR(glm::distance(Eye().Position(), Vec3(5, 10, -5)), 0, 1e-3f);
    // From (5, 10, -5) the way to the follow point at (5, 0, 5) is (0, -10, 10), so a dot product
    // of 1 means the eye looks straight at it.
    EXPECT_NEAR(glm::dot(Eye().Forward(), Normalized(Vec3(0, -10, 10))), 1, 1e-4f);
}

TEST_F(CameraTest, TheStartFlightSlidesOntoTheFollowPoseAndCallsBackWhenAsked) {
    Eye().SetPosition({30, 30, 30});
    controller->SetFollowPoint(follow);
    int called = 0;
    // With -1 the callback waits for the end of the flight. The call returns the time until the
    // callback, here the full duration of 1.
    controller->startTransition.finishCallbackIn = -1;
    EXPECT_EQ(controller->MoveCameraToFollowPoint(Flight::Start, Bind(&Eye(), [&] { ++called; })), 1);
    StepSeconds(0.5);
    const Vec3 halfway = Eye().Position();
    EXPECT_GT(glm::distance(halfway, Rest()), 1);
    // The flight starts about 54 units from the rest pose. Halfway the eye must have left the
    // start without having arrived.
    EXPECT_LT(glm::distance(halfway, Rest()), glm::distance(Vec3(30), Rest()));
    EXPECT_EQ(called, 0);
    // Brings the total to 1.05 seconds, just past the end of the flight, so both the callback and
    // the final pose are due.
    StepSeconds(0.55);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(glm::distance(Eye().Position(), Rest()), 0, 1e-3f);

    // A callback at 0 runs on the next update while the flight goes on, and following waits for the flight.
    controller->stageTransition.finishCallbackIn = 0;
    Eye().SetPosition({-20, 5, 0});
    // Following is switched on before the flight starts. If it did not wait, two movers would set
    // the eye's pose in the same frames.
    controller->StartFollow();
    EXPECT_EQ(controller->MoveCameraToFollowPoint(Flight::Default, Bind(&Eye(), [&] { ++called; })), 0);
    Step(2);
    // The counter was not reset, so 2 means one call from each flight. The second came within two
    // frames although its flight lasts a second.
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(controller->IsFlying());
    StepSeconds(1);
    EXPECT_FALSE(controller->IsFlying());
}

TEST_F(CameraTest, AfterAFlightTheFirstFollowFramesSitOnTheTargetAndThenTheRatesTakeOver) {
    controller->SetFollowPoint(follow);
    // Following starts from the flight's own callback, so the frames checked below are the first
    // ones after the handover.
    controller->MoveCameraToFollowPoint(Flight::Default, Bind(controller, [this] { controller->StartFollow(); }));
    StepSeconds(1.1);
    // The point jumps 4 units in one frame. Passing 3.5 on the next frame means nearly the whole
    // jump was covered at once.
    follow->SetPosition({4, 0, 0});
    Step();
    EXPECT_GT(Eye().Position().x, 3.5f) << "the smooth factor is still near 1";
    StepSeconds(2);
    // A second jump, from 4 to 14, after the smooth factor has had two seconds to fall. One frame
    // may now cover only between 0.05 and 2 of the 10 units.
    follow->SetPosition({14, 0, 0});
    Step();
    const float moved = Eye().Position().x - 4;
    EXPECT_GT(moved, 0.05f);
    EXPECT_LT(moved, 2) << "the curve's rate, no longer the jump";
    StepSeconds(3);
    EXPECT_NEAR(Eye().Position().x, 14, 0.05f) << "the tuned rates catch up within seconds";
}

TEST_F(CameraTest, AFollowPointThatGoesAwayMidFlightIsSkippedNotRead) {
    SceneObject& vehicle = GetWorld().CreateObject("Vehicle");
    // The point is a child of the vehicle, so destroying the vehicle also removes the point the
    // controller is flying to.
    SceneObject& point = GetWorld().CreateObject("Point", &vehicle);
    Eye().SetPosition({30, 30, 30});
    controller->SetFollowPoint(&point);
    controller->MoveCameraToFollowPoint(Flight::Start, Bind(controller, [this] { controller->StartFollow(); }));
    StepSeconds(0.4);
    // The vehicle goes at 0.4 of a one second flight, while the pose still depends on the point.
    GetWorld().Destroy(&vehicle);  // a restart
    StepSeconds(0.3);
    // Taken at 0.7 seconds, with part of the flight still to run. The exact comparison later shows
    // that neither the rest of the flight nor the start of following moves the eye.
    const Vec3 held = Eye().Position();
    StepSeconds(1);  // the flight ends and following starts with nothing to follow
    EXPECT_EQ(Eye().Position(), held);
    EXPECT_EQ(GetWorld().ErrorCount(), 0);

    controller->SetFollowPoint(follow);  // a fail's StopFollow clears it in the same way
    controller->StopFollow();
    StepSeconds(0.5);
    EXPECT_EQ(Eye().Position(), held);
}

TEST_F(CameraTest, TheLeadGrowsAheadOfAMovingVehicleAndShrinksAtRest) {
    // A reference to the controller's own lead, so the values set here also govern the moving
    // vehicle further down.
    CameraController::DirectionOffset& lead = controller->CurrentDirectionOffset();
    lead.forwardOffset = 3;
    lead.increasePower = 2;
    // The sign of the first argument picks the reach: forwardOffset ahead, a smaller default of 1
    // behind, and none at zero.
    EXPECT_EQ(lead.GetOffset(1, 0), 3);
    EXPECT_EQ(lead.GetOffset(-1, 0), 1) << "behind, the backward reach";
    EXPECT_EQ(lead.GetOffset(0, 0), 0);

    SceneObject& vehicle = GetWorld().CreateObject("Vehicle");
    vehicle.SetActive(false);
    // A kinematic body goes where MoveTo sends it, so the test decides the speed and no forces
    // disturb it.
    vehicle.Add<Body>()->SetKinematic(true);
    vehicle.Add<Game::Vehicle::DriverVehicleController>();
    vehicle.Add<Draxel::VehiclePhysics::VehicleController>();
    vehicle.SetActive(true);
    controller->useDirectionOffset = true;
    controller->SetFollowPoint(&vehicle);
    // The vehicle covers 0.1 units a frame straight along +z and ends at 17.9. The lead must grow
    // to over 2.5 of its 3 units, with x staying near zero because there is no sideways motion.
    for (int frame = 0; frame < 180; ++frame) {
        vehicle.Find<Body>()->MoveTo(Pose{Vec3(0, 0, frame * 0.1f), NoRotation});
        Step();
    }
    EXPECT_GT(lead.current.z, 2.5f) << "ahead, in the direction of travel";
    EXPECT_NEAR(lead.current.x, 0, 0.05f);
    // MoveTo is no longer called, so the vehicle stands still and the lead has four seconds to
    // fade.
    StepSeconds(4);
    EXPECT_LT(glm::length(lead.current), 0.1f) << "at rest it shrinks away";
}

TEST_F(CameraTest, LookAtWithNoAllowedAngleTurnsOnlyDuringItsStart) {
    SceneObject& target = GetWorld().CreateObject("Target");
    target.SetPosition({0, 0, 20});
    // The start lasts 0.5 seconds and the allowed angle is 0, so the turn onto the target is over
    // before the check at 0.6.
    controller->StartLookAt(&target, 0.5f, 90, 0, Curve::Linear());
    StepSeconds(0.6);
    EXPECT_NEAR(glm::dot(Eye().Forward(), Normalized(target.Position() - Eye().Position())), 1, 1e-4f);
    // The target moves a quarter turn away once the start is over. The eye must keep facing +z,
    // where the target was.
    target.SetPosition({20, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(glm::dot(Eye().Forward(), Vec3(0, 0, 1)), 1, 1e-4f);

    controller->StartLookAt(&target, 0.1f, 90, 30, Curve::Linear());
    // Moved straight behind the eye before any step. A dot product above 0.99 leaves about 8
    // degrees, so the eye has to come nearly all the way round.
    target.SetPosition({0, 0, -20});
    StepSeconds(3);
    EXPECT_GT(glm::dot(Eye().Forward(), Vec3(0, 0, -1)), 0.99f) << "with an allowed angle it keeps turning";
}

TEST_F(CameraTest, ATriggerTakesAPresetOrTheCurrentPlacementAndItsOverrides) {
    auto& preset = GetWorld().Assets().Create<CameraPreset>("cameras/test");
    preset.type = CameraPresetType::Car2;
    preset.height = 7;
    preset.radius = 8;
    preset.offset = {1, 2};
    // Replaces the whole list, so Car2 is the only preset that can be found. The Far_Low case
    // below relies on that.
    CameraPresetStorage::Instance().assets = {&preset};
    const CameraInfo current = Placement(10, 10, -30, {4, 0, 0});

    // A trigger outside any scene object is enough, because the result is worked out from its
    // fields, the preset storage and the placement passed in.
    CameraTrigger trigger;
    trigger.overridePreset = true;
    trigger.presetType = CameraPresetType::Car2;
    // Height 7 and radius 8 come from the preset, and its offset {1, 2} fills y and z. The angle
    // -30 and x 4 are those of the current placement.
    EXPECT_EQ(trigger.MakeCameraInfo(current), Placement(7, 8, -30, {4, 1, 2})) << "keeps the angle and x offset";
    trigger.presetType = CameraPresetType::None;
    trigger.overrideRotateAngle = true;
    trigger.rotateAngle = 15;
    trigger.overrideXOffset = true;
    trigger.xOffset = -2;
    EXPECT_EQ(trigger.MakeCameraInfo(current), Placement(10, 10, 15, {-2, 0, 0}));
    // overridePreset is still on, but a type without a stored preset behaves like None: the
    // current height and radius stay and the other overrides still apply.
    trigger.presetType = CameraPresetType::Far_Low;  // not stored
    EXPECT_EQ(trigger.MakeCameraInfo(current), Placement(10, 10, 15, {-2, 0, 0}));
}

TEST_F(CameraTest, AZoneAnswersOnlyTheCurrentVehiclesTriggerCollider) {
    SceneObject& services = GetWorld().CreateObject("Services");
    auto* levels = services.Add<Core::LevelSystem::LevelManager>();
    SceneObject& root = GetWorld().CreateObject("Level");
    root.SetActive(false);
    auto* scenario = root.Add<Game::Scenario::ScenarioController>();
    auto* level = root.Add<Core::LevelSystem::Level>();
    level->scenarioController = scenario;
    root.SetActive(true);
    // The current vehicle belongs to the scenario of the current level, so manager, level and
    // scenario must be linked before a vehicle can count as the current one.
    levels->CurrentLevel().Set(level);

    // Builds a vehicle with a solid hull box and a child sensor box that is a trigger. Both
    // vehicles start at z -10 and enter the zone only when moved to z 0.
    const auto vehicle = [this](const char* name, float x) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.SetPosition({x, 0, -10});
        object.Add<Game::Vehicle::VehicleInfo>();
        object.Add<Body>()->SetKinematic(true);
        object.Add<BoxCollider>();
        SceneObject& sensor = GetWorld().CreateObject("CameraSensor", &object);
        // The sensor is inactive while it is built, so its collider is already a trigger when it
        // takes part in physics.
        sensor.SetActive(false);
        sensor.Add<BoxCollider>()->SetTrigger(true);
        sensor.SetActive(true);
        return &object;
    };
    SceneObject* played = vehicle("Played", 0);
    SceneObject* other = vehicle("Other", 20);
    scenario->CurrentVehicle().Set(played->Find<Game::Vehicle::VehicleInfo>());

    SceneObject& zone = GetWorld().CreateObject("Zone");
    zone.SetActive(false);
    zone.Add<BoxCollider>()->SetTrigger(true);
    // Stretched along x so that one zone serves both vehicles, at x 0 and x 20.
    zone.SetLocalScale({50, 4, 4});
    auto* trigger = zone.Add<CameraTrigger>();
    trigger->overrideRotateAngle = true;
    trigger->rotateAngle = 40;
    // With no duration the angle is set at once, which allows an exact comparison with 40.
    trigger->duration = 0;
    zone.SetActive(true);
    Step();

    // The other vehicle goes first, while the angle is still 0. After the played vehicle had set
    // it to 40, a wrong answer to the other one could not be seen.
    other->Find<Body>()->MoveTo(Pose{Vec3(20, 0, 0), NoRotation});
    StepSeconds(0.2);
    EXPECT_EQ(controller->GetCameraInfo().rotateAngle, 0) << "not the current vehicle";
    played->Find<Body>()->MoveTo(Pose{Vec3(0), NoRotation});
    StepSeconds(0.2);
    EXPECT_EQ(controller->GetCameraInfo().rotateAngle, 40);
}

TEST_F(CameraTest, AChangeZoneTellsTheSideThatSomethingLeftBy) {
    SceneObject& zone = GetWorld().CreateObject("Zone");
    // The sides are judged by x over 4 against z over 2. For (3, 0, 1) that is 0.75 against 0.5,
    // so the right side wins.
    zone.SetLocalScale({4, 1, 2});
    auto* change = zone.Add<Game::ChangeCameraTrigger>();
    using Side = Game::ChangeCameraTrigger::TriggerDirection;
    EXPECT_EQ(change->GetDetectSide({0, 0, 3}), Side::Forward);
    EXPECT_EQ(change->GetDetectSide({0, 0, -3}), Side::Backward);
    EXPECT_EQ(change->GetDetectSide({3, 0, 1}), Side::Right) << "measured in the zone's scale";
    EXPECT_EQ(change->GetDetectSide({2, 0, 1}), Side::Right) << "equal ratios go to the sides";
    // Both ratios are 0, which counts as equal and goes to the sides. An x that is not positive
    // then gives Left.
    EXPECT_EQ(change->GetDetectSide({0, 0, 0}), Side::Left);
}

// Runs on the shipped templates instead of content written by the test. The content is chosen
// before the base SetUp, so that the world is set up on it.
class ShippedCamera : public GameTest {
protected:
    void SetUp() override {
        UseShippedContent();
        GameTest::SetUp();
    }
};

TEST_F(ShippedCamera, EveryVehicleCarriesATriggerOverItsHullForCameraZones) {
    for (const char* path : {"vehicles/car", "vehicles/pickup", "vehicles/police_car", "vehicles/dump_truck",
                             "vehicles/euro_truck", "vehicles/semi_trailer"}) {
        SceneObject& vehicle = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path));
        // The sensor must sit under the child named Default. The checks that follow read through
        // the pointers, so a missing object or box has to stop the test first.
        const SceneObject* sensor = vehicle.FindChild("Default/CameraSensor");
        ASSERT_NE(sensor, nullptr) << path;
        const auto* box = sensor->Find<BoxCollider>();
        ASSERT_NE(box, nullptr) << path;
        EXPECT_TRUE(box->IsTrigger());
        EXPECT_GT(box->Size().z, 2) << path << ": as long as the hull";
        EXPECT_EQ(sensor->Layer(), GetWorld().LayerIndex("IgnoreRaycast"));
    }
}

}  // namespace
