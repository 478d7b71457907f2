// The car carrier's levels in the whole game, and its step's set-ups that cannot be played. Driving the car as its
// dashboard does takes it up the ramps onto the lower deck's bay, where it is fixed to the carrier and rides with it;
// unloading frees it, under the step, as a vehicle of its own. A step that cannot work logs why and lets the level go
// on, and its finish bears a second call, a call before its start, and its dashboard gone.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/services/playing_level.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_state.h"
#include "levels/steps/transfer_car_handler.h"
#include "support/game_level_test.h"
#include "support/log_recorder.h"
#include "vehicles/carrier/transfer_car_controller.h"
#include "vehicles/carrier/transfer_car_point.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"

namespace {

using Game::Scenario::ScenarioHandlerState;
using Game::Scenario::TransferCarHandler;
using Game::TransferCarTrailer::TransferCarController;
using Game::TransferCarTrailer::TransferCarPoint;
using Game::Vehicle::VehicleInfo;
using Veltweens::VeltweenState;

// Builds a carrier level, keeps its step, carrier, car and controller as shared pointers, and
// works the car through its driver mode until a wanted state comes. Build has to come first in a
// test, and the test then asks HasFailure, because a failed ASSERT inside a helper leaves that
// helper but not its caller. Level 21 serves for loading and for the set-ups that cannot be
// played, level 22 for unloading. Whether a vehicle is fixed or free is read from its body being
// kinematic, its enabled colliders and its parent in the scene.
class CarCarrierLevels : public GameLevelTest {
protected:
    void Build(int id) {
        // A failed BuildLevel returns from here at once, so the lookups below do not run on a
        // level that was not built.
        ASSERT_NO_FATAL_FAILURE(BuildLevel(id));
        step = Level()->Host().FindInChildren<TransferCarHandler>(true);
        ASSERT_TRUE(step);
        carrier = step->trailer.Get();
        controller = step->Controller();
        car = step->vehicle.Get();
        // The tests need a step that is already running, so it gets up to 600 frames to start.
        // Running out of them fails here, not later in the middle of a drive.
        ASSERT_TRUE(Frames(600, [&] { return step->State().Get() == ScenarioHandlerState::Started; }));
        ASSERT_TRUE(controller && car);
    }
    World& GetWorld() { return session->GetWorld(); }

    /// Holds the car's pedal (forward or back) with the wheel straight, as the dashboard does, until `done`.
    template <class Done>
    bool Drive(float pedal, Done done) {
        // The current variant fills this in when it has a driver mode. Without one Drive gives
        // false, the same answer as running out of frames.
        Game::Vehicle::DriverVehicleController* driver = nullptr;
        if (!car->CurrentVehicleVariant()->TryGetController(driver)) return false;
        // `done` is asked before the pedal is pressed, so no input is sent on the frame the goal
        // is met. The limit is 40 * 60 = 2400 frames, and no zero input follows the last one.
        return Frames(40 * 60, [&] {
            if (done()) return true;
            driver->VehicleInput(Vec2(0, pedal));
            return false;
        });
    }
    bool Kinematic(const VehicleInfo& vehicle) const {
        return vehicle.CurrentVehicleVariant()->VehicleRigidbody()->IsKinematic();
    }
    // Looks at the object's layer and the collider's own switch, so colliders on other layers,
    // such as the parking sensors, do not count.
    int EnabledCarColliders(const VehicleInfo& vehicle) {
        const int layer = GetWorld().LayerIndex("CarCollider");
        int enabled = 0;
        for (Collider* collider : vehicle.Host().FindAllInChildren<Collider>(true))
            if (collider->Host().Layer() == layer && collider->IsEnabled()) ++enabled;
        return enabled;
    }

    TransferCarHandler* step = nullptr;
    VehicleInfo* carrier = nullptr;
    VehicleInfo* car = nullptr;
    TransferCarController* controller = nullptr;
};

TEST_F(CarCarrierLevels, ACarDrivenUpTheRampsIsFixedOnItsDeckAndRidesWithTheCarrier) {
    Build(21);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(Kinematic(*carrier)) << "the carrier holds still while the car drives on";
    // Read before the drive, as the height the car's own position has to pass once it is parked.
    const float deck = step->carPoint->Host().Position().y;
    // A failed level counts as finished too, so the scenario state below is what tells a win from
    // a fail.
    ASSERT_TRUE(Drive(1, [] { return Level()->IsFinished(); })) << "the car parks on the lower deck";
    EXPECT_EQ(Level()->ScenarioStateProperty()->Get(), Game::Scenario::ScenarioState::FinishScenario);
    // Being a child of the slot and kinematic is what makes the car ride along: no physics of its
    // own moves it against the deck.
    EXPECT_EQ(car->Host().Parent(), &step->carPoint->Host());
    EXPECT_EQ(step->carPoint->currentVehicle.Get(), car);
    EXPECT_TRUE(Kinematic(*car));
    // Height and place are measured on the variant's object, while the parent checked above is
    // that of the vehicle itself.
    const SceneObject& carSkin = car->CurrentVehicleVariant()->Host();
    EXPECT_GT(carSkin.Position().y, deck) << "the car climbed onto the deck";
    EXPECT_EQ(EnabledCarColliders(*car), 0) << "the carried car does not meet its deck";

    // The level lets the carrier go: it is physical again and its ramps go back in; moved along the street, the car
    // stays where it stands on the deck.
    ASSERT_TRUE(Frames(300, [&] {
        const auto* ramps = controller->trailerAnimations[0].Get();
        return ramps->CurrentState() == VeltweenState::BeginState;
    }));
    EXPECT_FALSE(Kinematic(*carrier));
    // Taken in the slot's own space: the world position changes as the carrier moves, but this
    // must not.
    const Vec3 onDeck = step->carPoint->Host().InverseTransformPoint(carSkin.Position());
    Body* trailer = controller->trailerRigidbody.Get();
    // Truck and trailer have separate bodies. The truck is pushed and the trailer measured, so the
    // check also fails if the trailer does not follow.
    Body* truck = controller->truckVehicleInfo->CurrentVehicleVariant()->VehicleRigidbody();
    const Vec3 start = trailer->Host().Position();
    for (int frame = 0; frame < 120; ++frame) {
        // Set anew before every frame so that the load and the ground cannot slow the truck down.
        // At 60 frames a second, 120 frames at 3 m/s make about 6 m, well over the 3 m asked for
        // below.
        truck->SetVelocity(truck->Host().Forward() * 3.0f);
        session->Frame();
    }
    EXPECT_GT(glm::length(trailer->Host().Position() - start), 3.0f);
    const Vec3 after = step->carPoint->Host().InverseTransformPoint(carSkin.Position());
    EXPECT_LT(glm::length(after - onDeck), 0.01f);
}

TEST_F(CarCarrierLevels, UnloadingFreesTheCarUnderTheStepAndItBacksDownTheRampsOntoTheRoad) {
    Build(22);
    ASSERT_FALSE(HasFailure());
    // No pedal has been touched yet: the car is already off the slot and physical by the time the
    // step counts as started.
    EXPECT_TRUE(step->carPoint->IsEmpty());
    EXPECT_EQ(car->Host().Parent(), &step->Host());
    EXPECT_FALSE(Kinematic(*car));
    EXPECT_GT(EnabledCarColliders(*car), 0);
    EXPECT_TRUE(Kinematic(*carrier));
    // EndState is ramps out, the opposite end of the animation from the BeginState that the
    // loading test waits for. The car must not set off before it.
    ASSERT_TRUE(
        Frames(300, [&] { return controller->trailerAnimations[0]->CurrentState() == VeltweenState::EndState; }));
    const SceneObject& carSkin = car->CurrentVehicleVariant()->Host();
    // The car backs towards negative z. With the slot at z = 0 the toe is at -7, and the drive
    // ends once the car is past -9.
    const float toe = step->carPoint->Host().Position().z - 7;
    ASSERT_TRUE(Drive(-0.6f, [&] { return carSkin.Position().z < toe - 2; })) << "backed off the deck";
    // The condition is never true, so this just runs 60 frames and lets the car settle before its
    // height and tilt are read.
    Frames(60, [] { return false; });
    EXPECT_LT(carSkin.Position().y, 0.4f) << "on the road";
    // A dot product of 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(glm::dot(carSkin.Up(), Axes::Up), 0.99f) << "on its wheels";
    EXPECT_FALSE(Level()->IsFinished()) << "nothing failed on the way down";
}

TEST_F(CarCarrierLevels, AFailWhileTheCarDrivesStillFixesItOnTheSlotAndEndsItsParking) {
    Build(21);
    ASSERT_FALSE(HasFailure());
    const SceneObject& carSkin = car->CurrentVehicleVariant()->Host();
    // Stops the drive partway up, while the parking is still unfinished.
    ASSERT_TRUE(Drive(1, [&] { return carSkin.Position().z > -8; }));
    // Counted once before the fail and once after it. The first count makes the final zero mean
    // something, as it shows that the sensors had been on.
    auto sensorsOn = [&] {
        int on = 0;
        const int layer = GetWorld().LayerIndex("ParkingSensor");
        for (Collider* collider : carSkin.FindAllInChildren<Collider>(true))
            if (collider->Host().Layer() == layer && collider->IsEnabled()) ++on;
        return on;
    };
    EXPECT_GT(sensorsOn(), 0) << "the carrier's parking step is under way";
    Game::Services::PlayingLevel::Current()->FailBecauseOf(car);
    ASSERT_TRUE(Frames(120, [] { return Level()->IsFinished(); }));
    // Ten more frames take in whatever the step still does after the level counts as finished.
    Frames(10, [] { return false; });
    // The car was short of its place when the level failed and is put on the slot all the same.
    // The early step in the next test, which was not started, leaves its car alone.
    EXPECT_EQ(step->carPoint->currentVehicle.Get(), car);
    EXPECT_TRUE(Kinematic(*car));
    EXPECT_EQ(sensorsOn(), 0) << "its parking step wound down with the fail";
}

TEST_F(CarCarrierLevels, AStepThatCannotBePlayedLogsWhyAndGoesOnAndItsFinishBearsEveryOrder) {
    // The level lends its carrier, car and slot to the steps made below; its own step is not the
    // one under test.
    Build(21);
    ASSERT_FALSE(HasFailure());
    struct Case {
        const char* name;
        TransferCarHandler::TransferType type;
        bool carrierHasTheMode;
        bool hasTemplate;
        // A part of the error text, enough to tell one cause from another.
        const char* logged;
    };
    const Case cases[] = {
        {"no type", TransferCarHandler::TransferType::None, true, true, "has no transfer type"},
        {"no transfer mode", TransferCarHandler::TransferType::LoadCar, false, true, "Not found TransferCarController"},
        {"no parking template", TransferCarHandler::TransferType::LoadCar, true, false, "no parking step template"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogRecorder log;
        SceneObject& object = GetWorld().CreateObject("Broken");
        auto* broken = object.Add<TransferCarHandler>();
        // The car has no transfer mode, so naming it as the trailer gives the step a vehicle
        // without the controller it looks for.
        broken->trailer = test.carrierHasTheMode ? carrier : car;
        broken->carPoint = step->carPoint;
        broken->type = test.type;
        // The template belongs to the controller that the level's own step shares, so it is taken
        // away just for Initialize and put back before StartHandler. The case must still fail with
        // the template back, so what Initialize found has to decide it.
        const Ref<Template> kept = controller->parkingHandlerTemplate;
        if (!test.hasTemplate) controller->parkingHandlerTemplate = nullptr;
        broken->Initialize(car);
        controller->parkingHandlerTemplate = kept;
        broken->StartHandler();
        EXPECT_TRUE(log.Has(Log::Level::Error, test.logged));
        // Checked with no frame in between: StartHandler itself must leave the step finished.
        EXPECT_EQ(broken->State().Get(), ScenarioHandlerState::Finished) << "the level goes on";
        int called = 0;
        // The step is finished already, yet the caller still waits for its callback, so a finish
        // must pass it on once. Three frames leave room for a callback that comes late.
        broken->FinishHandler(false, Callback(&object, [&called] { ++called; }));
        Frames(3, [] { return false; });
        EXPECT_EQ(called, 1);
        GetWorld().Destroy(&object);
    }

    // A real step finished before its start, then again with its dashboard gone: each call calls back once, and a
    // car that never drove is not fixed on the slot.
    SceneObject& object = GetWorld().CreateObject("Early");
    auto* early = object.Add<TransferCarHandler>();
    early->trailer = carrier;
    early->carPoint = step->carPoint;
    early->type = TransferCarHandler::TransferType::LoadCar;
    early->Initialize(car);
    int called = 0;
    early->FinishHandler(false, Callback(&object, [&called] { ++called; }));
    auto* dashboards = car->CurrentVehicleVariant()->Host().Find<Game::Input::DashboardController>();
    // Without this check the case could pass with no dashboard there to destroy.
    ASSERT_TRUE(dashboards && dashboards->CurrentDashboard().Get());
    GetWorld().Destroy(&dashboards->CurrentDashboard().Get()->Host());
    early->FinishHandler(false, Callback(&object, [&called] { ++called; }));
    Frames(3, [] { return false; });
    // One from the finish before any start, one from the finish after the dashboard was destroyed.
    EXPECT_EQ(called, 2);
    EXPECT_NE(early->carPoint->currentVehicle.Get(), car);
}

}  // namespace
