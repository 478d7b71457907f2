/*
 * Plays view animations on timelines and reports their arrival. An animated request registers a
 * one-shot listener on the state event that marks its end and then starts the timeline; an
 * immediate one sets the state and calls back directly. The single variant moves one timeline both
 * ways, while the double one hands the look from one timeline to the other and remembers which had
 * it last.
 */
#include "foundation/kit/ui_system/view_animation.h"

#include <memory>

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Bralkit::UiSystem {

using Veltweens::VeltweenAnimation;
using Veltweens::VeltweenBase;

void ViewAnimation::Describe(Fields<ViewAnimation>& fields) {
    fields.Inherit<Component>();
}

void ViewAnimation::ListenOnce(WiredEvent& event, Callback callback) {
    // The listener needs its own subscription to cancel it, but that exists only once Add has
    // returned. The shared holder is captured first and filled afterwards.
    auto once = std::make_shared<Subscription>();
    *once = event.listeners.Add(this, [once, callback] {
        // Cancelled before the callback, so that a callback which raises the event again doesn't
        // run itself a second time.
        once->Cancel();
        callback();
    });
}

void SingleTweenAnimation::Describe(Fields<SingleTweenAnimation>& fields) {
    fields.Inherit<ViewAnimation>();
    fields.Optional("tweenAnimation", &SingleTweenAnimation::tweenAnimation);
}

void SingleTweenAnimation::Show(bool immediately, Callback callback) {
    Play(immediately, std::move(callback), &VeltweenAnimation::SetEndState, &VeltweenAnimation::onSetEndState,
         &VeltweenAnimation::PlayForward);
}

void SingleTweenAnimation::Hide(bool immediately, Callback callback) {
    Play(immediately, std::move(callback), &VeltweenAnimation::SetBeginState, &VeltweenAnimation::onSetBeginState,
         &VeltweenAnimation::PlayBackward);
}

void SingleTweenAnimation::Play(bool immediately, Callback callback, void (VeltweenAnimation::*jump)(),
                                WiredEvent VeltweenBase::*arrival, void (VeltweenAnimation::*play)()) {
    VeltweenAnimation& timeline = *tweenAnimation;
    if (immediately) {
        (timeline.*jump)();
        callback();
        return;
    }
    // Listening comes before playing, because a timeline already at its target can arrive within
    // the call that plays it.
    ListenOnce(timeline.*arrival, std::move(callback));
    (timeline.*play)();
}

void SingleTweenAnimation::ResetAnimation() {
    // Through the end first, so that the begin look is applied even when the timeline already stood at its begin.
    tweenAnimation->SetEndState();
    tweenAnimation->SetBeginState();
}

void DoubleTweenAnimation::Describe(Fields<DoubleTweenAnimation>& fields) {
    fields.Inherit<ViewAnimation>();
    fields.Optional("showAnimation", &DoubleTweenAnimation::showAnimation);
    fields.Optional("hideAnimation", &DoubleTweenAnimation::hideAnimation);
}

void DoubleTweenAnimation::Show(bool immediately, Callback callback) {
    Play(*showAnimation, *hideAnimation, immediately, std::move(callback));
}

void DoubleTweenAnimation::Hide(bool immediately, Callback callback) {
    Play(*hideAnimation, *showAnimation, immediately, std::move(callback));
}

void DoubleTweenAnimation::Play(VeltweenAnimation& played, VeltweenAnimation& stopped, bool immediately,
                                Callback callback) {
    stopped.Stop();
    // Played forward from its end it would arrive at once and leave the look as the other timeline left it.
    const bool replays = _lookFrom == &stopped && played.CurrentTime() >= played.Duration();
    // Updated only after the replay test, which needs the previous owner of the look. Say both
    // timelines last 1 second: after a full show and then a hide, the show timeline stands at 1
    // and the look is the hide's, so the next show replays from 0. Had the hide interrupted the
    // show at 0.4, the next show would go on from 0.4.
    _lookFrom = &played;
    if (immediately) {
        // Passing through the begin state gets the end look applied even when the timeline already
        // stood at its end.
        played.SetBeginState();
        played.SetEndState();
        callback();
        return;
    }
    if (replays) played.SetBeginState();
    ListenOnce(played.onSetEndState, std::move(callback));
    played.PlayForward();
}

void DoubleTweenAnimation::ResetAnimation() {
    _lookFrom = nullptr;
    hideAnimation->SetEndState();
    hideAnimation->SetBeginState();
    // The show timeline goes last, so where both drive the same property its begin state, the
    // hidden look, is what remains.
    showAnimation->SetEndState();
    showAnimation->SetBeginState();
}

}  // namespace Bralkit::UiSystem
