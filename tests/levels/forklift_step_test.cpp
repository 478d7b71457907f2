// The forklift's levels as shipped: drive up to a pallet with the tines under its deck, hold "forklift_up" to take
// it, carry it to the slot and hold "forklift_down" to set it down there, until the slot is full. Played through the
// driver mode and the drive dashboard's button events, as the dashboard's widgets raise them.
#include <glm/geometric.hpp>

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "levels/steps/forklift_cargo_handler.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/forklift/forklift_cargo_container.h"
#include "vehicles/forklift/forklift_trigger.h"
#include "vehicles/forklift/forklift_vehicle_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"

namespace {

using Game::CargoSystem::ForkliftCargo;
using Game::CargoSystem::ForkliftCargoContainer;
using Game::Scenario::ForkliftCargoHandler;
using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::ForkliftVehicleController;
using PalletState = ForkliftCargo::CargoState;
using SlotState = ForkliftCargoContainer::ContainerState;

// Loads a shipped level, finds its forklift step and vehicle, and starts the step as the scenario
// would. The helpers then play it: DriveTo feeds the driver mode a stick each frame, Hold raises
// the dashboard's button events, and PlaceForklift skips the long drives between. The tests read
// the results from the pallet, the slot and the fork controller. ForkliftFaults builds on the same
// started step, so its tests begin with a live dashboard and a forklift at rest.
class ForkliftLevel : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Chosen in the constructor so that it already holds when SetUp loads the scene.
    ForkliftLevel() { UseShippedContent(); }

    void SetUp() override {
        GameTest::SetUp();
        SceneLoad& load = GetWorld().LoadScene(GetParam(), World::LoadMode::Additive);
        // Loading takes frames, so the world is stepped until it is done, for 30 frames at most;
        // the assert below catches a load that hangs as well as one that fails.
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
        ASSERT_TRUE(load.IsDone() && !load.Failed());
        Step();
        // The step and the vehicle may sit under different roots, so every root is searched and
        // the first match of each is kept.
        for (SceneObject* root : load.GetScene()->Roots()) {
            if (!step) step = root->FindInChildren<ForkliftCargoHandler>();
            if (!vehicle) vehicle = root->FindInChildren<Game::Vehicle::VehicleInfo>();
        }
        ASSERT_NE(step, nullptr);
        ASSERT_NE(vehicle, nullptr);
        vehicle->CurrentVehicleVariant()->TryGetController(fork);
        vehicle->CurrentVehicleVariant()->TryGetController(driver);
        ASSERT_NE(fork, nullptr);
        ASSERT_NE(driver, nullptr);
        step->Initialize(vehicle);
        step->StartHandler();
        dashboard = step->Dashboard();
        ASSERT_NE(dashboard, nullptr);
        StepSeconds(1);
    }

    Body& Forklift() const { return *vehicle->CurrentVehicleVariant()->VehicleRigidbody(); }
    ForkliftCargoContainer& Slot() const { return *step->cargoContainer; }

    /// Frames of throttle `along` (+1 forward, -1 back) steered towards `goal` until the forklift's centre is
    /// within `near` of it or it has stood still against something for a second; then it brakes to a stop.
    void DriveTo(Vec2 goal, float along, float near = 0.15f, float fastest = 1.5f, double seconds = 20) {
        // Seconds in a row spent below 0.05 m/s. One faster frame sets it back to zero, and the
        // forklift's own start from rest has to fit within the second allowed.
        double still = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const SceneObject& car = Forklift().Host();
            // Distances are measured on the ground plane, with x and z as the two components;
            // height plays no part.
            const Vec2 at(car.Position().x, car.Position().z), to = goal - at;
            if (glm::length(to) < near) break;
            const Vec2 forward = glm::normalize(Vec2(car.Forward().x, car.Forward().z));
            const Vec2 right(car.Right().x, car.Right().z);
            const Vec2 heading = forward * along;
            // The angle to the goal in radians, over 1.2: a goal 45 degrees to the right gives
            // 0.785 / 1.2 = 0.65 of full stick. Within 0.8 m it steers straight, as a small
            // sideways error would there become a large angle. In reverse the angle is measured
            // from the tail.
            float steer =
                glm::length(to) < 0.8f ? 0.f : std::atan2(glm::dot(to, right * along), glm::dot(to, heading)) / 1.2f;
            // Multiplying by the direction again turns the sign back for reverse: a goal behind
            // and to the right gives a negative angle, times -1 a stick to the right, which swings
            // the tail that way.
            steer = Clamp(steer * along, -1.f, 1.f);
            const float speed = glm::length(Vec2(Forklift().Velocity().x, Forklift().Velocity().z));
            still = speed < 0.05f ? still + 1.0 / 60 : 0;
            if (still > 1) break;
            // Above the top speed the throttle is only let go, not reversed, so the forklift
            // coasts until it is slow enough.
            driver->VehicleInput({steer, speed < fastest ? along : 0.f});
            Step();
        }
        // 90 frames are a second and a half of centred stick, so callers find the forklift
        // stopped.
        for (int frame = 0; frame < 90; ++frame) {
            driver->VehicleInput({0, 0});
            Step();
        }
    }

    /// Holds a fork button for `seconds`, or until `done` says so.
    void Hold(const char* command, double seconds, const std::function<bool()>& done = {}) {
        // The press is raised once and the release once; the frames between only feed a centred
        // stick. How far the fork travels thus depends on the time held.
        dashboard->OnButtonDown.Raise(command);
        // The condition is asked before every frame, so the button is released without a further
        // frame once it holds. An empty function has to be tested first, since calling one throws.
        for (int frame = 0; frame < seconds * 60 && !(done && done()); ++frame) {
            driver->VehicleInput({0, 0});
            Step();
        }
        dashboard->OnButtonUp.Raise(command);
    }

    /// Puts the forklift down at rest `at`, facing `heading`, as it would stand after driving there.
    void PlaceForklift(const Vec3& at, const Vec3& heading) {
        Body& body = Forklift();
        // The body keeps its present height and the y of the position passed in is ignored, so
        // points taken from pallets and slots can be given as they are.
        body.Host().SetPose({at.x, body.Host().Position().y, at.z}, LookRotation(heading));
        // Speed left over from the last drive would carry the forklift away from the spot it was
        // just put on.
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
        StepSeconds(1);
    }

    float ForkHeight() const { return fork->forkTransform->LocalPosition().y; }

    ForkliftCargoHandler* step = nullptr;
    Game::Vehicle::VehicleInfo* vehicle = nullptr;
    ForkliftVehicleController* fork = nullptr;
    DriverVehicleController* driver = nullptr;
    Game::Input::DriveVehicleDashboard* dashboard = nullptr;
};

TEST_P(ForkliftLevel, PalletsAreTakenCarriedAndSetDownInTheSlotUntilItIsFull) {
    const int places = Slot().slotsToFill;
    for (int placed = 0; placed < places; ++placed) {
        // Pallets are taken in the order of the step's list, and the same index picks the place in
        // the slot.
        ForkliftCargo& pallet = *step->cargoItems[static_cast<size_t>(placed)];
        // Up to the pallet, tines first, until the forklift's front meets the load.
        const Vec3 p = pallet.Host().Position(), f = pallet.Host().Forward();
        // It starts 3 m behind the pallet, facing the way the pallet faces, and creeps to 1.4 m
        // short of its middle. Reaching that point and being stopped by the load both end the
        // drive.
        PlaceForklift(p - f * 3.f, f);
        DriveTo(Vec2(p.x - f.x * 1.4f, p.z - f.z * 1.4f), 1, 0.15f, 0.6f);
        ASSERT_EQ(fork->CargoAbove(), &pallet) << pallet.Host().Path();
        Hold(ForkliftVehicleController::ForkUpCommand, 1.5);
        ASSERT_EQ(fork->TakenCargo(), &pallet);
        EXPECT_EQ(pallet.CurrentState().Get(), PalletState::Lifted);
        EXPECT_EQ(Slot().CurrentState().Get(), SlotState::Available);

        // Back out, then from a few metres before its place in the slot straight in and a firm stop, the pallet's
        // middle over the place. Places stand 1.5 m apart along the slot.
        DriveTo(Vec2(p.x - f.x * 3.2f, p.z - f.z * 3.2f), -1, 0.3f);
        const SceneObject& slot = Slot().Host();
        const Vec3 d = slot.Forward();
        // The places are spread evenly about the slot's middle: with two of them the offsets are
        // (0 - 0.5) * 1.5 = -0.75 m and +0.75 m, with one it is 0. Dividing by 2.f matters, as
        // whole numbers would lose the half.
        const Vec3 s = slot.Position() + slot.Right() * ((static_cast<float>(placed) - (places - 1) / 2.f) * 1.5f);
        PlaceForklift(s - d * 6.f, d);
        DriveTo(Vec2(s.x - d.x * 1.65f, s.z - d.z * 1.65f), 1, 0.12f);
        EXPECT_EQ(pallet.Host().Parent(), fork->forkTransform.Get()) << "the pallet rode on the fork";
        // Asserted before lowering, because a carried pallet outside its slot stops at the carry
        // height and the hold below could never set it down.
        ASSERT_TRUE(pallet.IsInContainerRange().Get()) << pallet.Host().Path();
        Hold(ForkliftVehicleController::ForkDownCommand, 6,
             [&] { return pallet.CurrentState().Get() == PalletState::Locked; });
        EXPECT_EQ(pallet.CurrentState().Get(), PalletState::Locked);
        EXPECT_EQ(fork->TakenCargo(), nullptr);
        EXPECT_FALSE(dashboard->IgnoreInput());
        EXPECT_LT(pallet.Host().Position().y, 0.03f) << "the pallet stands on the floor";
        // After the last pallet the slot is Filled instead, which is checked after the loop.
        if (placed + 1 < places) {
            EXPECT_EQ(Slot().CurrentState().Get(), SlotState::UnAvailable) << "closed until the next lift";
        }
        // Backs the tines out from under the pallet before the next round moves the forklift
        // elsewhere.
        DriveTo(Vec2(s.x - d.x * 4.f, s.z - d.z * 4.f), -1, 0.4f);
    }
    EXPECT_EQ(Slot().CurrentState().Get(), SlotState::Filled);
    EXPECT_TRUE(step->IsFinished());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ForkliftLevel, testing::Values("levels/level_19", "levels/level_20"));

/// What can go wrong is the same on every level; the first one shows it.
class ForkliftFaults : public ForkliftLevel {
protected:
    ForkliftCargo& FirstPallet() const { return *step->cargoItems.front(); }

    /// Drives up to the first pallet, leant `tilt` degrees to one side, until the forklift's front meets it.
    void UpToFirstPallet(float tilt = 0) {
        ForkliftCargo& pallet = FirstPallet();
        const Vec3 p = pallet.Host().Position(), f = pallet.Host().Forward();
        // The lean is multiplied on the right, so it turns about the pallet's own axis. The
        // approach uses the position and direction read beforehand and is the same for every tilt.
        if (tilt != 0) pallet.Host().SetRotation(pallet.Host().Rotation() * FromEuler({0, 0, tilt}));
        PlaceForklift(p - f * 3.f, f);
        DriveTo(Vec2(p.x - f.x * 1.4f, p.z - f.z * 1.4f), 1, 0.15f, 0.6f);
    }

    /// A step of its own on the level's forklift, not yet initialised.
    ForkliftCargoHandler& FreshStep() {
        auto& fresh = *GetWorld().CreateObject("FreshStep").Add<ForkliftCargoHandler>();
        // The list is copied but the pallets and the slot are shared: clearing the copy leaves the
        // level's step intact, while whatever is done to a pallet shows in both steps.
        fresh.cargoItems = step->cargoItems;
        fresh.cargoContainer = step->cargoContainer;
        return fresh;
    }
};

TEST_P(ForkliftFaults, APalletTiltedAgainstTheForkIsSeenButNotTaken) {
    int seen = 0;
    // Subscribed before the approach, since the sighting happens on the way in. The count must
    // still be 1 after the fork has risen against the tilted pallet for many frames.
    fork->OnCanTakeCargo().Add(step, [&seen] { ++seen; }).Release();
    UpToFirstPallet(12);
    ASSERT_EQ(fork->CargoAbove(), &FirstPallet());
    const float before = ForkHeight();
    Hold(ForkliftVehicleController::ForkUpCommand, 0.8);
    EXPECT_GT(ForkHeight(), before + 0.1f) << "the fork rose";
    EXPECT_EQ(fork->TakenCargo(), nullptr);
    EXPECT_EQ(FirstPallet().CurrentState().Get(), PalletState::Grounded);
    EXPECT_EQ(seen, 1) << "once per sighting";
}

TEST_P(ForkliftFaults, DrivenHardAgainstAPalletTheForkStillTakesIt) {
    ForkliftCargo& pallet = FirstPallet();
    const Vec3 p = pallet.Host().Position(), f = pallet.Host().Forward();
    PlaceForklift(p - f * 5.f, f);
    // The goal is the pallet's middle, which the front cannot reach, so the forklift keeps pushing
    // until it has stood still for a second or the 4 s are up.
    DriveTo(Vec2(p.x, p.z), 1, 0.15f, 5.f, 4);
    ASSERT_EQ(fork->CargoAbove(), &pallet);
    EXPECT_TRUE(fork->CanLiftFork());
    Hold(ForkliftVehicleController::ForkUpCommand, 0.6);
    EXPECT_EQ(fork->TakenCargo(), &pallet);
}

TEST_P(ForkliftFaults, OutsideItsSlotACarriedPalletGoesNoLowerThanTheCarryHeight) {
    UpToFirstPallet();
    Hold(ForkliftVehicleController::ForkUpCommand, 1.5);
    ASSERT_EQ(fork->TakenCargo(), &FirstPallet());
    ASSERT_FALSE(FirstPallet().IsInContainerRange().Get());
    // Held on long after the fork would have reached the bottom.
    Hold(ForkliftVehicleController::ForkDownCommand, 3);
    // The carry height is a point in the fork animation, a fraction of its duration, so it is
    // compared with the animation's time and not with metres.
    const float carry = fork->forkAnimation->Duration() * fork->bottomAnimationThreshold;
    EXPECT_NEAR(fork->forkAnimation->CurrentTime(), carry, 0.05f);
    EXPECT_EQ(fork->TakenCargo(), &FirstPallet());
    EXPECT_EQ(FirstPallet().CurrentState().Get(), PalletState::Lifted);
    EXPECT_FALSE(dashboard->IgnoreInput());
}

TEST_P(ForkliftFaults, ReleasingTheButtonRightAfterATakeStillRaisesThePalletToTheCarryHeight) {
    UpToFirstPallet();
    // 0.05 s is three frames, enough for the take but not for the rise. The rest of the way has to
    // happen with no button held.
    Hold(ForkliftVehicleController::ForkUpCommand, 0.05);
    ASSERT_EQ(fork->TakenCargo(), &FirstPallet());
    StepSeconds(1.5);
    const float carry = fork->forkAnimation->Duration() * fork->bottomAnimationThreshold;
    EXPECT_GE(fork->forkAnimation->CurrentTime(), carry);
    EXPECT_LT(fork->forkAnimation->CurrentTime(), carry + 0.1f) << "and pauses there";
}

TEST_P(ForkliftFaults, APalletPushedIntoItsSlotOnTheGroundLocksAtOnceAndItsWatchEndsItself) {
    ForkliftCargo& pallet = FirstPallet();
    // In play the slot opens when a pallet is lifted; nothing is lifted here, so the test opens it
    // by hand.
    Slot().Activate();
    // Counted before the pallet enters, so that equality later proves the slot's own watch is gone
    // whatever else listens to the pallet.
    const size_t watchers = pallet.CurrentState().SubscriberCount();
    // The watch the slot makes hears Grounded as it subscribes, and ends itself before its handle is kept.
    pallet.Host().SetPosition(Slot().Host().Position());
    StepSeconds(0.2);
    // A static pallet meets the static slot only once it is part of something that moves: the forklift's fork.
    pallet.Host().SetParent(fork->forkTransform.Get(), true);
    StepSeconds(0.2);
    EXPECT_EQ(pallet.CurrentState().Get(), PalletState::Locked);
    EXPECT_EQ(pallet.CurrentState().SubscriberCount(), watchers) << "no watch of the slot is left on the pallet";
    ASSERT_EQ(Slot().CargoInPlace().size(), 1u);
    // The states are set by hand to replay a lift and a grounding. A watch left behind would hear
    // the second one and add the pallet again.
    pallet.CurrentState().Set(PalletState::Lifted);
    pallet.CurrentState().Set(PalletState::Grounded);
    EXPECT_EQ(Slot().CargoInPlace().size(), 1u) << "a later grounding adds it no second time";
}

TEST_P(ForkliftFaults, APalletTakenInsideItsSlotTellsOnceThatItCanBeDroppedAndItsWatchEnds) {
    UpToFirstPallet();
    ForkliftCargo& pallet = FirstPallet();
    // The pallet is told it is in range where it stands, which saves the drive to the slot. It has
    // to come before the lift, since the case is a take that happens already inside.
    pallet.OnContainerEnter();
    int told = 0;
    fork->OnCanDropCargo().Add(step, [&told] { ++told; }).Release();
    const size_t watchers = pallet.IsInContainerRange().SubscriberCount();
    Hold(ForkliftVehicleController::ForkUpCommand, 0.5);
    ASSERT_EQ(fork->TakenCargo(), &pallet);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(pallet.IsInContainerRange().SubscriberCount(), watchers);
    // Leaving and entering again changes the value that the ended watch listened to; a watch still
    // alive would announce the drop a second time.
    pallet.OnContainerExit();
    pallet.OnContainerEnter();
    EXPECT_EQ(told, 1) << "once per take";
}

TEST_P(ForkliftFaults, ALockedPalletThatTipsOverStillCountsAsTilted) {
    ForkliftCargo& pallet = FirstPallet();
    pallet.LockInPlace();
    ASSERT_EQ(pallet.CurrentState().Get(), PalletState::Locked);
    // Locking is not final: a single frame after the 55 degree turn the state has to move on from
    // Locked.
    pallet.Host().SetRotation(pallet.Host().Rotation() * FromEuler({55, 0, 0}));
    Step();
    EXPECT_EQ(pallet.CurrentState().Get(), PalletState::Tilted);
}

TEST_P(ForkliftFaults, DesignerDataWithoutPalletsOrWithoutAForkIsReportedAndWiresNothing) {
    {
        ForkliftCargoHandler& fresh = FreshStep();
        fresh.cargoItems.clear();
        LogRecorder log;
        fresh.Initialize(vehicle);
        EXPECT_TRUE(log.Has(Log::Level::Error, "has no pallets"));
        EXPECT_EQ(fresh.Dashboard(), nullptr);
        // With no pallets the step still reaches Started, only without a dashboard.
        fresh.StartHandler();
        EXPECT_EQ(fresh.State().Get(), Game::Scenario::ScenarioHandlerState::Started);
    }
    {
        // This is a reference to the vehicle's own list, so the fork mode stays gone for the rest
        // of the test. The case without pallets therefore runs first, on a whole vehicle.
        auto& modes = vehicle->CurrentVehicleVariant()->controllers;
        std::erase_if(modes, [&](const Ref<BaseVehicleController>& mode) { return mode.Get() == fork; });
        ForkliftCargoHandler& fresh = FreshStep();
        LogRecorder log;
        const size_t watchers = FirstPallet().CurrentState().SubscriberCount();
        fresh.Initialize(vehicle);
        EXPECT_TRUE(log.Has(Log::Level::Error, "does not contain ForkliftVehicleController"));
        EXPECT_EQ(fresh.Dashboard(), nullptr);
        EXPECT_EQ(FirstPallet().CurrentState().SubscriberCount(), watchers) << "it watches no pallet";
        fresh.StartHandler();
        // Ending a step that wired nothing, with an empty callback, must go through as well.
        fresh.FinishHandler(false, {});
    }
}

TEST_P(ForkliftFaults, FinishingBearsComingTwiceBeforeTheStartOrWithTheDashboardGone) {
    int calls = 0;
    const Callback counted(step, [&calls] { ++calls; });
    ForkliftCargoHandler& early = FreshStep();
    // This step was never initialised or started, yet each of its two finishes owes a call.
    early.FinishHandler(false, counted);
    early.FinishHandler(false, counted);

    ForkliftCargoHandler& late = FreshStep();
    late.Initialize(vehicle);
    late.StartHandler();
    ASSERT_NE(late.Dashboard(), nullptr);
    GetWorld().Destroy(&late.Dashboard()->Host());
    // The frame lets the destruction take effect, so that the finish below meets a step whose
    // dashboard is really gone.
    Step();
    late.FinishHandler(true, counted);
    late.FinishHandler(false, counted);
    Step(2);
    // Two calls from the early step and two from the late one: a repeated finish still answers its
    // caller, who might otherwise wait for ever.
    EXPECT_EQ(calls, 4);
}

TEST_P(ForkliftFaults, ThePalletsLoseTheirBodiesForTheStepAndGetThemBackAsTheyWere) {
    ForkliftCargo& pallet = FirstPallet();
    Body& body = *pallet.Host().Add<Body>();
    // Three different values, so that a property dropped or mixed up on the way back would show.
    body.SetMass(420);
    body.SetDrag(0.3f);
    body.SetAngularDrag(0.7f);
    ForkliftCargoHandler& fresh = FreshStep();
    fresh.timeToDisableRigidbody = 0.5f;
    // Only Initialize is called, so the time runs from there and not from the start: the body is
    // still present at 0.3 s and gone by 0.3 + 0.4 = 0.7 s, around the 0.5 s set above.
    fresh.Initialize(vehicle);
    StepSeconds(0.3);
    EXPECT_NE(pallet.Host().Find<Body>(), nullptr) << "not before its time";
    StepSeconds(0.4);
    EXPECT_EQ(pallet.Host().Find<Body>(), nullptr);
    ASSERT_EQ(fresh.RemovedBodies().size(), 1u);
    fresh.FinishHandler(true, {});
    // The body has to be looked up anew, because the reference taken at the top belongs to the one
    // that was removed. No frame is stepped, so the finish itself must put it back.
    const Body* back = pallet.Host().Find<Body>();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->Mass(), 420);
    EXPECT_FLOAT_EQ(back->Drag(), 0.3f);
    EXPECT_FLOAT_EQ(back->AngularDrag(), 0.7f);
    EXPECT_TRUE(fresh.RemovedBodies().empty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ForkliftFaults, testing::Values("levels/level_19"));

}  // namespace
