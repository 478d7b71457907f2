// The one way the capsule pieces play a timeline and go on: from its start to its end state, then the callback, once.
// Without a timeline the callback runs at once. The listener belongs to `owner` and is held in `end`.
#pragma once

#include "engine/reactive/callback.h"
#include "engine/reactive/subscription.h"

class Component;

namespace Veltweens {
class VeltweenAnimation;
}

namespace GachaSystem {

void PlayThen(const Component& owner, Veltweens::VeltweenAnimation* timeline, Subscription& end, Callback callback);
/// The same played backward, to the begin state.
void PlayBackThen(const Component& owner, Veltweens::VeltweenAnimation* timeline, Subscription& end, Callback callback);

}  // namespace GachaSystem
