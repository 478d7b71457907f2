// The level's countdown, on the level's root object beside Level. It holds the designer's seconds times the game
// settings' levelTimeModify and, once the HUD starts it at the player's first touch, counts that down in scaled
// seconds every frame, on past 0. Running out fails nothing: it only costs the time star and the time reward.
// Whether it runs at all is the game settings' timer section (a switch and a first 0-based level index).
#pragma once

#include "engine/scene/component.h"

namespace Core::LevelSystem {

class LevelTimerHandler final : public Component {
public:
    static void Describe(Fields<LevelTimerHandler>& fields);

    float timer = 0;  // s; 0 or less: the level has no countdown

    /// Whether the settings run the timer at this 0-based level index; -1 means the saved index.
    static bool CanUseLevelTimer(int levelIndex);

    float Timer() const { return timer; }
    /// s left; below 0 once the time is up.
    float CurrentTimerValue() const { return _currentTimerValue; }
    /// s at the start; never negative, so a modifier of 0 or less starts the level with no time.
    float MaxTimerValue() const { return _maxTimerValue; }
    bool IsAvailable() const { return timer > 0; }
    bool IsPaused() const { return _isPaused; }
    /// Read after completion has advanced the saved index: true whenever the timer did not apply to that level.
    bool IsTimeLeft() const;

    void StartTimer();
    void StopTimer();
    void Pause() { _isPaused = true; }
    void Unpause() { _isPaused = false; }

protected:
    void OnCreate() override;

private:
    float _maxTimerValue = 0;
    float _currentTimerValue = 0;
    bool _isPaused = false;
    Subscription _timerDisposable;
};

}  // namespace Core::LevelSystem
