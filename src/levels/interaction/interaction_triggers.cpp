/*
 * Turns a vehicle's first contact into a set of delayed calls. Each trigger latches before it
 * schedules anything, so further contacts, including other colliders of the same vehicle, find it
 * spent. `EventTrigger` also counts its calls, to know when the last handler has started and the
 * stuck tracker can be freed.
 */
#include "levels/interaction/interaction_triggers.h"

#include "engine/content/fields.h"
#include "levels/interaction/event_handlers.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/scenario/fail_detectors.h"
#include "presentation/tutorials/stuck_tracker.h"

namespace Game::Interaction {

namespace {

/// The playing level's stuck tracker; none while a level loads or unloads, or when it has none.
Game::StuckTrackerSystem::StuckTracker* CurrentStuckTracker() {
    auto* levels = Core::LevelSystem::LevelManager::InstanceIfExist();
    Core::LevelSystem::Level* level = levels ? levels->CurrentLevel().Get().Get() : nullptr;
    return level ? level->StuckTracker() : nullptr;
}

void BlockStuckTracker(bool blocked) {
    if (auto* tracker = CurrentStuckTracker()) tracker->SetIsBlocked(blocked);
}

}  // namespace

void InteractionTrigger::ObjectInfo::Describe(Fields<ObjectInfo>& fields) {
    fields.Optional("interactionObject", &ObjectInfo::interactionObject);
    fields.Optional("state", &ObjectInfo::state);
    fields.Optional("delay", &ObjectInfo::delay);
}

void InteractionTrigger::Describe(Fields<InteractionTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("objectInfos", &InteractionTrigger::objectInfos);
}

void InteractionTrigger::OnTriggerEnter(const TriggerContact& contact) {
    // Contacts that belong to no vehicle return before the latch, so they do not use the trigger
    // up.
    if (_isInteracted || !Game::FailSystem::VehicleOf(contact.other.Get())) return;
    _isInteracted = true;
    for (const ObjectInfo& info : objectInfos) {
        // The target and state are copied into the callback, which therefore needs neither the
        // list entry nor the trigger; a target gone by then is skipped.
        After(info.delay, [target = info.interactionObject, state = info.state] {
            if (InteractionObject* object = target.Get()) object->SetState(state, false);
        }).Release();
    }
}

void EventTrigger::EventInfo::Describe(Fields<EventInfo>& fields) {
    fields.Optional("Handler", &EventInfo::Handler);
    fields.Optional("Delay", &EventInfo::Delay);
}

void EventTrigger::Describe(Fields<EventTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("isStuckTrackerBlocked", &EventTrigger::isStuckTrackerBlocked);
    fields.Optional("eventInfos", &EventTrigger::eventInfos);
}

void EventTrigger::OnTriggerEnter(const TriggerContact& contact) {
    if (_isEventTriggered || !Game::FailSystem::VehicleOf(contact.other.Get())) return;
    _isEventTriggered = true;
    if (isStuckTrackerBlocked) BlockStuckTracker(true);
    _eventsToStart = 0;
    for (const EventInfo& info : eventInfos) {
        if (!info.Handler) continue;
        ++_eventsToStart;
        After(info.Delay, [this, handler = info.Handler] {
            // A handler destroyed meanwhile still counts, so that the tracker is freed.
            if (EventHandlerBase* started = handler.Get()) started->StartEvent();
            // Delayed calls run on a later frame at the earliest, so `_eventsToStart` is complete
            // here. With three entries, one without a handler, it is 2 and the second start frees
            // the tracker.
            if (++_startedEventsCount == _eventsToStart) BlockStuckTracker(false);
        }).Release();
    }
    // With nothing scheduled no callback would free the tracker, so it is done at once.
    if (_eventsToStart == 0) BlockStuckTracker(false);
}

}  // namespace Game::Interaction
