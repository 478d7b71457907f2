/*
 * Counts a level's time down in a per-frame subscription that StartTimer opens and StopTimer
 * cancels. Pausing leaves the subscription running and skips the subtraction, so the countdown
 * resumes from the value it had.
 */
#include "levels/lifecycle/level_timer_handler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/game_settings.h"

namespace Core::LevelSystem {

void LevelTimerHandler::Describe(Fields<LevelTimerHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("timer", &LevelTimerHandler::timer);
}

bool LevelTimerHandler::CanUseLevelTimer(int levelIndex) {
    const GameSettings::TimerData& data = GameSettings::Instance().CurrentTimerData();
    const int index = levelIndex == -1 ? Statistics::Instance().LevelIndex().Get() : levelIndex;
    return data.useTimer && index >= data.startLevelIndex;
}

void LevelTimerHandler::OnCreate() {
    // A timer of 60 with a modifier of 1.5 starts the level at 90 seconds.
    _maxTimerValue = std::max(0.0f, GameSettings::Instance().CurrentTimerData().levelTimeModify * timer);
    _currentTimerValue = _maxTimerValue;
}

bool LevelTimerHandler::IsTimeLeft() const {
    // A level without a countdown counts as finished in time; with one, exactly 0 left is already
    // too late.
    if (timer <= 0 || !CanUseLevelTimer(SaturatingSubtract(Statistics::Instance().LevelIndex().Get(), 1))) return true;
    return _currentTimerValue > 0;
}

void LevelTimerHandler::StartTimer() {
    _timerDisposable = EveryFrame([this] {
        if (!_isPaused) _currentTimerValue -= GetWorld().Time().deltaTime;
    });
}

void LevelTimerHandler::StopTimer() {
    _timerDisposable.Cancel();
}

}  // namespace Core::LevelSystem
