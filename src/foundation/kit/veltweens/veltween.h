// A tween component: one time line of `duration` seconds that turns the time played so far into an eased factor and
// hands it to its subclass, which applies it to one property of one target (the targets are in the files beside
// this one). It plays forward or backward one frame at a time, on scaled or unscaled time, only while its object is
// active; it may loop or ping-pong, and it fires its timed events as its time passes them.
//
// The time played so far (`_globalTime`) grows past `duration` when looping; the local time shown to the target
// folds it back. Played without a loop, the tween stops at exactly 0 or `duration`, in its begin or end state. A
// timeline (`VeltweenAnimation`) drives tweens by `SetTime` from its own frame step; a tween played by itself holds a
// frame subscription only while it plays.
#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/curve.h"
#include "foundation/kit/veltweens/tween_event.h"
#include "foundation/kit/veltweens/veltween_base.h"

namespace Veltweens {

/// `CurrentTime` is the local time last shown to the target.
class Veltween : public VeltweenBase {
public:
    static void Describe(Fields<Veltween>& fields);

    Veltween() : VeltweenBase(0) {}

    float Duration() const override { return duration; }
    /// Takes one step at once, then one every frame.
    void PlayForward() override;
    void PlayBackward() override;
    void SetBeginState() override;
    void SetEndState() override;

    /// Runs `InitializeInternal` once.
    void Initialize();
    /// The wired event of the first timed event of that name, or null.
    WiredEvent* TryGetEvent(std::string_view eventName);

    std::vector<TweenEvent> tweenEvents;
    EasingMethod easingMethod = EasingMethod::None;
    EasingType easingType = EasingType::Step;
    /// Used by `EasingMethod::Curve` over s in [0, 1]; a curve without keys counts as none.
    Curve currentCurve;
    LoopType loopType = LoopType::None;
    float duration = 1;  // s
    bool ignoreTimeScale = false;
    bool playOnAwake = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Once, before the first play: a target prepares what it applies.
    virtual void InitializeInternal() {}
    /// Applies the eased factor: 0 shows the start value, 1 the end value; eases and curves may leave [0, 1].
    virtual void UpdateInternal(float /*t*/) {}

private:
    void Play(float direction);
    void ChangeTime(float time) override;
    void FireEvents(float previous, float time);
    void DefaultUpdate();
    void LoopUpdate();
    void PingPongUpdate();
    void Show(float localTime);
    float Factor(float s) const;

    bool _isInitialized = false;
    int _currentLoop = 1;
};

}  // namespace Veltweens
