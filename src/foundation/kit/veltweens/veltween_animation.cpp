#include "foundation/kit/veltweens/veltween_animation.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/world.h"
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
        const TweenInfo& info = tweensInfos[i];
        if (Veltween* tween = info.tween.Get(); Bralkit::Extensions::ObjectExtensions::IsAlive(tween)) {
            f(*tween, info.delay);
        }
    }
}

void VeltweenAnimation::Describe(Fields<VeltweenAnimation>& fields) {
    fields.Inherit<Component>();
    fields.Optional("onSetBeginState", &VeltweenAnimation::onSetBeginState);
    fields.Optional("onSetEndState", &VeltweenAnimation::onSetEndState);
    fields.Optional("tweensInfos", &VeltweenAnimation::tweensInfos);
    fields.Optional("duration", &VeltweenAnimation::duration);
    fields.Optional("timeScale", &VeltweenAnimation::timeScale);
    fields.Optional("ignoreTimeScale", &VeltweenAnimation::ignoreTimeScale);
    fields.Optional("playOnAwake", &VeltweenAnimation::playOnAwake);
    fields.Optional("useInfinityTime", &VeltweenAnimation::useInfinityTime);
    fields.Method("PlayForward", &VeltweenAnimation::PlayForward);
    fields.Method("PlayBackward", &VeltweenAnimation::PlayBackward);
    fields.Method("PlayForwardFromStart", &VeltweenAnimation::PlayForwardFromStart);
    fields.Method("PlayBackwardFromEnd", &VeltweenAnimation::PlayBackwardFromEnd);
    fields.Method("Pause", &VeltweenAnimation::Pause);
    fields.Method("Stop", &VeltweenAnimation::Stop);
    fields.Method("SetBeginState", &VeltweenAnimation::SetBeginState);
    fields.Method("SetEndState", &VeltweenAnimation::SetEndState);
}

void VeltweenAnimation::OnCreate() {
    if (playOnAwake) PlayForward();
}

void VeltweenAnimation::OnDestroy() {
    _updateDisposable.Cancel();
    onSetBeginState.listeners.RemoveAll();
    onSetEndState.listeners.RemoveAll();
}

void VeltweenAnimation::PlayForward() {
    Play(VeltweenState::PlayedForward, 1);
}

void VeltweenAnimation::PlayBackward() {
    Play(VeltweenState::PlayedBackward, -1);
}

void VeltweenAnimation::Play(VeltweenState state, float direction) {
    _tweenState = state;
    _updateDisposable = EveryFrame([this, direction] {
        if (!Host().IsActive()) return;
        const FrameTime& time = GetWorld().Time();
        const float deltaTime = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        SetTime(_globalTime + direction * deltaTime * timeScale);
    });
}

void VeltweenAnimation::Pause() {
    _updateDisposable.Cancel();
    _tweenState = VeltweenState::Pause;
}

void VeltweenAnimation::Stop() {
    _updateDisposable.Cancel();
    _tweenState = VeltweenState::None;
}

void VeltweenAnimation::PlayForwardFromStart() {
    SetBeginState();
    PlayForward();
}

void VeltweenAnimation::PlayBackwardFromEnd() {
    SetEndState();
    PlayBackward();
}

void VeltweenAnimation::SetBeginState() {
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
    ChangeTime(duration);
    onSetEndState.Raise();
}

void VeltweenAnimation::SetTime(float time) {
    if (time > _globalTime && _tweenState != VeltweenState::EndState) {
        _tweenState = VeltweenState::PlayedForward;
    } else if (time < _globalTime && _tweenState != VeltweenState::BeginState) {
        _tweenState = VeltweenState::PlayedBackward;
    } else {
        return;
    }
    ChangeTime(time);
}

void VeltweenAnimation::SetRelativeTime(float relativeTime) {
    SetTime(Clamp01(relativeTime) * duration);
}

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
