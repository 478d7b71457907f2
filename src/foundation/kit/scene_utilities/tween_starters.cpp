/*
 * Starts timelines from OnEnable, one through a repeating routine and one through a single timer.
 * Both put the begin state on before any wait, so the object doesn't show another look during the
 * delay.
 */
#include "foundation/kit/scene_utilities/tween_starters.h"

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Utils {

void LoopTween::Describe(Fields<LoopTween>& fields) {
    fields.Inherit<Component>();
    fields.Optional("startDelay", &LoopTween::startDelay);
    fields.Optional("delay", &LoopTween::delay);
    fields.Optional("tweenAnimation", &LoopTween::tweenAnimation);
}

void LoopTween::OnEnable() {
    _routine = Start(Loop());
}

Routine LoopTween::Loop() {
    tweenAnimation->SetBeginState();
    co_await Wait::Seconds(startDelay);
    for (;;) {
        tweenAnimation->PlayForwardFromStart();
        // With startDelay 1 and delay 3 the starts fall at about 1, 4 and 7 seconds, whatever the
        // timeline's own length.
        co_await Wait::Seconds(delay);
    }
}

void PlayTweenOnEnable::Describe(Fields<PlayTweenOnEnable>& fields) {
    fields.Inherit<Component>();
    fields.Optional("delay", &PlayTweenOnEnable::delay);
    fields.Optional("tweenAnimation", &PlayTweenOnEnable::tweenAnimation);
}

void PlayTweenOnEnable::OnEnable() {
    // Drops a start still pending from an earlier enable, so that at most one is ever waiting.
    _timer.Cancel();
    Veltweens::VeltweenAnimation* timeline = tweenAnimation.Get();
    if (!timeline) return;
    timeline->SetBeginState();
    if (delay > 0) {
        _timer = After(delay, [this] { tweenAnimation->PlayForwardFromStart(); });
    } else {
        timeline->PlayForwardFromStart();
    }
}

void PlayTweenOnEnable::OnDisable() {
    _timer.Cancel();
}

}  // namespace Utils
