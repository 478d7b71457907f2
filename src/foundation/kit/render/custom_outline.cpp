#include "foundation/kit/render/custom_outline.h"

#include "engine/content/fields.h"
#include "engine/reactive/routine.h"
#include "foundation/kit/render/outline_manager.h"

namespace OutlineSystem {

void CustomOutline::Describe(Fields<CustomOutline>& fields) {
    fields.Inherit<ListedOutline>();
}

void CustomOutline::OnEnable() {
    Initialize();
    // The width stays where it was: a new outline shows only once it is switched on.
    UseMaterials().Set(IsInitialized() && CurrentWidth().Get() > 0);
}

void CustomOutline::Switch(bool value) {
    _currentRoutine.Cancel();
    _currentRoutine = Start(Animate(value));
}

Routine CustomOutline::Animate(bool show) {
    const float duration = OutlineManager::Instance().SwitchDuration();
    if (duration <= 0) {
        // A switch that takes no time is at its end at once.
        _currentTime = 0;
        ApplyShare(show ? 1.0f : 0.0f);
        co_return;
    }
    while (true) {
        const float delta = GetWorld().Time().deltaTime;
        const float time = show ? _currentTime + delta : _currentTime - delta;
        _currentTime = Clamp(time, 0.0f, duration);
        ApplyShare(Clamp01(_currentTime / duration));
        if (show ? time >= duration : time <= 0) co_return;
        co_await Wait::Frame();
    }
}

void CustomOutline::ApplyShare(float share) {
    CurrentWidth().Set(OutlineManager::Instance().SwitchCurve().Evaluate(share) * width);
}

}  // namespace OutlineSystem
