// Components that designers drop onto scene objects for a behaviour without code: static batching of what never
// moves, a relay of trigger entries, a global-scale setter for wired events, and a self-destruct timer.
#pragma once

#include <vector>

#include "engine/content/wired_event.h"
#include "engine/physics/physics_listener.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class Collider;

namespace Utils {

/// When the scene starts, makes the renderers of `objects` static; with none listed, every renderer of its own object
/// and its active descendants.
class StaticBatcher final : public Component {
public:
    static void Describe(Fields<StaticBatcher>& fields);

    std::vector<Ref<SceneObject>> objects;

protected:
    void OnStart() override;
};

/// Raises its events whenever a collider enters a trigger of its object.
class TriggerEnterHandler final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<TriggerEnterHandler>& fields);

    /// For code: with the entering collider.
    Event<Collider&> OnEnter;
    /// For designer data.
    WiredEvent onEnter;

    void OnTriggerEnter(const TriggerContact& contact) override;
};

/// For events wired in data: `call(setter, "Invoke", 2)`.
class SetGlobalScale final : public Component {
public:
    static void Describe(Fields<SetGlobalScale>& fields);

    /// Scales its object to `scale` on every axis in the world.
    void Invoke(float scale);
};

/// Destroys its own object `lifeTime` seconds of scaled time after the scene starts.
class Destroyer : public Component {
public:
    static void Describe(Fields<Destroyer>& fields);

    float lifeTime = 0;  // s

protected:
    void OnStart() override;

private:
    Subscription _timer;
};

}  // namespace Utils
