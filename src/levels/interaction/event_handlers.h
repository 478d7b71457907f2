// One-shot reactions that an `EventTrigger` starts: play a particle effect, play a timeline, turn a parked vehicle
// into a frozen body, or release a set of frozen (and perhaps hidden) bodies. Each sets itself up when created, so
// the scene looks right before the event.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Body;
class ParticleSystem;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Interaction {

class EventHandlerBase : public Component {
public:
    static void Describe(Fields<EventHandlerBase>& fields);

    virtual void StartEvent() = 0;
};

/// Hidden and silent until the event, then shown and played with its children.
class PlayFxEventHandler final : public EventHandlerBase {
public:
    static void Describe(Fields<PlayFxEventHandler>& fields);

    Ref<ParticleSystem> smokeFx;

    void StartEvent() override;

protected:
    void OnCreate() override;
};

class TweenEventHandler final : public EventHandlerBase {
public:
    static void Describe(Fields<TweenEventHandler>& fields);

    Ref<Veltweens::VeltweenAnimation> animation;

    void StartEvent() override;
};

/// Stops a parked vehicle's physics and freezes its body where it stands.
class TurnOnTowItem final : public EventHandlerBase {
public:
    static void Describe(Fields<TurnOnTowItem>& fields);

    Ref<Draxel::VehiclePhysics::VehicleController> vehicleController;

    void StartEvent() override;
};

/// Bodies held frozen (and hidden, unless `isVisible`) until the event lets them fall; hitting one then damages the
/// player's vehicle.
class UnFreezeEventHandler final : public EventHandlerBase {
public:
    static void Describe(Fields<UnFreezeEventHandler>& fields);

    bool isVisible = true;
    std::vector<Ref<Body>> rigidBodies;

    void StartEvent() override;

protected:
    void OnCreate() override;
};

}  // namespace Game::Interaction
