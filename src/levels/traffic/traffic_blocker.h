// Blockers hold traffic on one road while traffic is inside a watched zone elsewhere: a detector counts the traffic
// vehicles in its trigger and, while it holds any, switches on the invisible triggers of its blockers, which the
// vehicles' obstacle checks see. A vehicle's presence ends with the first of its colliders to leave, or when it is
// destroyed inside; a blocker served by several detectors blocks until all of them are empty.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "foundation/kit/values/disableable.h"

class Collider;

namespace Game::Traffic {

class BaseTrafficVehicle;

class TrafficBlocker final : public Component {
public:
    static void Describe(Fields<TrafficBlocker>& fields);

    Ref<Collider> trigger;

    void Switch(const void* sender, bool value);
    void UpdateTrigger();
    bool IsBlocking() const { return !_disableable.Enabled(); }

protected:
    void OnCreate() override;

private:
    Disableable _disableable;
};

class TrafficBlockerDetector final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<TrafficBlockerDetector>& fields);

    std::vector<Ref<TrafficBlocker>> blockers;

    /// No traffic vehicle is inside.
    bool IsEmpty() const { return _disableable.Enabled(); }

protected:
    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerExit(const TriggerContact& contact) override;

private:
    struct Inside {
        Ref<Collider> collider;
        const BaseTrafficVehicle* vehicle;  // only compared, never followed: it may be gone
    };

    void Leave(const BaseTrafficVehicle* vehicle);
    void SwitchBlockers();

    std::vector<Inside> _inside;
    Disableable _disableable;
};

}  // namespace Game::Traffic
