// A counter of one currency on the UI canvas, which the fly-to-counter effect targets. It shows `CurrencyValue`,
// which counts up to the wallet's value when the coins land, or jumps there at once.
//
// The count-up: `delay` seconds after the call, the value runs linearly to the target read at that moment over
// `duration` seconds, then the callback runs 0.3 s later. A jump or a newer count stops a running one, whose callback
// then never runs. Timers and tweens die with the counter.
#pragma once

#include <functional>

#include "economy/wallet/currency_type.h"
#include "engine/reactive/reactive_property.h"
#include "engine/tween/tween.h"
#include "foundation/kit/ui_system/view.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class BaseCurrencyCounter : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<BaseCurrencyCounter>& fields);

    /// Between the end of the count and the callback.
    static constexpr float CallbackDelay = 0.3f;  // s

    virtual CurrencySystem::CurrencyType Type() const = 0;
    /// Where the coins fly: `effectTarget`, or the counter itself.
    SceneObject& EffectTarget() const;
    virtual void ForceUpdateValue() = 0;
    virtual void UpdateValue(float delay, float duration, Callback callback = {}) = 0;
    void SetValue(int value) { _currencyValue.Set(value); }
    int Value() const { return _currencyValue.Get(); }

    Ref<Veltweens::VeltweenAnimation> onUpdateValueAnimation;
    Ref<SceneObject> effectTarget;

protected:
    ReactiveProperty<int>& CurrencyValue() { return _currencyValue; }
    /// Plays the update animation.
    virtual void OnUpdateValue(int value);
    /// Stops a running count and shows `value` at once.
    void JumpTo(int value);
    /// The count-up described above, to what `target` reads when the delay is over.
    void CountUpTo(std::function<int()> target, float delay, float duration, Callback callback);

    void OnHideFinish(bool immediately, Callback callback) override;

private:
    void StopCount();

    ReactiveProperty<int> _currencyValue{0};
    Subscription _countStart;
    Subscription _countEnd;
    TweenHandle _count;
};

}  // namespace ScreenSystem
