// Zones that react the first time a vehicle (any vehicle, not only the player's) drives in, and never again.
//
// `InteractionTrigger` sets chosen interaction objects to chosen states, each after its own delay. `EventTrigger`
// starts a list of one-shot event handlers after their delays; it may hold off the level's stuck tracker meanwhile,
// and frees it once every handler it was given has started. An entry without a handler is skipped and not waited
// for, so it cannot leave the tracker blocked for the rest of the level.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "levels/interaction/interaction_object.h"

namespace Game::Interaction {

class EventHandlerBase;

class InteractionTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<InteractionTrigger>& fields);

    struct ObjectInfo {
        static void Describe(Fields<ObjectInfo>& fields);

        Ref<InteractionObject> interactionObject;
        InteractionObjectState state = InteractionObjectState::None;
        float delay = 0;  // s; 0: the next frame
    };

    std::vector<ObjectInfo> objectInfos;

    bool IsInteracted() const { return _isInteracted; }

    void OnTriggerEnter(const TriggerContact& contact) override;

private:
    bool _isInteracted = false;
};

class EventTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<EventTrigger>& fields);

    struct EventInfo {
        static void Describe(Fields<EventInfo>& fields);

        Ref<EventHandlerBase> Handler;
        float Delay = 0;  // s; 0: the next frame
    };

    bool isStuckTrackerBlocked = false;
    std::vector<EventInfo> eventInfos;

    bool IsEventTriggered() const { return _isEventTriggered; }
    int StartedEventsCount() const { return _startedEventsCount; }

    void OnTriggerEnter(const TriggerContact& contact) override;

private:
    bool _isEventTriggered = false;
    int _startedEventsCount = 0;
    int _eventsToStart = 0;
};

}  // namespace Game::Interaction
