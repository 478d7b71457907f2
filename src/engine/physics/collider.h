// What all colliders share. A collider belongs to the nearest enabled Body on its object or above it, or else is
// static scenery; it changes owner when its object is re-parented or a body comes or goes. Its shape is given in the
// object's frame, around `center`, and scales with the object.
//
// Its layer is its object's layer, followed at once while it is enabled, unless set here. Friction and bounce mix per
// pair: the geometric mean of the frictions, the larger bounce.
#pragma once

#include <memory>

#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_space.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class Body;
class Physics;

/// One collider's physics events, for a component on another object (a sensor on a vehicle's bumper, an area that
/// counts what enters it). They come after the listeners on the objects themselves.
struct ColliderEvents {
    Event<const TriggerContact&> triggerEnter;
    Event<const TriggerContact&> triggerExit;
    Event<const Collision&> collisionBegin;  // as the collider's side receives it
};

class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// Made on first use; most colliders never have listeners of their own.
    ColliderEvents& Events();

    ColliderId Id() const { return _id; }
    /// Null when static.
    Body* AttachedBody() const { return _owner; }
    Bounds WorldBounds() const;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction; }
    void SetFriction(float friction);
    float Bounce() const { return bounce; }
    void SetBounce(float bounce);
    Vec3 Center() const { return center; }
    void SetCenter(const Vec3& center);
    int Layer() const;
    void SetLayer(int layer);

protected:
    /// At the object's lossy scale.
    virtual ColliderShape MakeShape(const Vec3& scale) const = 0;
    /// A subclass calls this when its size fields change.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnHostMoved() override;
    void OnHostLayerChanged() override;

private:
    friend class Physics;

    ColliderOptions Options() const;

    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;
    Vec3 center{0};

    int _layer = -1;  // the object's until set
    ColliderId _id;
    std::unique_ptr<ColliderEvents> _events;
    Physics* _physics = nullptr;  // as a body's
    Body* _owner = nullptr;
    Vec3 _scale{1};
    Pose _pose;  // as last given to the space
    uint64_t _syncedVersion = 0;
    bool _queued = false;
};
