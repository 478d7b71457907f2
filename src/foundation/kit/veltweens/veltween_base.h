// What a tween and a timeline share: the state they play in, the rule by which a move in time picks its direction,
// pausing and stopping where they stand, playing from either end, and the begin and end state events.
//
// A move to a later time plays forward unless the end state is reached already, a move to an earlier one backward
// unless the begin state is; anything else changes nothing. What a move does is the subclass's `ChangeTime`.
#pragma once

#include "engine/content/wired_event.h"
#include "engine/scene/component.h"
#include "foundation/kit/veltweens/veltween_types.h"

namespace Veltweens {

class VeltweenBase : public Component, public IVeltween {
public:
    static void Describe(Fields<VeltweenBase>& fields);

    WiredEvent& OnSetBeginState() override { return onSetBeginState; }
    WiredEvent& OnSetEndState() override { return onSetEndState; }
    VeltweenState CurrentState() const override { return _tweenState; }
    float CurrentTime() const override { return _currentTime; }

    /// Stops playing where it stands.
    void Pause() override;
    /// Stops playing where it stands; the state becomes `None`.
    void Stop();
    void PlayForwardFromStart();
    void PlayBackwardFromEnd();
    /// Moves to a time, seconds.
    void SetTime(float time);
    /// `SetTime` at a share of the duration, clamped to [0, 1].
    void SetRelativeTime(float relativeTime);

    WiredEvent onSetBeginState;
    WiredEvent onSetEndState;

protected:
    explicit VeltweenBase(float globalTime) : _globalTime(globalTime) {}

    /// A subclass that overrides it calls this too.
    void OnDestroy() override;
    /// Moves to `time` in the state just set.
    virtual void ChangeTime(float time) = 0;
    /// This frame's time step, seconds.
    float DeltaTime(bool ignoreTimeScale) const;

    float _currentTime = 0;
    /// The time played so far.
    float _globalTime;
    VeltweenState _tweenState = VeltweenState::None;
    /// The frame step while playing.
    Subscription _updateDisposable;
};

}  // namespace Veltweens
