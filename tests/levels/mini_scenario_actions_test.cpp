// The mini-scenario actions: how long the camera looks, what placement it is given, a timeline that calls back at its
// end and not once torn down, objects swapped, switched and frozen; and the level props: the compass needle and the
// conveyor belt.
#include "levels/scenario/mini_scenario_actions.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/camera.h"
#include "foundation/kit/veltweens/pose_tweens.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "levels/world/level_props.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_preset.h"
#include "support/game_test.h"

namespace {

using namespace Game::Scenario;
using Game::CameraInfo;
using Game::CameraSystem::CameraController;
using Game::CameraSystem::CameraPreset;
using Game::CameraSystem::CameraPresetStorage;
using Game::CameraSystem::CameraPresetType;

// Activates scenario actions on a small hand-built scene and checks both their effect and when
// they call back. The fixture sets up one camera with a known placement; Action makes the
// component under test, and Count hands it a callback that adds to a shared counter. A test fills
// in the action's fields, calls Activate, steps time where the effect needs it, and compares the
// running total of callbacks. The level props at the end need no camera: they are placed in the
// world and observed as frames pass.
class MiniScenarioActions : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneObject& eye = GetWorld().CreateObject("LevelCamera");
        // Wired while inactive, so the controller wakes with its camera and its start placement
        // already set.
        eye.SetActive(false);
        camera = eye.Add<CameraController>();
        camera->mainCamera = eye.Add<Camera>();
        // An angle and an offset other than zero, so a placement that was kept can be told from an
        // empty one.
        camera->currentCameraInfoValue.rotateAngle = 15;
        camera->currentCameraInfoValue.additionalOffset = {2, 0, 0};
        eye.SetActive(true);
        Step();
    }
    template <class T>
    T& Action() {
        // Each call makes a new object that is active from the start. The test sets the fields
        // afterwards, so they have to be in place by the time of Activate, not of creation.
        return *GetWorld().CreateObject("Action").Add<T>();
    }
    /// How well the camera looks at a point: 1 straight at it.
    float Facing(const Vec3& point) {
        SceneObject& eye = camera->MainCamera()->Host();
        // The cosine of the angle between the view and the point: 0.999 is about 2.6 degrees off,
        // 0.99 about 8 degrees, 0 is sideways and -1 is behind.
        return glm::dot(eye.Forward(), Normalized(point - eye.Position()));
    }

    CameraController* camera = nullptr;
    int callbacks = 0;
    Callback Count() {
        // Bound to the camera's object, which lasts for the whole test, and not to the action
        // being tried.
        return Callback(&camera->Host(), [this] { ++callbacks; });
    }
};

TEST_F(MiniScenarioActions, TheCameraLooksForItsFollowDurationOrUntilStoppedWhenItIsNegative) {
    SceneObject& target = GetWorld().CreateObject("Gate");
    auto& look = Action<CameraFollowHandler>();
    look.followTransform = &target;
    look.startDuration = 0.1f;
    look.followSpeed = 180;
    look.maxAllowedAngle = 30;

    struct Case {
        float followDuration;
        bool stillLooking;
    };
    // A duration of 0 ends the look at once, 1 ends it after a second, and a negative one keeps it
    // going until it is force-finished.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{-1, true}}) {
        target.SetPosition({0, 0, 20});
        look.followDuration = c.followDuration;
        look.Activate(Count());
        StepSeconds(0.5);
        // With a duration of 0 the look may be over by now, so where the camera points is not
        // checked.
        if (c.followDuration != 0) {
            EXPECT_GT(Facing(target.Position()), 0.999f) << c.followDuration;
        }
        // 1.5 s have passed since Activate, more than the 0.1 s start and the 1 s follow together.
        // When the target now jumps to the side, a camera that still turns to it must be in the
        // endless case.
        StepSeconds(1);
        target.SetPosition({20, 0, 0});
        StepSeconds(2);
        EXPECT_EQ(Facing(target.Position()) > 0.99f, c.stillLooking) << c.followDuration;
    }
    EXPECT_EQ(callbacks, 3) << "at once, every time";
    // The last case left the camera looking without end, so this has something to stop.
    look.ForceFinish();
    target.SetPosition({0, 0, -20});
    StepSeconds(2);
    // Below 0.5 means more than 60 degrees away from the target, which has moved to the opposite
    // side.
    EXPECT_LT(Facing(target.Position()), 0.5f) << "force-finished, it looks no more";
}

TEST_F(MiniScenarioActions, AChangeOfCameraTakesAPresetOrACopyOfThePlacementWithItsOverrides) {
    auto& preset = GetWorld().Assets().Create<CameraPreset>("cameras/test");
    preset.type = CameraPresetType::Car2;
    preset.height = 7;
    preset.radius = 8;
    // The action names a preset by its type, so the preset has to be in the storage to be found.
    CameraPresetStorage::Instance().assets = {&preset};
    auto& change = Action<ChangeCameraHandler>();
    // Without a duration the new placement is in force as soon as Activate returns, so it can be
    // read without stepping.
    change.duration = 0;

    struct Case {
        CameraPresetType preset;
        bool overrideAngle;
        float height, radius, angle, x;
    };
    // No preset keeps the current height and radius of 20, while Car2 brings 7 and 8. The angle
    // stays at 15 until its own override is on, and then becomes 90.
    for (const Case c :
         {Case{CameraPresetType::None, false, 20, 20, 15, 2}, Case{CameraPresetType::Car2, false, 7, 8, 15, 2},
          Case{CameraPresetType::Car2, true, 7, 8, 90, 2}}) {
        // Each case starts from the same placement, since the case before has changed it.
        camera->UpdateOffset(CameraInfo{{2, 0, 0}, 15, 20, 20}, 0);
        change.overridePreset = true;
        change.presetType = c.preset;
        change.overrideRotateAngle = c.overrideAngle;
        // Set in every case, so the first two also show that the angle is ignored while its flag
        // is off.
        change.rotateAngle = 90;
        change.Activate(Count());
        const CameraInfo& now = camera->GetCameraInfo();
        EXPECT_FLOAT_EQ(now.height, c.height);
        EXPECT_FLOAT_EQ(now.radius, c.radius);
        EXPECT_FLOAT_EQ(now.rotateAngle, c.angle);
        EXPECT_FLOAT_EQ(now.additionalOffset.x, c.x) << "the current sideways offset";
    }
    EXPECT_EQ(callbacks, 3);
}

TEST_F(MiniScenarioActions, ATimelineCallsBackAtItsEndAndForceFinishedStopsWhereItIsWithoutCallingBack) {
    auto& play = Action<VeltweenHandler>();
    play.Activate(Count());
    EXPECT_EQ(callbacks, 1) << "without a timeline, at once";

    SceneObject& gate = GetWorld().CreateObject("GateArm");
    auto& timeline = *gate.Add<Veltweens::VeltweenAnimation>();
    auto& lift = *gate.Add<Veltweens::VeltweenPosition>();
    lift.duration = 1;
    lift.endPosition = {0, 2, 0};
    timeline.duration = 1;
    timeline.tweensInfos.push_back({0, &lift});
    play.tweenAnimation = &timeline;
    play.Activate(Count());
    // Halfway through the 1 s lift, so the count is still the one from the activation without a
    // timeline.
    StepSeconds(0.5);
    EXPECT_EQ(callbacks, 1);
    StepSeconds(0.7);
    EXPECT_EQ(callbacks, 2) << "once the gate is up";
    EXPECT_FLOAT_EQ(gate.LocalPosition().y, 2);

    // A second run starts from the bottom again: after half a second the gate is near the middle
    // of its 2 m and not still at the top.
    play.Activate(Count());
    StepSeconds(0.5);
    play.ForceFinish();
    const float stopped = gate.LocalPosition().y;
    EXPECT_GT(stopped, 0.5f);
    EXPECT_LT(stopped, 1.5f);
    // Time enough for the lift to have reached the top, and to have called back, if it were still
    // running.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(gate.LocalPosition().y, stopped);
    EXPECT_EQ(callbacks, 2) << "never";
}

TEST_F(MiniScenarioActions, ObjectsAreSwappedSwitchedAndFrozenSkippingWhatIsMissing) {
    // A replacement takes the old one's place, and its scale as seen under the old one's parent.
    SceneObject& yard = GetWorld().CreateObject("Yard");
    yard.SetLocalScale(Vec3(2));
    SceneObject& fence = GetWorld().CreateObject("Fence", &yard);
    fence.SetPosition({3, 0, 4});
    fence.SetEulerAngles({0, 90, 0});
    // Under the yard's scale of 2 this is seen as 2, 3, 2. The replacement has no parent, so it
    // needs those values as its own scale to look the same.
    fence.SetLocalScale({1, 1.5f, 1});
    SceneObject& broken = GetWorld().CreateObject("BrokenFence");
    broken.SetActive(false);
    auto& swap = Action<ReplacerHandler>();
    // The second pair has no old object and is passed over, leaving the replacement as the first
    // pair put it.
    swap.replaceInfos = {{&fence, &broken}, {nullptr, &broken}};
    swap.replaceScale = true;
    swap.Activate(Count());
    EXPECT_FALSE(fence.IsActiveSelf());
    EXPECT_TRUE(broken.IsActiveSelf());
    EXPECT_EQ(broken.Parent(), nullptr) << "it stays under its own parent";
    EXPECT_NEAR(glm::distance(broken.Position(), Vec3(3, 0, 4)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(broken.Forward(), fence.Forward()), 1, 1e-4f);
    EXPECT_NEAR(glm::distance(broken.LossyScale(), Vec3(2, 3, 2)), 0, 1e-4f);

    // Switches set every listed thing, and only objects whose state differs are touched.
    SceneObject& barrier = GetWorld().CreateObject("Barrier");
    auto* box = barrier.Add<BoxCollider>();
    auto* body = barrier.Add<Body>();
    auto& colliders = Action<SwitchCollidersHandler>();
    colliders.colliders = {box, nullptr};
    // The flag has not been touched, so by default the action switches things off.
    colliders.Activate(Count());
    EXPECT_FALSE(box->IsEnabled());
    auto& behaviours = Action<SwitchBehavioursHandler>();
    behaviours.behaviours = {body, nullptr};
    behaviours.Activate(Count());
    EXPECT_FALSE(body->IsEnabled());
    // The same action is activated again with the flag turned, which shows that it is read anew
    // each time.
    behaviours.isEnabled = true;
    behaviours.Activate(Count());
    EXPECT_TRUE(body->IsEnabled());
    auto& objects = Action<SwitchObjectsHandler>();
    // The fence is already inactive from the swap and has to stay so, while the barrier goes from
    // active to inactive.
    objects.sceneObjects = {&barrier, nullptr, &fence};
    objects.Activate(Count());
    EXPECT_FALSE(barrier.IsActiveSelf());
    EXPECT_FALSE(fence.IsActiveSelf());

    // A frozen body is kinematic and rides under its root.
    SceneObject& crate = GetWorld().CreateObject("Crate");
    auto* loose = crate.Add<Body>();
    crate.Add<BoxCollider>();
    SceneObject& deck = GetWorld().CreateObject("Deck");
    auto& freeze = Action<FreezeObjectsHandler>();
    // One root with the bodies that are to ride on it; the missing body is skipped.
    freeze.freezeInfos = {{&deck, {loose, nullptr}}};
    freeze.Activate(Count());
    EXPECT_TRUE(loose->IsKinematic());
    EXPECT_EQ(crate.Parent(), &deck);
    // Both stood at the origin, so moving the deck by 5 has to bring the crate to z = 5 as its
    // child.
    deck.SetPosition({0, 0, 5});
    EXPECT_NEAR(crate.Position().z, 5, 1e-4f);
    // One call each from the swap, the colliders, the objects and the freeze, and two from the
    // behaviours.
    EXPECT_EQ(callbacks, 6) << "each at once";
}

// ---- props

class LevelProps : public GameTest {};

TEST_F(LevelProps, ACompassPointsAcrossTheGroundAtItsTargetAndKeepsItsPoseWithoutOne) {
    SceneObject& car = GetWorld().CreateObject("Car");
    car.SetEulerAngles({0, 90, 0});  // facing +x
    SceneObject& needle = GetWorld().CreateObject("Needle", &car);
    needle.SetLocalPosition({0, 2, 0});
    auto& compass = *needle.Add<Game::World::Compass>();
    SceneObject& suspect = GetWorld().CreateObject("Suspect");

    // The needle sits at height 2, so the target is at 0, 8, 30 from it. Without the height that
    // leaves +z.
    suspect.SetPosition({0, 10, 30});  // ahead on the world's z, high up: left of the car
    compass.SetTarget(&suspect);
    Step();
    EXPECT_NEAR(glm::dot(needle.Forward(), Vec3(0, 0, 1)), 1, 1e-4f) << "the height dropped";
    // Once the height is dropped nothing is left of the direction, so there is no heading to
    // normalise and the needle falls back to the car's.
    suspect.SetPosition({0, 50, 0});
    Step();
    EXPECT_NEAR(glm::dot(needle.Forward(), car.Forward()), 1, 1e-4f) << "straight above: the unrotated pose";
    suspect.SetPosition({-30, 0, 0});
    // This frame turns the needle to -x while the target is still set. The target moves after the
    // reset, so a needle that still followed it would be caught.
    Step();
    compass.ResetTarget();
    suspect.SetPosition({0, 0, 30});
    Step();
    EXPECT_NEAR(glm::dot(needle.Forward(), Vec3(-1, 0, 0)), 1, 1e-4f) << "without a target, its last pose";
}

TEST_F(LevelProps, ABeltCarriesWhatLiesOnItAlongItsForwardAxisAndStaysWhereItIs) {
    struct Case {
        float speed;
        float travelled;  // m in 2 s, along the belt's forward (+x)
    };
    for (const Case c : {Case{1, 2}, Case{0, 0}}) {
        SceneObject& belt = GetWorld().CreateObject("Belt");
        belt.SetEulerAngles({0, 90, 0});
        // The two belts stand 100 m apart, so the crate of one case cannot touch the belt of the
        // other.
        belt.SetPosition({c.speed * 100, 0, 0});
        belt.SetActive(false);
        auto* surface = belt.Add<Body>();
        surface->SetKinematic(true);
        // The 8 m length lies along the belt's forward axis, so after the turn the surface reaches
        // from -4 to 4 m in x around its centre.
        belt.Add<BoxCollider>()->SetSize({2, 0.2f, 8});
        auto* conveyor = belt.Add<Game::World::ConveyorBelt>();
        conveyor->rigidBody = surface;
        conveyor->speed = c.speed;
        belt.SetActive(true);
        SceneObject& crate = GetWorld().CreateObject("Crate");
        // Placed just in contact: the belt's top is at 0.1 and the crate's bottom at 0.5 - 0.4 =
        // 0.1. Starting at -2 m, it gets to about +1 m in 3 s at 1 m/s and stays on the belt.
        crate.SetPosition(belt.Position() + Vec3(-2, 0.5f, 0));
        crate.Add<Body>()->SetMass(20);
        crate.Add<BoxCollider>()->SetSize(Vec3(0.8f));
        StepSeconds(1);  // it settles and gets going
        const Vec3 start = crate.Position();
        StepSeconds(2);
        const Vec3 moved = crate.Position() - start;
        EXPECT_NEAR(moved.x, c.travelled, 0.25f) << c.speed;
        EXPECT_NEAR(moved.z, 0, 0.1f) << c.speed;
        // The surface has a speed that carries the crate, yet its own position must not drift with
        // it.
        EXPECT_NEAR(belt.Position().x, c.speed * 100, 1e-3f) << "the belt itself stays";
    }
}

}  // namespace
