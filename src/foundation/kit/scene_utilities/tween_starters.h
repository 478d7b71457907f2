// Components that start a timeline without code: one that plays it over and over, and one that plays it whenever its
// object is switched on. Delays are seconds of scaled time, and nothing runs while the component is disabled.
#pragma once

#include "engine/reactive/routine.h"
#include "engine/scene/component.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Utils {

/// From the begin state, starts the timeline after `startDelay`, then again every `delay` counted from each start:
/// a `delay` shorter than the timeline restarts it before it ends. Disabling it stops the repeats, not a playing
/// timeline.
class LoopTween final : public Component {
public:
    static void Describe(Fields<LoopTween>& fields);

    float startDelay = 0;  // s
    float delay = 0;       // s
    Ref<Veltweens::VeltweenAnimation> tweenAnimation;

protected:
    void OnEnable() override;

private:
    Routine Loop();

    /// Ends by itself when the component is disabled.
    Subscription _routine;
};

/// Each time it is enabled: the timeline's begin state, then the timeline played from its start after `delay`
/// (at once without one). Disabled before then, it never starts. Does nothing without a timeline.
class PlayTweenOnEnable final : public Component {
public:
    static void Describe(Fields<PlayTweenOnEnable>& fields);

    float delay = 0;  // s
    Ref<Veltweens::VeltweenAnimation> tweenAnimation;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _timer;
};

}  // namespace Utils
