// The fail detectors: which touches, entries, flips and hits fail the level, and that only the current vehicle's do.
#include "levels/scenario/fail_detectors.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "level_fixture.h"
#include "vehicles/vehicle_rig.h"

namespace {

using Game::FailSystem::FailCollider;
using Game::FailSystem::FailTrigger;
using Game::FailSystem::FallDetector;
using Game::FailSystem::MovingFailDetector;
using Game::Vehicle::VehicleInfo;
using State = Game::Scenario::ScenarioState;

// Builds level 1, takes its current vehicle and gives that vehicle a body and a box, beside a
// traffic car and a stone for contrast. The touch, entry and hit tests hand contacts straight to a
// detector's callback, so no real collision has to be staged. The overturning tests run vehicle
// rigs on real physics instead. Either way the verdict is read from the scenario's state through
// Failed().
class FailDetectors : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        level = Build(1);
        ASSERT_TRUE(level);
        // The scenario gets a few frames before its current vehicle is read, because the next line
        // dereferences that vehicle without a check.
        Step(3);
        car = level->ScenarioController()->CurrentVehicle().Get().Get();
        SceneObject& skin = car->CurrentVehicleVariant()->Host();
        carBody = skin.Add<Body>();
        // The hazard test scales its impulses by this mass, so the two must change together.
        carBody->SetMass(1200);
        carCollider = skin.Add<BoxCollider>();
        // The traffic car carries a VehicleInfo on the parent and its collider on a child. A
        // detector that refuses it must therefore compare vehicles, not merely look for one; the
        // stone covers the case of no vehicle at all.
        SceneObject& stranger = GetWorld().CreateObject("Traffic");
        stranger.Add<VehicleInfo>();
        strangerCollider = GetWorld().CreateObject("Hull", &stranger).Add<BoxCollider>();
        stoneCollider = GetWorld().CreateObject("Stone").Add<SphereCollider>();
    }
    bool Failed() const { return level->ScenarioController()->State().Get() == State::Fail; }
    // With the defaults a contact has no body and no impulse, which is all a FailCollider needs:
    // it fails the level on the mere touch.
    Collision HitBy(Collider* other, Body* otherBody = nullptr, Vec3 impulse = Vec3(0)) {
        Collision collision;
        collision.other = other;
        collision.otherBody = otherBody;
        collision.impulse = impulse;
        return collision;
    }

    Level* level = nullptr;
    VehicleInfo* car = nullptr;
    Body* carBody = nullptr;
    BoxCollider* carCollider = nullptr;
    BoxCollider* strangerCollider = nullptr;
    SphereCollider* stoneCollider = nullptr;
};

TEST_F(FailDetectors, AForbiddenObjectFailsTheLevelOnlyWhenTheCurrentVehicleTouchesIt) {
    auto* wall = GetWorld().CreateObject("Wall").Add<FailCollider>();
    wall->OnCollisionBegin(HitBy(stoneCollider));
    wall->OnCollisionBegin(HitBy(strangerCollider));
    EXPECT_FALSE(Failed()) << "a stone or a traffic car";
    // No frame is stepped before the check, so the state has to change within the call itself.
    wall->OnCollisionBegin(HitBy(carCollider));
    EXPECT_TRUE(Failed()) << "at once";
}

TEST_F(FailDetectors, AForbiddenAreaFailsItsDelayAfterTheEntryWhereverTheVehicleIsThen) {
    auto* area = GetWorld().CreateObject("Cliff").Add<FailTrigger>();
    area->delay = 2;
    area->OnTriggerEnter({{}, strangerCollider, {}});
    area->OnTriggerEnter({{}, carCollider, {}});
    // The exit comes in the same frame as the entry, and the level is still expected to fail:
    // leaving does not cancel the countdown.
    area->OnTriggerExit({{}, carCollider, {}});
    // The checks bracket the delay of 2 s: at 1.9 s nothing has happened, at 1.9 + 0.2 = 2.1 s the
    // level has failed.
    StepSeconds(1.9);
    EXPECT_FALSE(Failed());
    StepSeconds(0.2);
    EXPECT_TRUE(Failed());
}

TEST_F(FailDetectors, AMovingHazardFailsOnAHardHitFromTheFirstTimeItMovesUntilItFirstStops) {
    SceneObject& hazard = GetWorld().CreateObject("Barrier");
    hazard.SetPosition(Vec3(50, 5, 0));
    auto* body = hazard.Add<Body>();
    // Without this the hazard, hanging 5 m up, would fall and pick up speed of its own, and the
    // velocities set below would no longer decide when it arms.
    body->SetUsesGravity(false);
    auto* detector = GetWorld().CreateObject("Edge", &hazard).Add<MovingFailDetector>();
    // Impulse over mass is the change of speed: 360 / 1200 = 0.3 m/s counts as a hard hit, 348 /
    // 1200 = 0.29 m/s does not.
    const Vec3 hard(0, 0, 0.3f * 1200);
    const Vec3 light(0, 0, 0.29f * 1200);

    body->SetVelocity(Vec3(0.9f, 0, 0));
    Step(5);
    detector->OnCollisionBegin(HitBy(carCollider, carBody, hard));
    EXPECT_FALSE(Failed()) << "at 0.9 m/s it is not armed";

    body->SetVelocity(Vec3(2, 0, 0));
    Step(2);
    ASSERT_TRUE(detector->IsDetecting());
    detector->OnCollisionBegin(HitBy(carCollider, carBody, light));
    // Only the collider differs from a hit that fails: the body and the impulse are the car's hard
    // ones, so the collider has to decide whose hit it is.
    detector->OnCollisionBegin(HitBy(strangerCollider, carBody, hard));
    EXPECT_FALSE(Failed()) << "a light touch, or a traffic car";

    // Slowing to 0.5 m/s already counts as stopping. The frames in between let the detector see
    // the low speed before the hazard is sped up again.
    body->SetVelocity(Vec3(0.5f, 0, 0));
    Step(2);
    body->SetVelocity(Vec3(3, 0, 0));
    Step(3);
    EXPECT_FALSE(detector->IsDetecting()) << "once stopped, harmless for good";
    detector->OnCollisionBegin(HitBy(carCollider, carBody, hard));
    EXPECT_FALSE(Failed());

    // A new detector on the same hazard, still set to 3 m/s, arms afresh. It shows that the
    // disarming belongs to one detector and that the hit refused above was hard enough to fail the
    // level.
    auto* second = GetWorld().CreateObject("Edge", &hazard).Add<MovingFailDetector>();
    Step(2);
    second->OnCollisionBegin(HitBy(carCollider, carBody, hard));
    EXPECT_TRUE(Failed());
}

TEST_F(FailDetectors, AVehicleLyingOverturnedForMoreThanAThirdOfASecondFailsOnce) {
    BuildGround(GetWorld(), Vec3(0, 0, 0));
    // The car on its roof, on the real physics; the detector reports the level's car, which is current.
    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(20, 2, 0));
    rig.object->SetRotation(glm::angleAxis(glm::radians(180.0f), Axes::Forward));
    auto* detector = rig.object->Add<FallDetector>();
    detector->vehicleInfo = car;
    detector->vehicleController = rig.controller;
    StepSeconds(1.5);  // lands and lies still
    ASSERT_TRUE(Failed());
    EXPECT_FALSE(detector->IsEnabled()) << "it reports once";

    // The level has failed by now, so Failed() could say nothing about this second vehicle; its
    // own detector is asked instead.
    Rig upright = BuildVehicle(GetWorld(), CarTuning, Vec3(-20, 0, 0));
    auto* calm = upright.object->Add<FallDetector>();
    calm->vehicleInfo = car;
    calm->vehicleController = upright.controller;
    StepSeconds(1);
    EXPECT_FALSE(calm->FlippedOver());
}

TEST_F(FailDetectors, RightingTheVehicleWithinAThirdOfASecondResetsTheCount) {
    BuildGround(GetWorld(), Vec3(0, 0, 0));
    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(20, 0, 0));
    auto* detector = rig.object->Add<FallDetector>();
    detector->vehicleInfo = car;
    detector->vehicleController = rig.controller;
    StepSeconds(0.5);
    ASSERT_FALSE(Failed());
    // The pose is taken after the car has settled, so each return below puts it back standing on
    // its wheels rather than dropping it.
    const Pose rest = rig.object->GetPose();
    Body* body = rig.object->Find<Body>();
    // Four flips of 15 frames add up to 60 frames, a full second on its side. A count that ran on
    // across the flips would pass a third of a second during the second one.
    for (int flips = 0; flips < 4; ++flips) {
        // 0.25 s on its side in the air, then back on its wheels.
        for (int frame = 0; frame < 15; ++frame) {
            // Pose and velocity are set again every frame, otherwise gravity would bring the car
            // down and turn it before the 0.25 s are over.
            rig.object->SetPose(rest.position + Vec3(0, 3, 0), glm::angleAxis(glm::radians(90.0f), Axes::Forward));
            body->SetVelocity(Vec3(0));
            Step();
        }
        rig.object->SetPose(rest.position, rest.rotation);
        body->SetVelocity(Vec3(0));
        StepSeconds(0.2);
    }
    EXPECT_FALSE(detector->FlippedOver());
    EXPECT_FALSE(Failed());
}

// While a scene loads or unloads no level is current: the detectors change nothing, and a flip waits for a level.
class FailDetectorsWithoutALevel : public GameTest {};

TEST_F(FailDetectorsWithoutALevel, TheyChangeNothingAndAFlipWaits) {
    BuildGround(GetWorld(), Vec3(0, 0, 0));
    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0, 2, 0));
    rig.object->SetRotation(glm::angleAxis(glm::radians(180.0f), Axes::Forward));
    auto* info = rig.object->Add<VehicleInfo>();
    auto* detector = rig.object->Add<FallDetector>();
    detector->vehicleInfo = info;
    detector->vehicleController = rig.controller;
    // Both detectors are given the vehicle's own hull, so the contacts do come from a vehicle and
    // what is absent is a level to fail.
    auto* hull = rig.object->Find<Collider>();
    auto* trigger = GetWorld().CreateObject("Pit").Add<FailTrigger>();
    TriggerContact entry;
    entry.other = hull;
    trigger->OnTriggerEnter(entry);
    Collision touch;
    touch.other = hull;
    GetWorld().CreateObject("Wall").Add<FailCollider>()->OnCollisionBegin(touch);
    StepSeconds(1.5);
    EXPECT_TRUE(detector->FlippedOver());
    // With a level the detector switches itself off once it has reported. Staying enabled while
    // flipped is what lets it report later.
    EXPECT_TRUE(detector->IsEnabled()) << "it has reported to nobody yet";
}

}  // namespace
