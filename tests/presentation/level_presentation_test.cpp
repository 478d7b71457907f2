// What a level asks of the camera and the feedbacks: the step waits for the camera's flight onto its vehicle, a
// counted collision and a finished or failed step are answered, and the camera lets go at a step's end.
#include "engine/render/components/camera.h"
#include "levels/level_fixture.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/camera/camera_controller.h"

namespace {

using namespace Game::Audio;
using Game::CameraSystem::CameraController;
using State = Game::Scenario::ScenarioState;

// Keeps the presets in the order they were played, so a test can check both which events were
// answered and how often.
class Recording final : public HapticsBackend {
public:
    void Play(HapticPresetType preset) override { pulses.push_back(preset); }
    std::vector<HapticPresetType> pulses;
};

class LevelPresentation : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        auto recording = std::make_unique<Recording>();
        // The plain pointer is taken before the move, since ownership then passes to the world's
        // haptics output; the fixture only reads through it.
        haptics = recording.get();
        HapticsOutput::Of(GetWorld()).SetBackend(std::move(recording));
        TapticController::Instance().IsEnabled().Set(true);
        // Each feedback gets a preset of its own, so a recorded pulse tells which event caused it.
        GameFeedbacks& table = GameFeedbacks::Instance();
        table.completeTaskFeedback.tapticInfos = {{HapticPresetType::Success, 0}};
        table.failTaskFeedback.tapticInfos = {{HapticPresetType::Failure, 0}};
        table.vehicleCollisionFeedback.tapticInfos = {{HapticPresetType::HeavyImpact, 0}};

        SceneObject& eye = GetWorld().CreateObject("LevelCamera");
        // Inactive until the camera and the flight time are set, so the controller does not wake
        // half configured.
        eye.SetActive(false);
        camera = eye.Add<CameraController>();
        camera->mainCamera = eye.Add<Camera>();
        // The waits in the tests are measured against this one second: three frames fall well
        // inside the flight, while 1.4 or 1.5 seconds go past its end.
        camera->stageTransition.duration = 1;
        eye.SetActive(true);
    }

    Recording* haptics = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(LevelPresentation, TheStepStartsOnceTheCameraHasFlownOntoItsVehicle) {
    Level* level = Build(1);
    ASSERT_TRUE(level);
    const SceneObject* car = level->Host().FindChild("Car");
    EXPECT_EQ(camera->FollowPoint(), car) << "a skin without a follow point: the vehicle itself";
    // Three frames are far less than the flight's second, so the scenario must still be in None
    // although the camera already has its target.
    Step(3);
    EXPECT_EQ(level->ScenarioController()->State().Get(), State::None) << "still flying";
    StepSeconds(1.4);
    EXPECT_EQ(level->ScenarioController()->State().Get(), State::StartHandler);
    EXPECT_FALSE(camera->IsFlying());

    // The collision comes before the completion, and the expected pulses below keep that order:
    // HeavyImpact, then Success.
    level->TryTrackCollision({});
    StepOf(*level).Complete();
    Step(3);
    EXPECT_EQ(camera->FollowPoint(), nullptr) << "let go at the step's end";
    EXPECT_EQ(haptics->pulses,
              (std::vector<HapticPresetType>{HapticPresetType::HeavyImpact, HapticPresetType::Success}));
}

TEST_F(LevelPresentation, AFailIsAnsweredOnceAndTheCameraLetsGo) {
    Level* level = Build(1);
    // Lets the flight end first, so that the fail meets a step that has started.
    StepSeconds(1.5);
    Game::Scenario::ScenarioController& scenario = *level->ScenarioController();
    scenario.TryForceFail(scenario.CurrentVehicle().Get().Get());
    // The repeated call must add nothing: exactly one Failure pulse is expected, not two.
    scenario.TryForceFail(scenario.CurrentVehicle().Get().Get());
    Step(3);
    EXPECT_EQ(haptics->pulses, std::vector<HapticPresetType>{HapticPresetType::Failure});
    EXPECT_EQ(camera->FollowPoint(), nullptr);
}

}  // namespace
