/*
 * Keeps one PhysicsSpace and the scene's components in agreement. Enabling a component creates a
 * handle in the space and files the component in a table at that handle's slot, so events and hits
 * can be turned back into components. Moved bodies and colliders wait in a queue, which
 * SyncTransforms works off before the step and before casts. A step then writes the solved poses
 * to the objects, syncs again for what those writes carried along, and delivers events last. The
 * carrying flag tells moves made by physics from moves made by other code.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_listener.h"

namespace {

// Fills gaps with null: slot 5 in a table of 2 makes it 6 long, with 2 to 4 null. Loops over these
// tables must test for null.
template <class T>
void Place(std::vector<T*>& table, uint32_t slot, T* value) {
    if (table.size() <= slot) table.resize(slot + 1, nullptr);
    table[slot] = value;
}

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

// Exact, without a tolerance, so it relies on unchanged inputs giving identical bits. A quaternion
// and its negative count as different.
bool SamePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

/// The collider's pose in the frame of `frame` (an ancestor of its object, or its object), from local poses only, so
/// that it stays bit for bit the same while nothing between them moves.
Pose PoseWithin(const SceneObject& object, const Vec3& center, const SceneObject& frame) {
    // Each level applies its scale, then rotation, then offset. `frame` must be on the parent
    // chain, as reaching it is what ends the loop. A child at local (1, 0, 0) under a frame of
    // scale 2, with a zero center, gives (2, 0, 0).
    Vec3 position = center;
    Quat rotation = NoRotation;
    for (const SceneObject* at = &object; at != &frame; at = at->Parent()) {
        position = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * position);
        rotation = at->LocalRotation() * rotation;
    }
    // The body's frame is its object's pose without the scale, which still stretches what hangs below.
    return {frame.LocalScale() * position, glm::normalize(rotation)};
}

template <class F>
void ForEachListener(SceneObject& object, F&& call) {
    const std::vector<Component*>& components = object.Components();
    // Indexed, with the size read on each turn, so the loop holds if a handler makes the list
    // grow.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        auto* listener = As<PhysicsListener>(component);
        // Tested right before each call, so a listener that an earlier handler switched off is
        // skipped.
        if (!listener || !component->IsActiveAndEnabled() || component->IsDestroying()) continue;
        Guarded(component, "a physics event", [&] { call(*listener); });
    }
}

}  // namespace

Physics::Physics(World& world) : _world(world) {}

Physics::~Physics() {
    // Components outlive the system only while the world tears down; they must not reach back.
    for (Body* body : _bodies) {
        if (body) body->_id = {};
    }
    for (Collider* collider : _colliders) {
        if (collider) collider->_id = {};
    }
    for (Joint* joint : _joints) joint->_id = {};
}

// ---- registration

Body* Physics::OwnerOf(const Collider& collider) const {
    return NearestBody(collider.Host());
}

// The search starts at the object itself, so its own body wins over one higher up. Null means the
// collider is static. Bodies without a handle are passed over, so Enable and Disable must set or
// clear `_id` before they resolve owners.
Body* Physics::NearestBody(SceneObject& from) const {
    for (SceneObject* object = &from; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            auto* body = As<Body>(component);
            if (body && body->_id && !body->IsDestroying()) return body;
        }
    }
    return nullptr;
}

void Physics::Enable(Body& body) {
    SceneObject& host = body.Host();
    body._physics = this;
    host.Watch(body);
    body._id = _space.CreateBody(host.GetPose());
    Place(_bodies, body._id.slot, &body);
    _space.SetMass(body._id, body.mass);
    _space.SetDrag(body._id, body.drag);
    _space.SetAngularDrag(body._id, body.angularDrag);
    _space.SetUsesGravity(body._id, body.useGravity);
    _space.SetKinematic(body._id, body.kinematic);
    _space.SetContinuous(body._id, body.continuous);
    _space.SetKinematicContacts(body._id, body.kinematicContacts);
    _space.SetCenterOfMass(body._id, body.centerOfMass);
    body.ApplyFreezes();
    // Records the pose the space was just given, so that SyncBody does not take the untouched
    // object for a moved one.
    body._syncedLocal = {host.LocalPosition(), host.LocalRotation()};
    body._syncedVersion = host.PoseVersion();
    // Colliders here and below may have been static or have belonged to a body further up.
    ResolveOwners(host);
}

void Physics::Disable(Body& body) {
    body.Host().Unwatch(body);
    if (!body._id) return;
    BodyId id = body._id;
    // Cleared before ResolveOwners runs, or NearestBody would still find this body. The local copy
    // keeps the handle for the table and the space.
    body._id = {};
    _bodies[id.slot] = nullptr;
    // Its colliders stay where they are as statics, then find the next body up.
    _space.DestroyBody(id);
    ResolveOwners(body.Host());
}

void Physics::Enable(Collider& collider) {
    SceneObject& host = collider.Host();
    collider._physics = this;
    host.Watch(collider);
    // Only the first enable, or one after Destroy, creates a collider. Disable keeps the handle,
    // so later enables go on below.
    if (!collider._id) {
        collider._owner = OwnerOf(collider);
        collider._scale = host.LossyScale();
        collider._pose = collider._owner ? PoseWithin(host, collider.center, collider._owner->Host())
                                         : Pose{host.TransformPoint(collider.center), host.Rotation()};
        collider._id = _space.CreateCollider(collider.MakeShape(collider._scale),
                                             collider._owner ? collider._owner->_id : BodyId{}, collider._pose,
                                             collider.Options());
        Place(_colliders, collider._id.slot, &collider);
        collider._syncedVersion = host.PoseVersion();
        return;
    }
    // It may have changed owner or moved while off.
    _space.SetLayer(collider._id, collider.Layer());
    // The owner is settled first, because SyncCollider measures the pose in the owner's frame.
    // Switching on comes last, so the collider does not return with an outdated shape or pose.
    Resolve(collider);
    SyncCollider(collider);
    _space.SetEnabled(collider._id, true);
}

void Physics::Disable(Collider& collider) {
    // Brought up to date when it comes back.
    collider.Host().Unwatch(collider);
    _space.SetEnabled(collider._id, false);
}

void Physics::Destroy(Collider& collider) {
    collider.Host().Unwatch(collider);
    if (!collider._id) return;
    _colliders[collider._id.slot] = nullptr;
    _space.DestroyCollider(collider._id);
    collider._id = {};
}

// Also goes below nested bodies. Colliders there keep their nearer owner, and Resolve returns
// early for them.
void Physics::ResolveOwners(SceneObject& root) {
    for (Component* component : root.Components()) {
        if (auto* collider = As<Collider>(component); collider && collider->_id) Resolve(*collider);
    }
    for (SceneObject* child : root.Children()) ResolveOwners(*child);
}

void Physics::Resolve(Collider& collider) {
    Body* owner = OwnerOf(collider);
    // The space's owner is compared too, since an equal pointer does not prove that the space has
    // the collider on that body's present handle.
    if (owner == collider._owner && _space.Owner(collider._id) == (owner ? owner->_id : BodyId{})) return;
    collider._owner = owner;
    _space.SetOwner(collider._id, owner ? owner->_id : BodyId{});
    SyncCollider(collider);
}

// ---- transforms to bodies

void Physics::OnObjectReparented(SceneObject& object) {
    // A new parent chain can put any collider of the subtree under another body.
    ResolveOwners(object);
}

void Physics::Queue(Body& body) {
    // Set before the early return: a body already queued by a carried move must still teleport if
    // code moves it afterwards.
    if (!_carrying) body._movedByCode = true;
    if (body._queued) return;
    body._queued = true;
    _moved.push_back({&body, true});
}

void Physics::Queue(Collider& collider) {
    // One entry is enough for many moves, since the sync reads the pose as it is then.
    if (collider._queued) return;
    collider._queued = true;
    _moved.push_back({&collider, false});
}

void Physics::SyncTransforms() {
    // Syncing may move objects (a dynamic child put back), which queues more; the list is worked to its end.
    for (size_t i = 0; i < _moved.size(); ++i) {
        // Looked up by index each turn, because a sync can append to the list and reallocate it.
        Component* component = _moved[i].component.Get();
        if (!component) continue;
        if (_moved[i].isBody) {
            auto& body = static_cast<Body&>(*component);
            // Cleared before the sync, so that a move made during it can queue the body again.
            body._queued = false;
            if (body._id && !body.IsDestroying()) SyncBody(body);
        } else {
            auto& collider = static_cast<Collider&>(*component);
            collider._queued = false;
            if (collider._id && !collider.IsDestroying()) SyncCollider(collider);
        }
    }
    _moved.clear();
    for (Joint* joint : _joints) {
        if (!_space.Exists(joint->_id)) Enable(*joint);  // its bodies went and came back
    }
}

void Physics::SyncBody(Body& body) {
    SceneObject& host = body.Host();
    bool byCode = body._movedByCode;
    body._movedByCode = false;
    // WriteBack records the version it leaves behind, so a body it has just moved stops here.
    if (host.PoseVersion() == body._syncedVersion) return;
    Pose local{host.LocalPosition(), host.LocalRotation()};
    // When only a parent was carried, the local pose is unchanged and the flag is off, which leads
    // to the two cases below.
    if (byCode || !SamePose(local, body._syncedLocal)) {
        // Code put it, or something above it, somewhere: it goes there as a teleport.
        _space.SetPose(body._id, host.GetPose());
    } else if (body.kinematic) {
        _space.MoveKinematic(body._id, host.GetPose());  // carried by a moving body above, it pushes
    } else {
        // The parent took the object away from its dynamic body, so the object goes back to where
        // the space has it. Carry keeps bodies below it from being marked as moved by code.
        Carry([&] { host.SetPose(_space.GetPose(body._id).position, _space.GetPose(body._id).rotation); });
    }
    // Read after the cases above, since the last one moves the object and changes these values.
    body._syncedLocal = {host.LocalPosition(), host.LocalRotation()};
    body._syncedVersion = host.PoseVersion();
}

void Physics::SyncCollider(Collider& collider) {
    SceneObject& host = collider.Host();
    collider._syncedVersion = host.PoseVersion();
    Vec3 scale = host.LossyScale();
    // The scale is built into the shape, so a new shape is made only when it changes.
    if (scale != collider._scale) {
        collider._scale = scale;
        _space.SetShape(collider._id, collider.MakeShape(scale));
    }
    Body* owner = collider._owner;
    Pose pose = owner ? PoseWithin(host, collider.center, owner->Host())
                      : Pose{host.TransformPoint(collider.center), host.Rotation()};
    // When a body moves as a whole, its colliders' poses within it stay identical and nothing is
    // written. A static collider's pose is in the world, so its moves get through.
    if (SamePose(pose, collider._pose)) return;
    collider._pose = pose;
    _space.SetLocalPose(collider._id, pose);
}

// ---- the step

void Physics::OnPhysicsStep() {
    SyncTransforms();
    _space.Step();
    WriteBack();
    // Nested bodies moved along with the objects just written; they are settled before handlers
    // run.
    SyncTransforms();
    Deliver();
}

void Physics::WriteBack() {
    _written.clear();
    for (Body* body : _bodies) {
        // A kinematic body is led by its object, so there is nothing to write back.
        if (!body || body->kinematic || body->IsDestroying() || _space.SleptThroughLastStep(body->_id)) continue;
        if (!SamePose(_space.PreviousPose(body->_id), _space.GetPose(body->_id))) _written.push_back(body);
    }
    // Parents first, so that a child's world pose is not undone by its parent's.
    std::sort(_written.begin(), _written.end(), [](const Body* a, const Body* b) {
        int depthA = Depth(a->Host()), depthB = Depth(b->Host());
        // Depth 1 with slot 7 goes before depth 3 with slot 2. At equal depth the slot decides,
        // which keeps the order independent of addresses.
        return depthA != depthB ? depthA < depthB : a->_id.slot < b->_id.slot;
    });
    for (Body* body : _written) {
        SceneObject& host = body->Host();
        Pose pose = _space.GetPose(body->_id);
        Carry([&] { host.SetPose(pose.position, pose.rotation); });
        // Without this record the next sync would see a changed local pose and teleport the body.
        body->_syncedLocal = {host.LocalPosition(), host.LocalRotation()};
        body->_syncedVersion = host.PoseVersion();
    }
}

void Physics::Deliver() {
    const PhysicsEvents& events = _space.Events();
    for (const TriggerEvent& event : events.triggers) {
        for (int side = 0; side < 2; ++side) {
            // Handles are looked up anew for each side, as a handler on the first side may have
            // destroyed a collider.
            Collider* mine = ColliderOf(side == 0 ? event.first : event.second);
            Collider* other = ColliderOf(side == 0 ? event.second : event.first);
            // An exit goes to a side that is still there, also when the other has gone.
            if (!mine || (!other && event.entered)) continue;
            TriggerContact contact{mine, other, other ? other->_owner : nullptr};
            auto call = [&](PhysicsListener& listener) {
                event.entered ? listener.OnTriggerEnter(contact) : listener.OnTriggerExit(contact);
            };
            ForEachListener(mine->Host(), call);
            // A collider on its body's own object has been served by the line above; the test
            // avoids telling those listeners twice.
            if (mine->_owner && &mine->_owner->Host() != &mine->Host()) ForEachListener(mine->_owner->Host(), call);
            if (mine->_events) {
                (event.entered ? mine->_events->triggerEnter : mine->_events->triggerExit).Raise(contact);
            }
        }
    }
    for (const CollisionEvent& event : events.collisions) {
        Collider* mine = ColliderOf(event.collider);
        Collider* other = ColliderOf(event.other);
        // Unlike a trigger exit, this is dropped for both sides once either collider is gone.
        if (!mine || !other) continue;
        Collision collision{mine,
                            other,
                            BodyOf(event.body),
                            BodyOf(event.otherBody),
                            event.relativeVelocity,
                            event.impulse,
                            events.Contacts(event)};
        SceneObject& receiver = mine->_owner ? mine->_owner->Host() : mine->Host();
        ForEachListener(receiver, [&](PhysicsListener& listener) { listener.OnCollisionBegin(collision); });
        if (mine->_events) mine->_events->collisionBegin.Raise(collision);
    }
    for (JointId id : events.brokenJoints) {
        for (Joint* joint : _joints) {
            if (joint->_id != id || joint->_reported) continue;
            joint->_reported = true;
            Ref<Joint> alive(joint);
            ForEachListener(joint->Host(), [&](PhysicsListener& listener) { listener.OnJointBreak(*alive); });
            // Leaves the loop right after the handlers, which may have changed `_joints` and
            // invalidated its iterators.
            break;
        }
    }
}

// ---- casts

Collider* Physics::ColliderOf(ColliderId id) const {
    // Comparing the whole handle rejects a stale one whose slot has been taken again. An empty
    // handle fails too, since a live collider's generation is not 0.
    if (id.slot >= _colliders.size() || !_colliders[id.slot] || _colliders[id.slot]->_id != id) return nullptr;
    return _colliders[id.slot];
}

Body* Physics::BodyOf(BodyId id) const {
    // Disable empties the slot, so the handle of a switched-off body gives null.
    if (id.slot >= _bodies.size() || !_bodies[id.slot] || _bodies[id.slot]->_id != id) return nullptr;
    return _bodies[id.slot];
}

Physics::Hit Physics::Wrap(const CastHit& hit) const {
    if (!hit) return {};
    return {ColliderOf(hit.collider), BodyOf(hit.body), hit.point, hit.normal, hit.distance};
}

Physics::Hit Physics::CastRay(const Ray& ray, float maxDistance, const CastFilter& filter) {
    SyncTransforms();
    return Wrap(_space.CastRay(ray, maxDistance, filter));
}

Physics::Hit Physics::CastSphere(const Ray& ray, float radius, float maxDistance, const CastFilter& filter) {
    SyncTransforms();
    return Wrap(_space.CastSphere(ray, radius, maxDistance, filter));
}

void Physics::CastRays(std::span<const RayQuery> rays, std::span<CastHit> hits) {
    SyncTransforms();
    // Hits stay plain handles here, without the Ref that Wrap makes for each single cast.
    _space.CastRays(rays, hits);
}
