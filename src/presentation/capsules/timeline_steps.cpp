/*
 * Subscribes to a timeline's end or begin event, starts it, and drops the subscription before
 * going on to the callback.
 */
#include "presentation/capsules/timeline_steps.h"

#include "engine/scene/component.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace GachaSystem {

void PlayThen(const Component& owner, Veltweens::VeltweenAnimation* timeline, Subscription& end, Callback callback) {
    if (!timeline) {
        end.Cancel();
        if (callback) callback();
        return;
    }
    // `end` is captured by reference, so it must outlive the listener. It is cancelled before the
    // callback, which may start another timeline with the same `end`; cancelling afterwards would
    // drop that new subscription.
    end = timeline->OnSetEndState().listeners.Add(&owner, [&end, callback] {
        end.Cancel();
        if (callback) callback();
    });
    timeline->PlayForwardFromStart();
}

void PlayBackThen(const Component& owner, Veltweens::VeltweenAnimation* timeline, Subscription& end,
                  Callback callback) {
    if (!timeline) {
        end.Cancel();
        if (callback) callback();
        return;
    }
    end = timeline->OnSetBeginState().listeners.Add(&owner, [&end, callback] {
        end.Cancel();
        if (callback) callback();
    });
    timeline->PlayBackwardFromEnd();
}

}  // namespace GachaSystem
