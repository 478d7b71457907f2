// The jaw crane's arm: the two bones and the telescope reach the point above the hook, the stick moves the hook
// between the two circles, timed moves keep the hook's height, and the stow takes its time from the turn.
#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"

namespace {

using Game::CraneSystem::IKCraneVehicleController;

// A turntable 1 m up, a 3 m first bone rising from 2.1 m, a second bone reaching 3.1 m forward at rest (the
// telescope's section 1 m long), a 0.45 m end piece, and a rope mesh 1 m long. The working height surface lies 3 m
// up, so the empty hook's anchor stands at 4 m and the point the bones reach for at 4.45 m.
constexpr const char* ArmRig = R"(
    local block = function(center, size) return MeshRenderer { model = Model { shapes = {
        Box { center = center, size = size } } } } end
    local anchorBody = Body { kinematic = true, useGravity = false }
    local jawBody = Body { mass = 80 }
    local rope = object { name = "Rope", scale = { 1, 0.5, 1 },
                          components = { block({ 0, -0.5, 0 }, { 0.05, 1, 0.05 }) } }
    local rotator = object { name = "Rotator", position = { 0, -0.5, 0 } }
    local follow = object { name = "Follow" }
    local anchor = object { name = "Anchor", position = { 0, -0.45, 0 }, components = { anchorBody },
                            children = { follow } }
    local jaw = object { name = "Jaw", position = { 0, -0.45, 0 }, children = { rope, rotator }, components = {
        jawBody, Joint { connectedBody = anchorBody, angularX = { mode = "Free" }, angularY = { mode = "Free" },
                         angularZ = { mode = "Free" } } } }
    local finish = object { name = "Finish", position = { 0, 0, 0.5 }, children = {
        object { name = "End", position = { 0, -0.45, 0 } }, anchor, jaw } }
    local tip = object { name = "Tip", position = { 0, 0, 2.6 }, children = { finish } }
    local expander = object { name = "Expander", components = { block({ 0, 0, 0.5 }, { 0.2, 0.2, 1 }) } }
    local section = object { name = "Section", position = { 0, 0, 1.6 }, children = { expander } }
    local second = object { name = "Second", position = { 0, 3, 0 }, children = { section, tip } }
    local first = object { name = "First", position = { 0, 1.1, 0 }, children = { second } }
    local root = object { name = "Root", position = { 0, 1, 0 }, children = { first } }
    return object { name = "Crane", children = {
        root,
        object { name = "Working", layer = "HeightDetector", position = { 0, 2.5, 0 },
                 components = { BoxCollider { size = { 80, 1, 80 } } } },
    }, components = { IKCraneVehicleController {
        craneRoot = root, firstBone = { bone = first, availableAngle = 100 },
        secondBone = { bone = second, availableAngle = 150 }, finishBone = finish, endCrane = finish.children[1],
        expander = expander.components[1], continuationSecondBone = tip, craneFollowPoint = follow,
        jaw = jawBody, jawFollowPoint = anchorBody, jawRotator = rotator, jointHandler = rope.components[1],
        changeHeightSpeed = 100, jawLenght = 2, jawLenghtWithCargo = 1.2,
    } } })";

// Loads the rig above as a template, drives its crane controller with stick input and timed moves,
// and measures where the hook's target, its anchor and the last bone end up. Deploy has to run
// before the arm follows anything, and Stick then feeds it one input for each frame. Distances
// from the crane's root are taken in plan, between an inner circle of 3 m and an outer one of 8 m.
// Finish and Reached return two points that coincide when the bones have solved their pose
// correctly.
class CraneArm : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteContent("props/arm", ArmRig);
        Template* rig = GetWorld().Assets().Load<Template>("props/arm");
        ASSERT_NE(rig, nullptr);
        crane = &GetWorld().Instantiate(*rig);
        arm = crane->Find<IKCraneVehicleController>();
        ASSERT_NE(arm, nullptr);
    }

    /// Initialised for 3 to 8 m at 2 m/s, out of its stowed pose and settled.
    void Deploy(float speed = 2) {
        // Initialize must come before StartFollow: the last test shows that without it neither
        // StartFollow nor the stick moves the target.
        arm->Initialize(MinMaxFloat{3, 8}, speed);
        arm->StartFollow(0.5f, {});
        StepSeconds(1);
    }

    /// Frames of the same stick.
    void Stick(Vec2 input, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.8 s gives 48 frames even if the product
        // falls just short of 48. The input is repeated before each step, as a held stick would
        // be.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            arm->OnInputUpdate({input.x, input.y, 0});
            Step();
        }
    }

    Vec3 Flat(Vec3 point) const { return {point.x, 0, point.z}; }
    Vec3 Finish() const { return crane->FindChild("Root/First/Second/Tip/Finish")->Position(); }
    // In the rig the anchor hangs 0.45 m below the finish bone, so the point the bones must reach
    // lies that much above the anchor.
    Vec3 Reached() const { return arm->jawFollowPoint->Host().Position() + Vec3(0, 0.45f, 0); }

    SceneObject* crane = nullptr;
    IKCraneVehicleController* arm = nullptr;
};

TEST_F(CraneArm, TheBonesAndTelescopeReachThePointAboveTheHookWhereverItGoes) {
    Deploy(3);
    const Vec3 root = arm->CraneRoot()->Position();
    // Once deployed, the hook waits on the inner circle, which the later tests use as their
    // starting point.
    EXPECT_NEAR(glm::length(Flat(arm->TargetFollowPoint() - root)), 3, 0.05f);
    for (Vec2 stick : {Vec2(0, 1), Vec2(1, 0.3f), Vec2(-1, -1), Vec2(0.2f, 1)}) {
        Stick(stick, 0.8);
        // The anchor trails the target by a frame, so a step without new input lets it catch up
        // before the two points are compared.
        Step();
        EXPECT_LT(glm::distance(Finish(), Reached()), 0.05f) << "stick " << stick.x << ", " << stick.y;
        EXPECT_NEAR(arm->jawFollowPoint->Host().Position().y, 4, 0.05f);
    }
}

TEST_F(CraneArm, TheStickMovesTheHookAtItsSpeedUpToTheOuterCircle) {
    Deploy(2);
    const Vec3 root = arm->CraneRoot()->Position();
    const float before = glm::length(Flat(arm->TargetFollowPoint() - root));
    Stick({0, 1}, 1);
    EXPECT_NEAR(glm::length(Flat(arm->TargetFollowPoint() - root)), before + 2, 0.05f);
    // Four more seconds at 2 m/s would take the hook from 5 m to 13 m, so the outer circle has to
    // stop it at 8 m.
    Stick({0, 1}, 4);
    EXPECT_NEAR(glm::length(Flat(arm->TargetFollowPoint() - root)), 8, 1e-3f);
    Stick({0, 0}, 1);
    EXPECT_NEAR(glm::length(Flat(arm->TargetFollowPoint() - root)), 8, 1e-3f);
    // At 8 m the point lies about 8.34 m from the first bone's pivot (8 m out, 2.35 m up), while
    // the bones alone span 3 + 3.1 = 6.1 m and the telescope must supply the rest. A joint angle
    // solved from lengths that form no triangle would be NaN, hence the check at this limit.
    for (const SceneObject* bone : {arm->firstBone.bone.Get(), arm->secondBone.bone.Get()}) {
        const Vec3 angles = bone->LocalEulerAngles();
        EXPECT_FALSE(std::isnan(angles.x));
    }
}

TEST_F(CraneArm, AStickTowardsTheRootSlidesTheHookRoundTheInnerCircle) {
    Deploy(2);
    const Vec3 root = arm->CraneRoot()->Position();
    // The hook already stands on the inner circle, so the inward half of the stick cannot bring it
    // closer. The sideways half must still carry it round instead of the whole move being refused.
    Stick({1, -1}, 0.8);
    const Vec3 at = Flat(arm->TargetFollowPoint() - root);
    EXPECT_NEAR(glm::length(at), 3, 0.05f);
    EXPECT_GT(at.x, 0.5f) << "it slid round towards the stick's side";
}

TEST_F(CraneArm, ATimedMoveKeepsTheHooksHeightAndAnEarlierMoveCallsBackAtOnce) {
    Deploy();
    const Vec3 start = arm->TargetFollowPoint();
    const Vec3 anchor = arm->jawFollowPoint->Host().Position();
    int first = 0, second = 0;
    // A destination straight above the anchor differs in height alone, which the move ignores. The
    // target therefore stays put, yet the callback must still come.
    arm->MoveFollowPoint(anchor + Vec3(0, 3, 0), 0.2f, [&] { ++first; });
    StepSeconds(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_LT(glm::distance(arm->TargetFollowPoint(), start), 1e-4f);

    arm->MoveFollowPoint(anchor + Vec3(2, 0, 0), 1, [&] { ++first; });
    // Ten frames are about 0.17 s of a 1 s move, so it is still under way when the next one
    // replaces it.
    Step(10);
    arm->MoveFollowPoint(anchor + Vec3(2, 0, 0), 0.3f, [&] { ++second; });
    // Checked before any further step, so the callback must have come from inside the second
    // MoveFollowPoint call.
    EXPECT_EQ(first, 2) << "the earlier move called back as it was stopped";
    StepSeconds(0.5);
    EXPECT_EQ(second, 1);
    // The anchor stands where the target was a frame ago, so a move begun while another runs lands a frame's travel
    // further on.
    EXPECT_NEAR(arm->TargetFollowPoint().x, start.x + 2, 0.1f);
    EXPECT_NEAR(arm->TargetFollowPoint().y, start.y, 1e-4f);
}

TEST_F(CraneArm, TheStowTakesASecondAtLeastAndLongerForAWideTurn) {
    struct Case {
        Vec2 stick;
        double seconds;
        double shortest, longest;  // s within which it must finish
    };
    // The first case turns the arm a little, so the minimum of one second decides. The second
    // slides the hook round the inner circle for 3 s, and that wide turn has to take longer than
    // the minimum.
    for (const Case& turn : {Case{{1, 0}, 0.6, 0.9, 1.2}, Case{{-1, -1}, 3, 1.3, 2.2}}) {
        // Setting up again gives each case a newly instantiated crane and repoints crane and arm,
        // so a stowed pose does not carry over into the next case.
        SetUp();
        Deploy(4);
        Stick(turn.stick, turn.seconds);
        bool stowed = false;
        arm->StopFollow(90, [&] { stowed = true; });
        double waited = 0;
        // The 4 s limit lies well above the longest time allowed, so a stow that does not call
        // back fails the test instead of hanging it.
        while (!stowed && waited < 4) {
            Step();
            waited += 1.0 / 60;
        }
        EXPECT_TRUE(stowed);
        EXPECT_GE(waited, turn.shortest);
        EXPECT_LE(waited, turn.longest);
        // Stowing must leave the anchor under the finish bone, where the rig first had it.
        EXPECT_EQ(arm->jawFollowPoint->Host().Parent(), arm->finishBone.Get());
    }
}

TEST_F(CraneArm, NothingMovesBeforeTheArmIsInitialisedOrWhileFrozen) {
    const Vec3 start = arm->TargetFollowPoint();
    arm->OnInputUpdate({0, 1, 0});
    arm->StartFollow(0.5f, {});
    Step();
    EXPECT_EQ(arm->TargetFollowPoint(), start);
    Deploy();
    arm->FreezeJoint();
    const Vec3 frozen = arm->TargetFollowPoint();
    Stick({0, 1}, 0.5);
    EXPECT_EQ(arm->TargetFollowPoint(), frozen);
    arm->UnFreezeJoint();
    Stick({0, 1}, 0.5);
    // The same input that did nothing while frozen now moves the hook, so it was the freeze that
    // held it and not one of the circles.
    EXPECT_NE(arm->TargetFollowPoint(), frozen);
}

}  // namespace
