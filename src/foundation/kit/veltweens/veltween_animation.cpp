/*
 * Runs a list of delayed tweens off one clock. `Play` subscribes a frame step, the base's
 * `SetTime` picks the direction of each step, and `ChangeTime` hands the living tweens their share
 * of the time. `ChangeTime` also finds the ends and calls `SetBeginState` or `SetEndState`, which
 * call it back once; the state they set first keeps that from going round again.
 */
#include "foundation/kit/veltweens/veltween_animation.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "foundation/kit/extensions/object_extensions.h"
#include "foundation/kit/veltweens/veltween.h"

namespace Veltweens {

void TweenInfo::Describe(Fields<TweenInfo>& fields) {
    fields.Optional("delay", &TweenInfo::delay);
    fields.Optional("tween", &TweenInfo::tween);
}

template <class F>
void VeltweenAnimation::ForEachTween(F&& f) {
    // By index: a tween's events may change the list.
    for (size_t i = 0; i < tweensInfos.size(); ++i) {
        // `info` points into the list, so it must not be used once `f` has run; the delay is
        // passed by value.
        const TweenInfo& info = tweensInfos[i];
        if (Veltween* tween = info.tween.Get(); Bralkit::Extensions::ObjectExtensions::IsAlive(tween)) {
            f(*tween, info.delay);
        }
    }
}

void VeltweenAnimation::Describe(Fields<VeltweenAnimation>& fields) {
    fields.Inherit<VeltweenBase>();
    fields.Optional("tweensInfos", &VeltweenAnimation::tweensInfos);
    fields.Optional("duration", &VeltweenAnimation::duration);
    fields.Optional("timeScale", &VeltweenAnimation::timeScale);
    fields.Optional("ignoreTimeScale", &VeltweenAnimation::ignoreTimeScale);
    fields.Optional("playOnAwake", &VeltweenAnimation::playOnAwake);
    fields.Optional("useInfinityTime", &VeltweenAnimation::useInfinityTime);
}

void VeltweenAnimation::OnCreate() {
    if (playOnAwake) PlayForward();
}

void VeltweenAnimation::PlayForward() {
    Play(VeltweenState::PlayedForward, 1);
}

void VeltweenAnimation::PlayBackward() {
    Play(VeltweenState::PlayedBackward, -1);
}

void VeltweenAnimation::Play(VeltweenState state, float direction) {
    // Leaving an end state here lets `SetTime` move again: in `EndState` it refuses a later time.
    _tweenState = state;
    _updateDisposable = EveryFrame([this, direction] {
        if (Host().IsActive()) SetTime(_globalTime + direction * DeltaTime(ignoreTimeScale) * timeScale);
    });
}

void VeltweenAnimation::SetBeginState() {
    // Cancelled before the event is raised, so a play that a listener starts is kept.
    _updateDisposable.Cancel();
    _currentTime = 0;
    if (_tweenState == VeltweenState::BeginState) return;
    _tweenState = VeltweenState::BeginState;
    ForEachTween([](Veltween& tween, float) { tween.SetBeginState(); });
    ChangeTime(0);
    onSetBeginState.Raise();
}

void VeltweenAnimation::SetEndState() {
    _updateDisposable.Cancel();
    _currentTime = duration;
    if (_tweenState == VeltweenState::EndState) return;
    _tweenState = VeltweenState::EndState;
    ForEachTween([](Veltween& tween, float) { tween.SetEndState(); });
    // Brings an overshoot, say 1.02, back to a `duration` of 1. A tween with delay 0.2 that stands
    // at 0.5 in its end state ignores the 0.8 this sends it.
    ChangeTime(duration);
    onSetEndState.Raise();
}

// With a delay of 0.3, time 0.2 gives the tween 0, so it waits at its start; time 0.5 gives it
// 0.2.
void VeltweenAnimation::ChangeTime(float time) {
    _globalTime = time;
    // A tween's own time is not clamped to its duration: it reaches its own end by its own rules.
    ForEachTween([this](Veltween& tween, float delay) { tween.SetTime(std::max(0.0f, _globalTime - delay)); });
    if (_tweenState == VeltweenState::PlayedBackward && _globalTime <= 0) {
        SetBeginState();
    } else if (_tweenState == VeltweenState::PlayedForward && _globalTime >= duration && !useInfinityTime) {
        SetEndState();
    }
    _currentTime = _globalTime;
}

}  // namespace Veltweens
