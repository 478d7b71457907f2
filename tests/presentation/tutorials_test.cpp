// The dashboard's lessons in the whole game, on the first car level: the shipped Driving lesson dims the view, lifts
// the wheel, pauses the timer and switches the lever off until the wheel is held (a picture of it goes to the test's
// temporary folder, to set beside the look's drive picture); every lesson lets go of the step when its dashboard or
// the level goes first; two lessons on one dashboard take turns; a lesson for another machine never starts; and the
// stuck tracker runs only with a sampling interval.
#include <gtest/gtest.h>

#include <filesystem>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/services/playing_level.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "levels/steps/car_crane_handler.h"
#include "presentation/tutorials/dashboard_tutorials.h"
#include "presentation/tutorials/stuck_tracker.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "presentation/tutorials/tutorial_views.h"
#include "support/game_level_test.h"
#include "support/log_recorder.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/car_crane_controller.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::Input::DriveVehicleDashboard;
using TutorialSystem::DashboardTutorialBase;
using TutorialSystem::TutorialManager;
using TutorialSystem::TutorialType;

constexpr int Finger = 1;

class Tutorials : public GameLevelTest {
protected:
    /// Level 1 up with its drive dashboard shown; `draw` pictures it into the test's temporary folder.
    void Play(bool draw = false, const TemporaryFolder* folder = nullptr) {
        GameSession::Options options;
        options.dataFolder = folder ? folder->Path() : data.Path();
        if (draw) options.shotsFolder = ::testing::TempDir();
        std::string error;
        session = GameSession::Start(options, error);
        ASSERT_TRUE(session) << error;
        ASSERT_TRUE(
            Frames(900, [&] { return Dashboard() && Dashboard()->IsShown().Get() && Level()->TimerHandler(); }));
    }
    static Game::Vehicle::VehicleInfo* Vehicle() { return Level() ? Level()->PlayerVehicle() : nullptr; }
    static Game::Input::DashboardController* Dashboards() {
        Game::Vehicle::VehicleInfo* vehicle = Vehicle();
        auto* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
        return skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    }
    static DriveVehicleDashboard* Dashboard() {
        auto* dashboards = Dashboards();
        return dashboards ? dynamic_cast<DriveVehicleDashboard*>(dashboards->CurrentDashboard().Get().Get()) : nullptr;
    }
    template <class T>
    T* Start(TutorialType type) {
        TutorialSystem::BaseTutorial* made = nullptr;
        if (!TutorialManager::Instance().TryStartTutorial(type, Level()->Host(), &made)) return nullptr;
        return dynamic_cast<T*>(made);
    }
    /// The first of the level's lessons of kind T, such as the one the level started.
    template <class T>
    static T* Found() {
        return Level()->Host().FindInChildren<T>(true);
    }
    /// A finger on the wheel, as the dashboard's camera shows it.
    void HoldWheel() {
        Game::Input::DashboardSteering& wheel = *Dashboard()->DriverSteering();
        const Camera* camera = Dashboard()->Host().FindInChildren<Camera>(true);
        const Vec3 at = camera->WorldToScreenPoint(wheel.Host().Position() + wheel.Host().Up() * 0.22f);
        session->TouchDown(Finger, {at.x, at.y});
        session->Frame();
    }
    bool TimerPaused() const { return Level()->TimerHandler()->IsPaused(); }
    /// Bubbles anywhere in the game's scenes.
    int Bubbles() const {
        int count = 0;
        for (Scene* scene : session->GetWorld().Scenes()) {
            for (SceneObject* root : scene->Roots())
                if (root->FindInChildren<TutorialSystem::TutorialBubble>(true)) ++count;
        }
        return count;
    }
    void Seconds(double seconds) {
        const double until = session->GetWorld().Time().unscaledTime + seconds;
        Frames(100000, [&] { return session->GetWorld().Time().unscaledTime >= until; });
    }
};

TEST_F(Tutorials, TheFirstLevelTeachesHoldingTheWheelOverADimmedViewUntilItIsHeld) {
    ASSERT_NO_FATAL_FAILURE(Play(true));
    auto* lesson = Found<TutorialSystem::DrivingTutorial>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(Frames(120, [&] { return lesson->Bubble() && lesson->Bubble()->IsShown(); }));
    Seconds(0.6);  // the veil and the bubble have come in
    session->Shot("tutorial_driving");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(::testing::TempDir()) / "tutorial_driving.png"));

    EXPECT_EQ(lesson->Bubble()->label->text, "Hold the wheel to drive");
    EXPECT_NE(lesson->GetFadePanel(), nullptr);
    EXPECT_TRUE(TimerPaused());
    EXPECT_FALSE(Dashboard()->DriverShifter()->AvailableInput());
    EXPECT_TRUE(Dashboard()->DriverSteering()->AvailableInput());

    HoldWheel();
    EXPECT_TRUE(lesson->IsFinished());
    EXPECT_FALSE(TimerPaused());
    EXPECT_TRUE(Dashboard()->DriverShifter()->AvailableInput());
    Seconds(1);
    EXPECT_EQ(lesson->GetFadePanel(), nullptr);
    EXPECT_EQ(lesson->Bubble(), nullptr);
}

// The step's end (the dashboard hidden) and the level's failure, each while the Stop lesson holds the game still
// with the wheel held: time runs again at once, the timer goes on and the lever is back.
TEST_F(Tutorials, AStopLessonCutShortLeavesNothingSlowed) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "the level fails" : "the step ends");
        TemporaryFolder launch;
        ASSERT_NO_FATAL_FAILURE(Play(false, &launch));
        Found<TutorialSystem::DrivingTutorial>()->FinishTutorial();
        HoldWheel();
        auto* stop = Start<TutorialSystem::StopTutorial>(TutorialType::Stop);
        ASSERT_TRUE(stop && stop->IsStarted());
        Seconds(1.5);
        ASSERT_LT(session->GetWorld().Time().timeScale, 0.05f);
        ASSERT_FALSE(stop->IsFinished()) << "the finger is still on the wheel";

        if (fail) {
            Level()->FailBecauseOf(Vehicle());
        } else {
            Dashboards()->HideDashboard();
        }
        Frames(3, [] { return false; });
        EXPECT_TRUE(stop->IsFinished());
        EXPECT_EQ(session->GetWorld().Time().timeScale, 1.0f);
        EXPECT_FALSE(TimerPaused());
        session->TouchUp(Finger, {0, 0});
        session.reset();
    }
}

TEST_F(Tutorials, ALessonWhoseWidgetGoesIsFinishedAndPollsNothing) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Found<TutorialSystem::DrivingTutorial>()->FinishTutorial();
    auto* steering = Start<TutorialSystem::SteeringTutorial>(TutorialType::Steering);
    ASSERT_TRUE(steering && steering->IsStarted());
    Game::Input::DashboardLever* lever = Dashboard()->DriverShifter();
    ASSERT_FALSE(lever->AvailableInput());
    LogRecorder log;
    Dashboards()->HideDashboard();
    Seconds(1.5);
    EXPECT_TRUE(steering->IsFinished());
    EXPECT_FALSE(TimerPaused());
    EXPECT_EQ(steering->Bubble(), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

// Steering holds the wheel's dashboard; a Shifting lesson that comes meanwhile (from a zone or the stuck tracker)
// waits for it instead of switching the wheel off under it.
TEST_F(Tutorials, TwoLessonsOnOneDashboardTakeTurns) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Found<TutorialSystem::DrivingTutorial>()->FinishTutorial();
    auto* steering = Start<TutorialSystem::SteeringTutorial>(TutorialType::Steering);
    auto* shifting = Start<TutorialSystem::ShiftingTutorial>(TutorialType::Shifting);
    ASSERT_TRUE(steering && shifting);
    Frames(30, [] { return false; });
    EXPECT_TRUE(steering->IsStarted());
    EXPECT_FALSE(shifting->IsStarted());
    EXPECT_TRUE(Dashboard()->DriverSteering()->AvailableInput());

    steering->FinishTutorial();
    Frames(2, [] { return false; });
    EXPECT_TRUE(shifting->IsStarted());
    EXPECT_TRUE(Dashboard()->DriverShifter()->AvailableInput());
    EXPECT_FALSE(Dashboard()->DriverSteering()->AvailableInput());
}

// A lesson that ends before its bubble has shown (a wheel already turned) leaves no bubble behind.
TEST_F(Tutorials, ALessonEndedAtOnceShowsNoLateBubble) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Found<TutorialSystem::DrivingTutorial>()->FinishTutorial();
    Seconds(1);
    auto* steering = Start<TutorialSystem::SteeringTutorial>(TutorialType::Steering);
    ASSERT_TRUE(steering && steering->IsStarted());
    steering->FinishTutorial();
    Seconds(1);
    EXPECT_EQ(Bubbles(), 0);
}

// Remote data may name the forklift's lessons on any level: on the car they neither start, pause the timer nor
// freeze the car.
TEST_F(Tutorials, AForkliftLessonOnAnotherVehicleDoesNotStart) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Found<TutorialSystem::DrivingTutorial>()->FinishTutorial();
    LogRecorder log;
    for (const TutorialType type :
         {TutorialType::ForkliftUp, TutorialType::ForkliftDown, TutorialType::ForkliftDashboard}) {
        auto* lesson = Start<DashboardTutorialBase>(type);
        ASSERT_NE(lesson, nullptr);
        Frames(2, [] { return false; });
        EXPECT_FALSE(lesson->IsStarted());
    }
    EXPECT_FALSE(TimerPaused());
    EXPECT_FALSE(Vehicle()->CurrentVehicleVariant()->VehicleRigidbody()->IsKinematic());
    EXPECT_TRUE(Dashboard()->DriverSteering()->AvailableInput());
}

// Held against nothing with the car frozen, the shipped tracker shows the lever's lesson once the window has gone by;
// a record without a sampling interval (remote text that leaves it out) keeps it off.
TEST_F(Tutorials, TheStuckTrackerHelpsOnlyWithASamplingInterval) {
    for (const char* remote : {"", R"({"levelCountToShow": 5, "travelDistance": 0.5, "travelTime": 3,
                                      "callsPerLevel": -1, "tutorialType": 3})"}) {
        SCOPED_TRACE(*remote ? "no interval" : "shipped");
        TemporaryFolder launch;
        ASSERT_NO_FATAL_FAILURE(Play(false, &launch));
        if (*remote) {
            Game::StuckTrackerSystem::StuckTrackerSettings::Instance().DeserializeData(remote);
            EXPECT_EQ(Game::StuckTrackerSystem::StuckTrackerSettings::Instance().Data().trackInterval, 0);
            // A level built now takes the record.
            ASSERT_TRUE(session->BuildLevel(1));
            ASSERT_TRUE(Frames(900, [&] { return Dashboard() && Dashboard()->IsShown().Get(); }));
        }
        Found<TutorialSystem::DrivingTutorial>()->FinishTutorial();
        Vehicle()->CurrentVehicleVariant()->Freeze();
        HoldWheel();
        Seconds(6);
        auto* tracker = Level()->StuckTracker();
        ASSERT_NE(tracker, nullptr);
        EXPECT_EQ(tracker->TutorialPlayedCount(), *remote ? 0 : 1);
        EXPECT_EQ(Found<TutorialSystem::ShiftingTutorial>() != nullptr, !*remote);
        session->TouchUp(Finger, {0, 0});
        session.reset();
    }
}

// The truck crane's first level walks through the job: the stick's lesson first, and once the hook stands over a
// load, the button's, which says what the press will do there.
TEST_F(Tutorials, TheCraneJobTeachesTheStickThenTheButtonWithWhatItWillDo) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel(13));
    using Game::CraneSystem::CarCraneController;
    auto* crane = Level()->Host().Root().FindInChildren<CarCraneController>(true);
    auto* step = Level()->Host().FindInChildren<Game::Scenario::CarCraneHandler>(true);
    ASSERT_TRUE(crane && step);
    ASSERT_TRUE(Frames(900, [] {
        return Found<TutorialSystem::CraneJoystickTutorial>() &&
               Found<TutorialSystem::CraneJoystickTutorial>()->IsStarted();
    }));
    auto* stick = Found<TutorialSystem::CraneJoystickTutorial>();
    EXPECT_EQ(Found<TutorialSystem::CraneButtonTutorial>(), nullptr);
    stick->FinishTutorial();  // as if the thumb had moved the stick

    // Over the first load, the way the dashboard drives the boom.
    const Vec3 goal = step->unloadContainers.front()->CargoItems().front()->Host().Position();
    ASSERT_TRUE(Frames(20 * 60, [&] {
        if (Found<TutorialSystem::CraneButtonTutorial>()) return true;
        Vec3 to = goal - crane->endCranePoint->Host().Position();
        to.y = 0;
        const Camera* camera = Game::Services::PlayingLevel::Current()->LevelCamera();
        const Vec3 right = Normalized(ProjectOnPlane(camera->Host().Right(), Axes::Up));
        const Vec3 away = glm::cross(right, Axes::Up);
        crane->VehicleInput(Vec2(glm::dot(to, right), glm::dot(to, away)) / std::max(glm::length(to), 1.0f));
        return false;
    }));
    auto* button = Found<TutorialSystem::CraneButtonTutorial>();
    ASSERT_TRUE(Frames(60, [&] { return button->Bubble() && button->Bubble()->IsShown(); }));
    EXPECT_EQ(button->Bubble()->label->text, "Press to pick it up");
}

TEST(StuckTrackerWindow, CountsTheSamplesOfTheWindow) {
    using Game::StuckTrackerSystem::StuckTracker;
    EXPECT_EQ(StuckTracker::WindowSize(5, 1), 6);
    EXPECT_EQ(StuckTracker::WindowSize(5, 2), 4);
    EXPECT_EQ(StuckTracker::WindowSize(3, 1), 4);
}

TEST(TutorialBubbleSides, ABubbleNearAnEdgeMovesInByItsOverflowAtMostHalfItsWidth) {
    using TutorialSystem::TutorialBubble;
    // A canvas 1080 wide with a margin of 10: the bubble 400 wide centred, near the left edge and past it.
    EXPECT_EQ(TutorialBubble::SideShift(0, 200, 1080, 10), 0);
    EXPECT_EQ(TutorialBubble::SideShift(-450, 200, 1080, 10), 120);
    EXPECT_EQ(TutorialBubble::SideShift(-700, 200, 1080, 10), 200);
}

}  // namespace
