/*
 * Keeps the state and clock that tweens and timelines share. `SetTime` compares the new time with
 * `_globalTime`, records the direction as the state and leaves the move to the subclass's
 * `ChangeTime`. Pausing and stopping drop the frame step but keep `_globalTime`, so a later play
 * goes on from there.
 */
#include "foundation/kit/veltweens/veltween_base.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Veltweens {

void VeltweenBase::Describe(Fields<VeltweenBase>& fields) {
    fields.Inherit<Component>();
    fields.Optional("onSetBeginState", &VeltweenBase::onSetBeginState);
    fields.Optional("onSetEndState", &VeltweenBase::onSetEndState);
    // These point to virtual methods, so a call by name reaches the subclass's override.
    fields.Method("PlayForward", &VeltweenBase::PlayForward);
    fields.Method("PlayBackward", &VeltweenBase::PlayBackward);
    fields.Method("PlayForwardFromStart", &VeltweenBase::PlayForwardFromStart);
    fields.Method("PlayBackwardFromEnd", &VeltweenBase::PlayBackwardFromEnd);
    fields.Method("Pause", &VeltweenBase::Pause);
    fields.Method("Stop", &VeltweenBase::Stop);
    fields.Method("SetBeginState", &VeltweenBase::SetBeginState);
    fields.Method("SetEndState", &VeltweenBase::SetEndState);
}

// The frame step of a timeline captures `this`, so it must not outlive the component.
void VeltweenBase::OnDestroy() {
    _updateDisposable.Cancel();
    onSetBeginState.listeners.RemoveAll();
    onSetEndState.listeners.RemoveAll();
}

void VeltweenBase::Pause() {
    _updateDisposable.Cancel();
    _tweenState = VeltweenState::Pause;
}

void VeltweenBase::Stop() {
    _updateDisposable.Cancel();
    // `None` marks no end, so a timeline stopped at its end runs `SetEndState` in full again and
    // raises the event.
    _tweenState = VeltweenState::None;
}

void VeltweenBase::PlayForwardFromStart() {
    SetBeginState();
    PlayForward();
}

void VeltweenBase::PlayBackwardFromEnd() {
    SetEndState();
    PlayBackward();
}

// From 0.4, a move to 0.6 plays forward and one to 0.4 returns at once; so does NaN, which fails
// both comparisons.
void VeltweenBase::SetTime(float time) {
    if (time > _globalTime && _tweenState != VeltweenState::EndState) {
        _tweenState = VeltweenState::PlayedForward;
    } else if (time < _globalTime && _tweenState != VeltweenState::BeginState) {
        _tweenState = VeltweenState::PlayedBackward;
    } else {
        return;
    }
    // The state must be set by now: a timeline's `ChangeTime` reads it to tell which end it may
    // reach.
    ChangeTime(time);
}

void VeltweenBase::SetRelativeTime(float relativeTime) {
    SetTime(Clamp01(relativeTime) * Duration());
}

float VeltweenBase::DeltaTime(bool ignoreTimeScale) const {
    const FrameTime& time = GetWorld().Time();
    return ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
}

}  // namespace Veltweens
