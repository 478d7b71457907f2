/*
 * Runs a tween's clock and turns it into values. `Play` subscribes to every frame and moves the
 * time through `SetTime`; `ChangeTime` then fires the events passed, stores the new time and lets
 * the loop type's update fold it into one duration. `Show` eases that local time and hands the
 * factor to `UpdateInternal`. `_tweenState` steers all of this: events fire, and the ends are
 * detected, only while it says the tween is played forward or backward.
 */
#include "foundation/kit/veltweens/veltween.h"

#include <cmath>

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/easing.h"

namespace Veltweens {

void Veltween::Describe(Fields<Veltween>& fields) {
    fields.Inherit<VeltweenBase>();
    fields.Optional("tweenEvents", &Veltween::tweenEvents);
    fields.Optional("easingMethod", &Veltween::easingMethod);
    fields.Optional("easingType", &Veltween::easingType);
    fields.Optional("currentCurve", &Veltween::currentCurve);
    fields.Optional("loopType", &Veltween::loopType);
    fields.Optional("duration", &Veltween::duration);
    fields.Optional("ignoreTimeScale", &Veltween::ignoreTimeScale);
    fields.Optional("playOnAwake", &Veltween::playOnAwake);
}

void Veltween::OnCreate() {
    Initialize();
    if (playOnAwake) PlayForward();
}

void Veltween::OnDestroy() {
    VeltweenBase::OnDestroy();
    for (TweenEvent& event : tweenEvents) event.currentEvent.listeners.RemoveAll();
}

void Veltween::Initialize() {
    if (_isInitialized) return;
    // Set before the call, so that an `InitializeInternal` which leads back here does not run
    // twice.
    _isInitialized = true;
    InitializeInternal();
}

void Veltween::PlayForward() {
    Play(1);
}

void Veltween::PlayBackward() {
    Play(-1);
}

void Veltween::Play(float direction) {
    // Subscribed before the first step, so that a step which reaches the end, or whose events play the tween
    // another way, ends this subscription rather than being overruled by it.
    _updateDisposable = EveryFrame([this, direction] {
        // While the host is inactive the time stands still but the subscription stays, so playing
        // goes on from the same point later.
        if (Host().IsActive()) SetTime(_globalTime + direction * DeltaTime(ignoreTimeScale));
    });
    SetTime(_globalTime + direction * DeltaTime(ignoreTimeScale));
}

void Veltween::SetBeginState() {
    _updateDisposable.Cancel();
    _currentTime = 0;
    _currentLoop = 1;
    if (_tweenState == VeltweenState::BeginState) return;
    // Has to change before `ChangeTime`: in this state no events fire and the updates do not call
    // back here, so the nested call ends after one round.
    _tweenState = VeltweenState::BeginState;
    ChangeTime(0);
    onSetBeginState.Raise();
}

void Veltween::SetEndState() {
    _updateDisposable.Cancel();
    _currentTime = duration;
    _currentLoop = 1;
    if (_tweenState == VeltweenState::EndState) return;
    _tweenState = VeltweenState::EndState;
    ChangeTime(duration);
    onSetEndState.Raise();
}

// Gives the first event of that name, or null when there is none. The pointer leads into the
// tween's own event and is good only as long as that event stays in place.
WiredEvent* Veltween::TryGetEvent(std::string_view eventName) {
    for (TweenEvent& event : tweenEvents) {
        if (event.eventName == eventName) return &event.currentEvent;
    }
    return nullptr;
}

void Veltween::ChangeTime(float time) {
    // Comes before the new time is stored, because the old `_globalTime` is the start of the
    // stretch being passed.
    FireEvents(_globalTime, time);
    _globalTime = time;
    switch (loopType) {
        case LoopType::None: DefaultUpdate(); break;
        case LoopType::Loop: LoopUpdate(); break;
        case LoopType::PingPong: PingPongUpdate(); break;
    }
}

void Veltween::FireEvents(float previous, float time) {
    const bool forward = _tweenState == VeltweenState::PlayedForward;
    if (!forward && _tweenState != VeltweenState::PlayedBackward) return;
    // Ordered so that `from` is the earlier time in both directions. A forward step from 0.9 to
    // 1.05 passes an event at 1.0, and so does a backward step from 1.05 to 0.9.
    const float from = forward ? previous : time;
    const float to = forward ? time : previous;
    const ExecuteFlag direction = forward ? ExecuteFlag::Forward : ExecuteFlag::Backward;
    // By index: a listener may add events to the list.
    for (size_t i = 0; i < tweenEvents.size(); ++i) {
        TweenEvent& event = tweenEvents[i];
        // Against the time played so far, so that in a loop an event fires in its first pass only.
        if (HasFlag(event.executeFlag, direction) && from <= event.time && event.time <= to) event.Execute(1);
    }
}

void Veltween::DefaultUpdate() {
    // The direction is tested with the time, since a tween that starts forward from 0 has not come
    // back to its beginning.
    if (_tweenState == VeltweenState::PlayedBackward && _globalTime <= 0) {
        SetBeginState();
    } else if (_tweenState == VeltweenState::PlayedForward && _globalTime >= duration) {
        SetEndState();
    }
    // Reads `_globalTime` afresh: after a step to 1.03 with a duration of 1, `SetEndState` has put
    // it back to 1.
    Show(_globalTime);
}

void Veltween::LoopUpdate() {
    if (_tweenState == VeltweenState::PlayedBackward) {
        if (_globalTime <= duration * static_cast<float>(_currentLoop - 1)) {
            // Stepping back past 0 in loop 1 brings the count to 0 for a moment; `SetBeginState`
            // sets it to 1 again.
            --_currentLoop;
            if (_globalTime <= 0) SetBeginState();
        }
    } else if (_tweenState == VeltweenState::PlayedForward) {
        // A loop never reaches its end state by itself.
        if (_globalTime >= duration * static_cast<float>(_currentLoop)) ++_currentLoop;
    }
    // The time within the current loop: with a duration of 2, a time of 5 gives 5 - 2 * 2 = 1. The
    // clamp catches rounding at the edges.
    Show(Clamp(_globalTime - duration * std::floor(_globalTime / duration), 0.0f, duration));
}

void Veltween::PingPongUpdate() {
    if (_tweenState == VeltweenState::PlayedBackward && _globalTime <= 0) SetBeginState();
    // A triangle wave: up for one duration, down for the next.
    const float period = 2 * duration;
    const float phase = Clamp(_globalTime - period * std::floor(_globalTime / period), 0.0f, period);
    // Counts single passes from 0, up and down alike: with a duration of 2, a time of 3 is in pass
    // 1.
    _currentLoop = static_cast<int>(std::floor(_globalTime / duration));
    // With a duration of 2, time 3 has phase 3 and shows 2 - |3 - 2| = 1, on the way down; time 5
    // has phase 1 and shows 1, on the way up.
    Show(duration - std::abs(phase - duration));
}

void Veltween::Show(float localTime) {
    _currentTime = localTime;
    // The duration has to be above 0 for the share to mean anything. At 0.5 of 2 the share is
    // 0.25, which a quadratic ease-in turns into 0.0625.
    UpdateInternal(Factor(localTime / duration));
}

float Veltween::Factor(float s) const {
    switch (easingMethod) {
        // A curve without keys acts as a linear one. The clamp applies to the share that goes in,
        // so the curve itself may still return values outside [0, 1].
        case EasingMethod::Curve: return currentCurve.keys.empty() ? s : currentCurve.Evaluate(Clamp01(s));
        case EasingMethod::EaseIn: return Easing::EaseIn(s, easingType);
        case EasingMethod::EaseOut: return Easing::EaseOut(s, easingType);
        case EasingMethod::EaseInOut: return Easing::EaseInOut(s, easingType);
        default: return s;
    }
}

}  // namespace Veltweens
