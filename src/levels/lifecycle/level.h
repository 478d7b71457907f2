// The root of a loaded level scene. The level manager calls Initialize once the scene has loaded; the level then
// reports its start, starts the scenario and prepares each step in turn, turns vehicle collisions into forced stops
// (at most one a second, while a step runs), and watches the scenario state once a frame. On FinishScenario it
// scores the level and, 0.1 s later, advances the saved level index, credits the reward, commits the collected Gears
// and hands the stars to the star track; on Fail it reports the failure. Whichever of the
// two comes first is final for the level. Every timer belongs to this component, so a destroyed level acts on
// nothing.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "levels/lifecycle/reward_controller.h"
#include "levels/scenario/scenario_state.h"

namespace Game::Scenario {
class ScenarioController;
}

namespace Game::Vehicle {
struct DamageData;
}

namespace Core::LevelSystem {

class Level final : public Component {
public:
    static void Describe(Fields<Level>& fields);

    /// s between two collisions that count.
    static constexpr float CollisionCooldown = 1;
    /// s from the scenario's end to the level's completion.
    static constexpr float CompleteDelay = 0.1f;

    Ref<Game::Scenario::ScenarioController> scenarioController;

    Game::Scenario::ScenarioController* ScenarioController() const { return scenarioController.Get(); }
    int Id() const { return _id; }
    const std::string& EventTag() const { return _eventTag; }
    const std::string& DataName() const { return _dataName; }
    bool IsFinished() const { return _isFinished; }
    bool CanTrackCollision() const { return _canTrackCollision; }

    void Initialize(std::string eventTag, int id, std::string dataName);
    /// 3, or with the star track's Summary panel 1 plus a health star and a time star.
    int GetResultStarsCount() const;
    /// How the level ended, as its reward reads it: full health without a health pool, time left without a timer.
    Core::RewardController::Outcome RewardOutcome() const;
    /// False without a health pool, which a level does not have yet.
    bool IsGetStarForHealth() const { return false; }
    /// False without a level timer, which a level does not have yet.
    bool IsGetStarForTime() const { return false; }
    void TryTrackCollision(const Game::Vehicle::DamageData& data);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PrepareToStartScenarioHandler();
    void OnScenarioState(Game::Scenario::ScenarioState state);
    void CompleteLevel();

    std::string _eventTag;
    int _id = 0;
    std::string _dataName;
    bool _isFinished = false;
    bool _canTrackCollision = true;
    Subscription _disableDamageDisposable;
};

}  // namespace Core::LevelSystem
