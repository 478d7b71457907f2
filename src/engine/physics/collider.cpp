/*
 * Holds the settings common to all colliders and forwards changes to the physics space while the
 * collider has an id there. Without an id only the fields change, and `Options` and `MakeShape`
 * describe the collider from them. Moves are queued with the physics system rather than applied at
 * once.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"

void Collider::Describe(Fields<Collider>& fields) {
    fields.Inherit<Component>();
    fields.Optional("trigger", &Collider::trigger);
    fields.Optional("friction", &Collider::friction);
    fields.Optional("bounce", &Collider::bounce);
    fields.Optional("center", &Collider::center);
}

// Held by pointer, so the reference stays valid when this is called again.
ColliderEvents& Collider::Events() {
    if (!_events) _events = std::make_unique<ColliderEvents>();
    return *_events;
}

void Collider::OnEnable() {
    GetWorld().System<Physics>().Enable(*this);
}

void Collider::OnDisable() {
    GetWorld().System<Physics>().Disable(*this);
}

void Collider::OnDestroy() {
    GetWorld().System<Physics>().Destroy(*this);
}

void Collider::OnHostMoved() {
    _physics->Queue(*this);
}

void Collider::OnHostLayerChanged() {
    // One set here stays.
    if (_layer < 0 && _id) _physics->Space().SetLayer(_id, Host().Layer());
}

ColliderOptions Collider::Options() const {
    return {Layer(), true, trigger, friction, bounce};
}

Bounds Collider::WorldBounds() const {
    return _id ? GetWorld().System<Physics>().Space().WorldBounds(_id) : Bounds{};
}

int Collider::Layer() const {
    return _layer >= 0 ? _layer : Host().Layer();
}

void Collider::SetLayer(int layer) {
    // The clamp also keeps -1 from being stored: SetLayer(-1) sets layer 0 and does not go back to
    // following the object.
    _layer = Clamp(layer, 0, PhysicsSpace::LayerCount - 1);
    if (_id) GetWorld().System<Physics>().Space().SetLayer(_id, _layer);
}

void Collider::SetTrigger(bool value) {
    trigger = value;
    if (_id) GetWorld().System<Physics>().Space().SetTrigger(_id, value);
}

void Collider::SetFriction(float value) {
    friction = value;
    if (_id) GetWorld().System<Physics>().Space().SetFriction(_id, value);
}

void Collider::SetBounce(float value) {
    bounce = value;
    if (_id) GetWorld().System<Physics>().Space().SetBounce(_id, value);
}

void Collider::SetCenter(const Vec3& value) {
    center = value;
    // The centre is part of the collider's placement, so it goes through the system's sync and not
    // through a setter of the space.
    if (_id) GetWorld().System<Physics>().SyncCollider(*this);
}

// Rebuilds the shape at the stored `_scale`, not at a scale freshly read from the object.
void Collider::ShapeChanged() {
    if (_id) GetWorld().System<Physics>().Space().SetShape(_id, MakeShape(_scale));
}
