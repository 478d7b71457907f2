/*
 * Keeps the shown number of a currency and moves it towards a target. A count passes through three
 * stages, each held by its own handle: the opening delay, the tween and the closing delay before
 * the callback.
 */
#include "presentation/widgets/base_currency_counter.h"

#include <cmath>

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

void BaseCurrencyCounter::Describe(Fields<BaseCurrencyCounter>& fields) {
    fields.Inherit<View>();
    fields.Optional("onUpdateValueAnimation", &BaseCurrencyCounter::onUpdateValueAnimation);
    fields.Optional("effectTarget", &BaseCurrencyCounter::effectTarget);
}

SceneObject& BaseCurrencyCounter::EffectTarget() const {
    SceneObject* target = effectTarget.Get();
    return target ? *target : Host();
}

void BaseCurrencyCounter::OnUpdateValue(int) {
    if (Veltweens::VeltweenAnimation* animation = onUpdateValueAnimation.Get()) animation->PlayForwardFromStart();
}

// Cancels all three stages, because a count may be in any of them; a stage left alive would go on
// to write the value or run the old callback.
void BaseCurrencyCounter::StopCount() {
    _countStart.Cancel();
    _countEnd.Cancel();
    _count.Kill();
}

// `SetValue` writes the value without stopping a count, so a running tween would write over it;
// here the count ends first.
void BaseCurrencyCounter::JumpTo(int value) {
    StopCount();
    _currencyValue.Set(value);
}

void BaseCurrencyCounter::CountUpTo(std::function<int()> target, float delay, float duration, Callback callback) {
    StopCount();
    _countStart = After(delay, [this, target, duration, callback] {
        // The starting value too is read once the delay is over, so a change made during the wait
        // is counted from.
        _count = Tween(this, static_cast<float>(_currencyValue.Get()), static_cast<float>(target()), duration,
                       [this](float value) {
                           // Only whole steps are written: counting from 10 to 12, a tween value
                           // of 10.7 still reads 10 and sets nothing.
                           const int whole = static_cast<int>(std::trunc(value));
                           if (whole != _currencyValue.Get()) _currencyValue.Set(whole);
                       })
                     .SetEase(Ease::Linear)
                     .OnComplete([this, callback] { _countEnd = After(CallbackDelay, [callback] { callback(); }); });
    });
}

void BaseCurrencyCounter::OnHideFinish(bool immediately, Callback callback) {
    ResetAnimation();
    View::OnHideFinish(immediately, callback);
}

}  // namespace ScreenSystem
