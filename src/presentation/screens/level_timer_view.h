// The HUD's countdown: four flipping digits mm:ss and a fill that empties, bound to the level's LevelTimerHandler.
// Every frame while started it shows the time left, rounded up to a whole second and clamped to [0, the time when
// bound]; when the time is up it shows 00:00 and an empty fill, plays loseTimeAnimation once and stops updating. A
// level that starts with no time shows an empty fill at once.
#pragma once

#include <vector>

#include "foundation/kit/ui_system/view.h"

class UiImage;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Core::LevelSystem {
class LevelTimerHandler;
}

namespace ScreenSystem {

class TimerNumber;

class LevelTimerView final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<LevelTimerView>& fields);

    /// Tens of minutes, minutes, tens of seconds, seconds.
    std::vector<Ref<TimerNumber>> timerNumbers;
    Ref<UiImage> timerImage;                              // filled by the share of time left; may be empty
    Ref<Veltweens::VeltweenAnimation> loseTimeAnimation;  // may be empty

    void InitializeTimer(Core::LevelSystem::LevelTimerHandler& handler);
    void StartTimer();
    void StopTimer();
    bool IsUpdating() const { return _timerViewDisposable.IsActive(); }

private:
    /// Sets the digits of `seconds` at once, or flips them.
    void ShowSeconds(int seconds, bool flip);
    void SetFill(float share);

    float _startTime = 0;
    int _lastSeconds = 0;
    Ref<Core::LevelSystem::LevelTimerHandler> _timerHandler;
    Subscription _timerViewDisposable;
};

}  // namespace ScreenSystem
