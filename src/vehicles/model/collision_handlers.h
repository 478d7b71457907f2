// What a prop does on its first contact (Physical Object): vanish with an effect, spawn objects, or switch objects
// on and off. A contact with a vehicle's body and a wheel running over it do the same.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class Template;

namespace Draxel::VehiclePhysics {
class WheelController;
}

namespace Game::Vehicle {

class PhysicalObject;

class CollisionHandler : public Component {
public:
    static void Describe(Fields<CollisionHandler>& fields);

    void ProcessCollision(PhysicalObject& physicalObject, const Collision& collision) {
        ProcessCollisionInternal(physicalObject, collision);
    }
    void ProcessWheel(PhysicalObject& physicalObject, Draxel::VehiclePhysics::WheelController& wheel) {
        ProcessWheelInternal(physicalObject, wheel);
    }

protected:
    /// Both kinds of touch do the same by default: `Run`.
    virtual void ProcessCollisionInternal(PhysicalObject& physicalObject, const Collision&) { Run(physicalObject); }
    virtual void ProcessWheelInternal(PhysicalObject& physicalObject, Draxel::VehiclePhysics::WheelController&) {
        Run(physicalObject);
    }
    virtual void Run(PhysicalObject&) {}
};

/// Replaces the prop with an effect that lasts 3 s.
class DestroyWithEffectHandler final : public CollisionHandler {
public:
    static void Describe(Fields<DestroyWithEffectHandler>& fields);

    Ref<Template> effectTemplate;

protected:
    void Run(PhysicalObject& physicalObject) override;
};

class SpawnHandler final : public CollisionHandler {
public:
    static void Describe(Fields<SpawnHandler>& fields);

    struct ObjectInfo {
        static void Describe(Fields<ObjectInfo>& fields);

        Ref<Template> templateObject;
        Ref<SceneObject> point;  // where; the handler's own place when not set
    };

    std::vector<ObjectInfo> objectInfos;

protected:
    void Run(PhysicalObject& physicalObject) override;
};

class SwitchObjectHandler final : public CollisionHandler {
public:
    static void Describe(Fields<SwitchObjectHandler>& fields);

    struct ObjectInfo {
        static void Describe(Fields<ObjectInfo>& fields);

        bool active = false;
        Ref<SceneObject> sceneObject;
    };

    std::vector<ObjectInfo> objectInfos;

protected:
    void Run(PhysicalObject& physicalObject) override;
};

/// Destroys its object after `seconds`: the effect a destroyed prop leaves behind outlives the prop.
class DelayedDestroy final : public Component {
public:
    static void Describe(Fields<DelayedDestroy>& fields);

    float seconds = 3;

protected:
    void OnCreate() override;
};

}  // namespace Game::Vehicle
