/*
 * Turns the handler's remaining time into digits and a fill share. InitializeTimer has to come
 * before StartTimer: it stores the handler and the starting time, which then serves as both the
 * upper clamp and the divisor of the share. StartTimer reads the handler once a frame until the
 * time is up, the handler is gone or StopTimer cancels the subscription.
 */
#include "presentation/screens/level_timer_view.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "levels/lifecycle/level_timer_handler.h"
#include "presentation/screens/timer_number.h"

namespace ScreenSystem {

void LevelTimerView::Describe(Fields<LevelTimerView>& fields) {
    fields.Inherit<View>();
    fields.Required("timerNumbers", &LevelTimerView::timerNumbers);
    fields.Optional("timerImage", &LevelTimerView::timerImage);
    fields.Optional("loseTimeAnimation", &LevelTimerView::loseTimeAnimation);
}

void LevelTimerView::InitializeTimer(Core::LevelSystem::LevelTimerHandler& handler) {
    _timerHandler = &handler;
    _startTime = std::max(0.0f, handler.CurrentTimerValue());
    ShowSeconds(TruncateToInt(_startTime), false);
    SetFill(_startTime > 0 ? 1 : 0);
}

void LevelTimerView::ShowSeconds(int seconds, bool flip) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    // Minutes wrap at 100: 125 s gives 0, 2, 0, 5, and 6065 s (101 min 5 s) gives 0, 1, 0, 5.
    const int digits[] = {minutes / 10 % 10, minutes % 10, rest / 10, rest % 10};
    for (size_t i = 0; i < timerNumbers.size() && i < 4; ++i) {
        TimerNumber* number = timerNumbers[i].Get();
        if (!number) continue;
        if (flip) {
            number->TryChangeNumber(digits[i]);
        } else {
            number->Initialize(digits[i]);
        }
    }
}

void LevelTimerView::SetFill(float share) {
    if (UiImage* image = timerImage.Get()) image->fillAmount = Clamp01(share);
}

void LevelTimerView::StartTimer() {
    _lastSeconds = TruncateToInt(_startTime);
    _timerViewDisposable = EveryFrame([this] {
        if (!_timerHandler) return _timerViewDisposable.Cancel();
        const float left = Clamp(_timerHandler->CurrentTimerValue(), 0.0f, _startTime);
        // Rounding up holds a second until it has fully passed: starting from 90, 89.6 left still
        // gives 90 and flips nothing, while 89.0 gives 89.
        const int seconds = CeilToInt(left);
        if (NearlyEqual(left, 0)) {
            // The rest of this pass still runs after the cancel, so digits and fill get their last
            // update.
            _timerViewDisposable.Cancel();
            if (loseTimeAnimation) loseTimeAnimation->PlayForward();
        }
        if (seconds != _lastSeconds) {
            _lastSeconds = seconds;
            ShowSeconds(seconds, true);
        }
        // The share is 0 when the level started with no time, not 0 / 0.
        SetFill(_startTime > 0 ? left / _startTime : 0);
    });
}

void LevelTimerView::StopTimer() {
    _timerViewDisposable.Cancel();
}

}  // namespace ScreenSystem
