/*
 * Lists the fields of a tween event and carries out its firing: the loop is recorded, a line is
 * logged, and then both sets of listeners are raised.
 */
#include "foundation/kit/veltweens/tween_event.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace Veltweens {

void TweenEvent::Describe(Fields<TweenEvent>& fields) {
    fields.Optional("eventName", &TweenEvent::eventName);
    fields.Optional("time", &TweenEvent::time);
    fields.Optional("relativeTime", &TweenEvent::relativeTime);
    fields.Optional("executeFlag", &TweenEvent::executeFlag);
    fields.Optional("executeForever", &TweenEvent::executeForever);
    fields.Optional("loopsCount", &TweenEvent::loopsCount);
    fields.Optional("currentEvent", &TweenEvent::currentEvent);
}

void TweenEvent::Execute(int loop) {
    // Stored before anything is raised, so that listeners reading `currentLoop` see the loop that
    // is firing now.
    currentLoop = loop;
    Log::Info("Execute Event {0}   {1}", loop, eventName);
    currentEvent.Raise();
    OnExecute.Raise(eventName);
}

}  // namespace Veltweens
