// The root of a loaded level scene. The level manager calls Initialize once the scene has loaded; the level opens
// the HUD as it wakes and binds it once the first step runs, reports its start, starts the scenario and prepares each
// step in turn, owns the level's health pool (found or added on its object) and countdown (a LevelTimerHandler on its
// object, if any), turns vehicle collisions into damage and forced stops (at most one a second, while a step runs),
// fails the scenario when the pool runs out, and watches the scenario state once a frame. On FinishScenario it scores
// the level (twice the health left) and, 0.1 s later and once every screen has hidden, stops the countdown, advances
// the saved level index, credits the reward, commits the collected Gears and hands the stars to the star track; on
// Fail it reports the failure and 0.3 s later, the screens hidden, stops the countdown. Whichever of the two comes
// first is final for the level. Every timer belongs to this component, so a destroyed level acts on nothing. It
// hands each step's vehicle to the trajectory line and, in the first levels, to the stuck tracker on its root, and
// asks the tutorial manager for its own lesson once the first step runs.
//
// It is the playing level that the vehicles, the detectors and the screens talk to (PlayingLevel): they ask it about
// the player's vehicle and report crashes and reasons to fail, and it answers through its scenario.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/services/playing_level.h"
#include "levels/lifecycle/reward_controller.h"
#include "levels/scenario/scenario_state.h"
#include "presentation/camera/camera_info.h"

namespace Game::Scenario {
class ScenarioController;
}

namespace Game::MovementTrajectorySystem {
class MovementTrajectory;
}

namespace Game::StuckTrackerSystem {
class StuckTracker;
}

namespace Game::Vehicle {
struct DamageData;
class VehicleInfo;
}  // namespace Game::Vehicle

namespace Game::CameraSystem {
class CameraController;
}

namespace ScreenSystem {
class GameScreen;
}

namespace Core::LevelSystem {

class LevelDamageHandler;
class LevelTimerHandler;

class Level final : public Component, public Game::Services::PlayingLevel {
public:
    static void Describe(Fields<Level>& fields);

    /// s between two collisions that count.
    static constexpr float CollisionCooldown = 1;
    /// s from the scenario's end to the level's completion.
    static constexpr float CompleteDelay = 0.1f;
    /// s from the fail to the level's failure.
    static constexpr float FailDelay = 0.3f;

    Ref<Game::Scenario::ScenarioController> scenarioController;
    Ref<SceneObject> cameraRootPoint;       // the camera's orientation reference; the level's own object when empty
    Ref<LevelDamageHandler> damageHandler;  // found or added on the level's object when empty

    Game::Scenario::ScenarioController* ScenarioController() const { return scenarioController.Get(); }
    int Id() const override { return _id; }
    const std::string& EventTag() const { return _eventTag; }
    const std::string& DataName() const override { return _dataName; }
    bool IsFinished() const override { return _isFinished; }
    bool CanTrackCollision() const { return _canTrackCollision; }
    LevelDamageHandler* DamageHandler() const { return damageHandler.Get(); }
    LevelTimerHandler* TimerHandler() const { return _levelTimerHandler.Get(); }
    /// Read after completion: the pool was full at the end, or the damage system did not apply.
    bool IsGetStarForHealth() const override;
    /// Read after completion: time was left, or the countdown did not apply; a level without one earns no star.
    bool IsGetStarForTime() const override;
    /// 3, or with the star track's Summary panel 1 plus a health star and a time star.
    int GetResultStarsCount() const override;
    /// Read after completion: how the level ended, as its reward reads it. Full health without a health pool or
    /// when the damage system did not apply; time left without a timer.
    Core::RewardController::Outcome RewardOutcome() const;
    float RewardHealthRatio() const override { return RewardOutcome().healthRatio; }
    bool RewardTimeLeft() const override { return RewardOutcome().isTimeLeft; }
    /// Twice the health left while the damage system applies, halves to even; else 0.
    int Score() const;

    // ---- the playing level
    Game::Vehicle::VehicleInfo* PlayerVehicle() const override;
    bool IsPlayerVehicle(const Game::Vehicle::VehicleInfo* vehicle) const override;
    void FailBecauseOf(const Game::Vehicle::VehicleInfo* vehicle) override;
    void ReportCollision(const Game::Vehicle::VehicleInfo* vehicle, const Game::Vehicle::DamageData& damage) override;
    void DebugFinish() override;
    SceneObject& LevelRoot() const override { return Host(); }
    Camera* LevelCamera() const override;
    /// The scenario's state, for the HUD to follow; none without a scenario.
    ReactiveProperty<Game::Scenario::ScenarioState>* ScenarioStateProperty() const;
    /// The vehicle of the step that runs, for those that follow it (the tutorials); none without a scenario.
    ReactiveProperty<Ref<Game::Vehicle::VehicleInfo>>* CurrentVehicleProperty() const;
    Game::StuckTrackerSystem::StuckTracker* StuckTracker() const { return _stuckTracker.Get(); }
    /// The task text of the step at this place in the scenario; empty past either end or without a scenario.
    std::string GetTaskText(int index) const;

    void Initialize(std::string eventTag, int id, std::string dataName);
    void TryTrackCollision(const Game::Vehicle::DamageData& data);
    void PauseTimer();
    void UnpauseTimer();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// `first` flies the camera in from the start preset; later steps take the stage flight. `started` runs once the
    /// step has started and its dashboard shows.
    void PrepareToStartScenarioHandler(bool first, Callback started);
    /// Puts the camera on the current step's vehicle; the seconds until the step may start.
    float MoveCameraToStartGame(bool first);
    /// The unlock intro: the camera readied for it (when there is one), the vehicle's spawn effect and the HUD's
    /// congratulation.
    void PresentNewVehicle(Game::CameraSystem::CameraController* camera, Game::Vehicle::VehicleInfo& vehicle);
    /// The current step's camera placement.
    Game::CameraInfo GetCameraScenarioInfo() const;
    /// Hands the step's vehicle to the trajectory line, in the levels whose index the line's settings allow.
    void StartMovementTrajectory();
    /// Hands the step's vehicle to the stuck tracker, in the levels whose index its settings allow.
    void StartStuckTracker();
    /// The first step runs: the line goes on, the HUD is bound to the level and follows its vehicles.
    void StartLevel();
    /// Hides every screen, then goes on, also when there is no screen manager.
    void HideScreensThen(void (Level::*next)());
    void OnScenarioState(Game::Scenario::ScenarioState state);
    void StopTimer();
    void CompleteLevel();
    /// Turns the music down and opens the win screen.
    void ShowWinScreen();
    void StopCameraFollow();
    void FailLevel();

    std::string _eventTag;
    int _id = 0;
    std::string _dataName;
    bool _isFinished = false;
    bool _presentsNewVehicle = false;
    bool _canTrackCollision = true;
    Subscription _disableDamageDisposable;
    Ref<LevelTimerHandler> _levelTimerHandler;
    Ref<ScreenSystem::GameScreen> _gameScreen;
    Ref<Game::MovementTrajectorySystem::MovementTrajectory> _movementTrajectory;
    Ref<Game::StuckTrackerSystem::StuckTracker> _stuckTracker;
};

}  // namespace Core::LevelSystem
