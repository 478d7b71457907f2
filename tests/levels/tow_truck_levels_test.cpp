// The tow truck's levels in the whole game: each is built by the level manager, its step hands the boom its car and
// its dashboard, and working the boom as the dashboard does (the stick towards the car, or the drop zone, until the
// footprint shows green, then the button) lifts the car onto the frame, or sets it down in the zone, and wins.
#include <gtest/gtest.h>

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "foundation/services/playing_level.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/scenario_state.h"
#include "levels/steps/tow_truck_handler.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "support/game_level_test.h"
#include "support/log_recorder.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace {

using Game::CraneSystem::ProjectorState;
using Game::Vehicle::TowTruckVehicleController;

// The parameter comes through WithParamInterface, so the fixture derived from this one can still
// be used with TEST_F. Such tests have no parameter and pass their level id to Build themselves.
class TowTruckLevels : public GameLevelTest, public testing::WithParamInterface<int> {
protected:
    // Leaves `step` or `tow` null when an assertion fails, so callers check HasFailure() before
    // going on.
    void Build(int id) {
        ASSERT_NO_FATAL_FAILURE(BuildLevel(id));
        // The level's lesson would hold the boom still where it first stands right; the boom is worked directly here.
        TutorialSystem::TutorialManager::Instance().tutorialInfos.clear();
        step = Level()->Host().FindInChildren<Game::Scenario::TowTruckHandler>(true);
        ASSERT_TRUE(step && step->WorkMode());
        tow = step->WorkMode();
        // The boom is worked only once the step has started.
        ASSERT_TRUE(Frames(900, [&] { return step->State().Get() == Game::Scenario::ScenarioHandlerState::Started; }));
        Frames(90, [] { return false; });  // the arm comes out of its stowed pose
    }

    /// Pushes the stick towards `goal` over the ground, as a thumb would, until the footprint is green over it.
    bool Steer(const Vec3& goal) {
        return Frames(20 * 60, [&] {
            // Only the distance over the ground counts: the height is dropped, since the projector
            // and the goal need not be level with each other.
            Vec3 to = goal - tow->craneProjector->Projector()->Position();
            to.y = 0;
            // Within 0.2 m the stick is let go, and the footprint is given time to turn green. If
            // it never does, the wait runs out and Steer returns false.
            if (glm::length(to) < 0.2f) {
                if (tow->craneProjector->CurrentState() == ProjectorState::Correct) return true;
                tow->VehicleInput({0, 0});
                return false;
            }
            // The stick is relative to the view, so the ground direction has to be split along the
            // camera's axes, read anew each frame in case the camera moves. With right = (1, 0, 0)
            // and up = (0, 1, 0), the cross product gives away = (0, 0, 1).
            const Camera* camera = Game::Services::PlayingLevel::Current()->LevelCamera();
            const Vec3 right = Normalized(ProjectOnPlane(camera->Host().Right(), Axes::Up));
            const Vec3 away = glm::cross(right, Axes::Up);
            // Beyond a metre the push has full length, and nearer it shrinks with the distance, so
            // the footprint does not overshoot. An offset of 3 m right and 4 m away gives (0.6,
            // 0.8); one of 0.5 m to the right gives (0.5, 0).
            tow->VehicleInput(Vec2(glm::dot(to, right), glm::dot(to, away)) / std::max(glm::length(to), 1.0f));
            return false;
        });
    }
    // True once the controller has called back, false if 600 frames pass first.
    bool Press() {
        bool called = false;
        tow->AdditionalButtonInput(Callback(&tow->Host(), [&called] { called = true; }));
        return Frames(600, [&] { return called; });
    }

    // Both are null until Build finds them, and both point at objects of the running level, which
    // owns them.
    Game::Scenario::TowTruckHandler* step = nullptr;
    TowTruckVehicleController* tow = nullptr;
};

TEST_P(TowTruckLevels, TheCarIsLiftedOrSetDownAndTheLevelIsWon) {
    Build(GetParam());
    ASSERT_FALSE(HasFailure());
    SceneObject& car = *step->targetCar;
    // The step's own job type, not the level id, decides which way the car travels and which
    // checks apply at the end.
    const bool unloading = step->towTruckHandlerType == Game::Vehicle::TowTruckHandlerType::UnloadCar;
    if (unloading) {
        EXPECT_TRUE(car.IsChildOf(*tow->carriage.carTransferPoint)) << "the car starts on the frame";
    }
    // Copied before the boom moves, so the goal stays put even when the car is lifted away from
    // it.
    const Vec3 goal = unloading ? step->container->Host().Position() : car.Position();
    ASSERT_TRUE(Steer(goal)) << "over the " << (unloading ? "zone" : "car") << ", green";
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Frames(600, [] { return Level()->IsFinished(); }));
    EXPECT_EQ(Level()->ScenarioStateProperty()->Get(), Game::Scenario::ScenarioState::FinishScenario);
    // The car and its model go onto the layer of a hanging load and back, through the car's layer changer.
    const int layer = session->GetWorld().LayerIndex(unloading ? "CargoItem" : "IgnoreProjector");
    // The first child is checked along with the car, to catch a layer change that reached only the
    // root.
    for (const SceneObject* part : {&car, car.Children().front()}) EXPECT_EQ(part->Layer(), layer) << part->Name();
    if (unloading) {
        // The search begins at the car's parent: the car must have been handed over to the
        // container, not merely put down near it.
        EXPECT_EQ(car.Parent()->FindInParents<Game::CargoSystem::CargoContainer>(true), step->container.Get());
        EXPECT_NEAR(car.Position().y, 0, 0.3f) << "on the ground";
    } else {
        EXPECT_TRUE(car.IsChildOf(*tow->carriage.carTransferPoint));
        EXPECT_GT(car.Position().y, 0.5f) << "lifted";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TowTruckLevels, testing::Values(15, 16));

// These tests call the step's methods directly instead of playing the level through. Those that
// add a step finish the level's own one first, so that its follow point and event listeners are
// out of the way.
class TowTruckStep : public TowTruckLevels {
protected:
    /// Another tow step of the level's truck, at `at`, for the car of the level's own.
    Game::Scenario::TowTruckHandler& Extra(const Vec3& at, float factor) {
        // A child of the level's object, so it belongs to the level and not to the test.
        SceneObject& object = session->GetWorld().CreateObject("ExtraStep", &Level()->Host());
        object.SetPosition(at);
        auto* extra = object.Add<Game::Scenario::TowTruckHandler>();
        // The car is shared with the level's step. The job type keeps its default, and a test that
        // needs another sets it before Initialize.
        extra->targetCar = step->targetCar;
        extra->followPointFactor = factor;
        return *extra;
    }
    Game::Vehicle::VehicleVariant& Skin() const { return *step->vehicle->CurrentVehicleVariant(); }
};

TEST_F(TowTruckStep, AFinishBearsComingTwiceAndWithItsDashboardGone) {
    Build(15);
    ASSERT_FALSE(HasFailure());
    const SceneObject* own = nullptr;
    int first = 0, second = 0;
    {
        LogRecorder log;
        // Read while the step is at work, when the skin follows the step's point. After the
        // finishes this pointer is only compared, never dereferenced, as the object may be gone by
        // then.
        own = Skin().FollowPoint();
        EXPECT_EQ(own->Name(), "[Follow Point]");
        // A frame passes after the destruction, so the finishes below meet a dashboard that is
        // really gone.
        session->GetWorld().Destroy(step->Dashboard());
        session->Frame();
        // Both calls come with no frame between them, so the second arrives before the first has
        // had any time to play out. Each callback must run exactly once: a dropped one would leave
        // 0, a repeated one 2.
        step->FinishHandler(false, Callback(&step->Host(), [&first] { ++first; }));
        step->FinishHandler(false, Callback(&step->Host(), [&second] { ++second; }));
        Frames(120, [] { return false; });
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_NE(Skin().FollowPoint(), own) << "the truck's own follow point is back";
}

TEST_F(TowTruckStep, TheFollowPointSitsOnTheLineToTheWorkAtItsClampedShareAndGoesBackAfter) {
    Build(15);
    ASSERT_FALSE(HasFailure());
    // With the level's step finished, the point read below is the truck's own, which each case
    // must restore.
    step->FinishHandler(false, Callback(&step->Host(), [] {}));
    Frames(60, [] { return false; });
    SceneObject* truckOwn = Skin().FollowPoint();
    const Vec3 truck = Skin().Host().Position();
    const Vec3 work = truck + Vec3(-10, 0, 4);
    // The factor is clamped to 0..1 and measured from the truck towards the work. With the work at
    // (-10, 0, 4) from the truck, 0.5 puts the point at (-5, 0, 2), 1.7 counts as 1 and puts it on
    // the work, and -0.2 counts as 0 and leaves it on the truck.
    for (const auto& [factor, share] : {std::pair{0.5f, 0.5f}, {1.7f, 1.f}, {-0.2f, 0.f}}) {
        SCOPED_TRACE(factor);
        Game::Scenario::TowTruckHandler& extra = Extra(work, factor);
        extra.Initialize(step->vehicle.Get());
        const Vec3 at = Skin().FollowPoint()->Position();
        EXPECT_LT(glm::distance(at, truck + (work - truck) * share), 1e-3f);
        int calls = 0;
        extra.FinishHandler(false, Callback(&extra.Host(), [&calls] { ++calls; }));
        Frames(10, [] { return false; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Skin().FollowPoint(), truckOwn);
    }
}

TEST_F(TowTruckStep, AStepFinishedBeforeItsStartNeverStartsItsWork) {
    Build(15);
    ASSERT_FALSE(HasFailure());
    step->FinishHandler(false, Callback(&step->Host(), [] {}));
    Frames(60, [] { return false; });
    Game::Scenario::TowTruckHandler& extra = Extra(Vec3(0), 0.5f);
    extra.Initialize(step->vehicle.Get());
    int calls = 0;
    extra.FinishHandler(false, Callback(&extra.Host(), [&calls] { ++calls; }));
    // The start comes after the finish with no frame between. The state must still be None 60
    // frames later, so a late start must not slip through either.
    extra.StartHandler();
    Frames(60, [] { return false; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(extra.State().Get(), Game::Scenario::ScenarioHandlerState::None);
}

TEST_F(TowTruckStep, AMissingWorkModeOrJobIsToldAndWiresNothing) {
    Build(15);
    ASSERT_FALSE(HasFailure());
    step->FinishHandler(false, Callback(&step->Host(), [] {}));
    Frames(60, [] { return false; });
    SceneObject* truckOwn = Skin().FollowPoint();
    {
        LogRecorder log;
        Game::Scenario::TowTruckHandler& lost = Extra(Vec3(0), 0.5f);
        // Without a vehicle there is no work mode to find: the step reports it, makes no dashboard
        // and leaves the camera's follow point alone.
        lost.Initialize(nullptr);
        EXPECT_TRUE(log.Has(Log::Level::Error, "does not contain TowTruckController")) << log.All();
        EXPECT_EQ(lost.Dashboard(), nullptr);
        EXPECT_EQ(Skin().FollowPoint(), truckOwn) << "left where it was";
        lost.StartHandler();
        int calls = 0;
        // Even a step that could not be set up must call back, or whoever waits for its finish
        // would wait for good.
        lost.FinishHandler(false, Callback(&lost.Host(), [&calls] { ++calls; }));
        Frames(10, [] { return false; });
        EXPECT_EQ(calls, 1);
    }
    {
        LogRecorder log;
        Game::Scenario::TowTruckHandler& none = Extra(Vec3(0), 0.5f);
        none.towTruckHandlerType = Game::Vehicle::TowTruckHandlerType::None;
        none.Initialize(step->vehicle.Get());
        EXPECT_TRUE(log.Has(Log::Level::Error, "TowTruck handler type is not correct")) << log.All();
        EXPECT_NE(none.Dashboard(), nullptr);
        // Counts every listener on the truck's two events, so it can be 0 only because the level's
        // own step was finished above and let go of them.
        EXPECT_EQ(tow->OnTakeCar.ListenerCount() + tow->OnDropCar.ListenerCount(), 0u) << "neither event wired";
        none.FinishHandler(false, Callback(&none.Host(), [] {}));
        Frames(10, [] { return false; });
    }
}

}  // namespace
