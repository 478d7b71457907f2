// Colliders: their Bullet shapes, where they live in the two worlds, and the changes that move them between places.
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

constexpr float ConvexMargin = 0.04f;  // m; hulls are shrunk by it first, so the surface stays where it was given

// Fewer than four points enclose no volume to shrink, so they are added as they are. Larger sets
// go through the hull computer, which also drops points that are not corners. The false passed to
// addPoint puts off the bounds, which are then computed once at the end.
std::unique_ptr<btCollisionShape> HullShape(const std::vector<Vec3>& points) {
    auto hull = std::make_unique<btConvexHullShape>();
    if (points.size() < 4) {
        for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
        if (points.empty()) hull->addPoint(btVector3(0, 0, 0), false);  // a hull of nothing is a point
        hull->recalcLocalAabb();
        return hull;
    }
    btConvexHullComputer computer;
    // The shrink is at most ConvexMargin and at most a quarter of the hull's inner radius, so thin
    // hulls are not eaten away. With an inner radius of 0.1 it is 0.025 and not 0.04.
    float shrunk = computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), ConvexMargin, 0.25f);
    for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
    hull->recalcLocalAabb();
    // The margin has to be the amount really taken off, not ConvexMargin, or a thin hull would
    // come out larger than its points.
    hull->setMargin(std::max(shrunk, 0.001f));
    return hull;
}

}  // namespace

// Makes the Bullet shape from collider.shape and points both collision objects at it. The previous
// shape is destroyed on the way, so a collider in use must be unlinked first; SetShape does this
// by calling it from inside Restructure.
void PhysicsSpace::State::BuildShape(uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    const ColliderShape& shape = collider.shape;
    collider.triangles.reset();
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            // Bullet takes half extents: a size of (2, -4, 6) gives (1, 2, 3).
            collider.btShape = std::make_unique<btBoxShape>(ToBullet(glm::abs(shape.size) * 0.5f));
            break;
        case ColliderShape::Kind::Sphere:
            collider.btShape = std::make_unique<btSphereShape>(std::abs(shape.radius));
            break;
        case ColliderShape::Kind::Capsule: {
            float radius = std::abs(shape.radius);
            // The height includes both caps, while Bullet wants only the part between them: height
            // 2 with radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
            collider.btShape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, shape.height - 2 * radius));
            break;
        }
        case ColliderShape::Kind::ConvexMesh:
            collider.btShape = HullShape(shape.mesh ? shape.mesh->vertices : std::vector<Vec3>{});
            break;
        case ColliderShape::Kind::TriangleMesh: {
            // Stands in for a mesh that is null or unusable: one triangle without area. It is
            // static because Bullet keeps pointers into its arrays.
            static const ColliderShape::Mesh empty{{Vec3(0), Vec3(0), Vec3(0)}, {0, 1, 2}};
            // The index count must be a positive multiple of three and each index must name a
            // vertex, since Bullet reads the arrays without checking. A null mesh is replaced
            // silently, a bad one with an error in the log.
            bool usable = shape.mesh && shape.mesh->indices.size() >= 3 && shape.mesh->indices.size() % 3 == 0 &&
                          std::ranges::all_of(shape.mesh->indices,
                                              [&](uint32_t index) { return index < shape.mesh->vertices.size(); });
            if (shape.mesh && !usable) Log::Error("A triangle mesh collider has indices beyond its vertices");
            const ColliderShape::Mesh& mesh = usable ? *shape.mesh : empty;
            // Bullet only reads the arrays, which the shared mesh keeps alive as long as the collider.
            collider.triangles = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh.indices.size() / 3),
                reinterpret_cast<int*>(const_cast<uint32_t*>(mesh.indices.data())), 3 * sizeof(uint32_t),
                static_cast<int>(mesh.vertices.size()), const_cast<float*>(&mesh.vertices[0].x), sizeof(Vec3));
            // The shape keeps a pointer to the triangle array, so the record owns both and they
            // have to live equally long.
            collider.btShape = std::make_unique<btBvhTriangleMeshShape>(collider.triangles.get(), true);
            break;
        }
    }
    // Unlink finds the collider of a moved compound child through its shape, so the shape has to
    // know its slot too.
    collider.btShape->setUserIndex(static_cast<int>(slot));
    collider.btShape->setUserPointer(this);
    collider.mass = MassOf(shape);

    // The two objects are made once and outlive shape changes; later calls only swap the shape
    // under them.
    if (!collider.query) {
        collider.query = std::make_unique<btCollisionObject>();
        collider.query->setUserIndex(static_cast<int>(slot));
    }
    collider.query->setCollisionShape(collider.btShape.get());
    if (!collider.solid) {
        collider.solid = std::make_unique<btCollisionObject>();
        collider.solid->setUserIndex(static_cast<int>(slot));
        collider.solid->setUserPointer(this);
        // Static, because this object stands in the dynamics world only for colliders without a
        // body. The material flag makes Bullet run the contact-added callback for its contacts.
        collider.solid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                          btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    collider.solid->setCollisionShape(collider.btShape.get());
}

// The compound's origin is the body's centerFrame, while a collider's pose is relative to the body
// itself. Without rotation, a centre at (0, 1, 0) and a collider at (0, 3, 0) give a child at (0,
// 2, 0). Needs a collider that has a body.
btTransform PhysicsSpace::State::ChildTransform(const BodyRecord& body, const ColliderRecord& collider) const {
    return body.centerFrame.inverse() * ToBullet(collider.pose);
}

// Without a body, the pose is already in world space. With one, the rigid body's transform places
// the compound's frame, and the collider's frame is applied on top. Triggers and disabled
// colliders are in no compound, so theirs is worked out on the spot.
btTransform PhysicsSpace::State::ColliderWorld(const ColliderRecord& collider) const {
    if (collider.body == NoSlot) return ToBullet(collider.pose);
    const BodyRecord& body = bodies[collider.body];
    // A solid one's frame in the compound is kept up to date there.
    if (collider.child >= 0) return body.rigid->getWorldTransform() * body.compound->getChildTransform(collider.child);
    return body.rigid->getWorldTransform() * ChildTransform(body, collider);
}

// Goes by the present pose and not by the query object, so it also holds for disabled colliders
// and those just unlinked.
Bounds PhysicsSpace::State::BoundsOf(const ColliderRecord& collider) const {
    btVector3 min, max;
    collider.btShape->getAabb(ColliderWorld(collider), min, max);
    return {ToVec3(min), ToVec3(max)};
}

void PhysicsSpace::State::SyncQuery(ColliderRecord& collider) {
    // Without a broadphase handle the collider is not in the query world. Link sets its transform
    // when it enters.
    if (!collider.query->getBroadphaseHandle()) return;
    const btTransform world = ColliderWorld(collider);
    // An awake body that stands still leaves its colliders where they are, and their trigger pairs as they were.
    if (world == collider.query->getWorldTransform()) return;
    collider.query->setWorldTransform(world);
    query.updateSingleAabb(collider.query.get());
    NoteMoved(static_cast<uint32_t>(collider.query->getUserIndex()));
}

void PhysicsSpace::State::NoteMoved(uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    // The flag keeps a slot from being listed twice. It must be cleared whenever the list is
    // emptied, or the collider would never be noted again.
    if (collider.moved) return;
    collider.moved = true;
    movedColliders.push_back(slot);
}

// Puts an unlinked collider where its state says it belongs: every enabled one in the query world,
// and then in the trigger list, in its body's compound, or waiting as scenery. A disabled one goes
// nowhere. The body's mass is left to Restructure.
void PhysicsSpace::State::Link(uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    if (!collider.enabled) return;
    // Set before the object is added, because Bullet computes its broadphase box on entry.
    collider.query->setWorldTransform(ColliderWorld(collider));
    query.addCollisionObject(collider.query.get());
    NoteMoved(slot);
    if (collider.trigger) {
        // Inserted in order, since Unlink finds the slot by binary search.
        triggerSlots.insert(std::lower_bound(triggerSlots.begin(), triggerSlots.end(), slot), slot);
    } else if (collider.body != NoSlot) {
        BodyRecord& body = bodies[collider.body];
        body.compound->addChildShape(ChildTransform(body, collider), collider.btShape.get());
        // Bullet appends new children, so the index is the last one.
        collider.child = body.compound->getNumChildShapes() - 1;
    } else {
        // It joins the dynamics world when a body comes near (space_reach.cpp).
        reachDirty = true;
    }
}

// Undoes Link, checking each place by itself, so it also works for a collider that is in none of
// them. It must run while body, trigger and child still describe the old place, which is why
// Restructure calls it before the change.
void PhysicsSpace::State::Unlink(uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    if (collider.query && collider.query->getBroadphaseHandle()) query.removeCollisionObject(collider.query.get());
    auto trigger = std::lower_bound(triggerSlots.begin(), triggerSlots.end(), slot);
    // lower_bound gives the first slot not below this one, which may be another trigger's, so
    // equality has to be checked.
    if (trigger != triggerSlots.end() && *trigger == slot) triggerSlots.erase(trigger);
    if (collider.child >= 0) {
        BodyRecord& body = bodies[collider.body];
        // Bullet moves the last child into the gap.
        body.compound->removeChildShapeByIndex(collider.child);
        // Of children 0 to 3, removing 1 puts the former 3 at index 1, and its collider must be
        // told. Removing 3 itself leaves three children and nothing has moved.
        if (collider.child < body.compound->getNumChildShapes()) {
            colliders[SlotOf(body.compound->getChildShape(collider.child))].child = collider.child;
        }
        collider.child = -1;
        // Cached contacts name children by index, which have just changed.
        if (body.rigid->getBroadphaseHandle()) {
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.rigid->getBroadphaseHandle(), &dispatcher);
        }
    }
    if (collider.body == NoSlot) ForgetStatic(slot);
}

// A collider switched off or destroyed inside a trigger ends its overlaps: each is told as an exit at the next step,
// to whichever side is still there, so that what counts the colliders inside a trigger stays true.
void PhysicsSpace::State::ForgetPairs(uint32_t slot) {
    auto involves = [slot](const ColliderPair& pair) { return pair.first.slot == slot || pair.second.slot == slot; };
    // The ended overlaps are copied out before the erase below loses them. Touches are dropped
    // without such an entry.
    for (const ColliderPair& pair : overlaps) {
        if (involves(pair)) endedOverlaps.push_back({pair.first, pair.second, false});
    }
    std::erase_if(overlaps, involves);
    std::erase_if(touches, involves);
}

// Wakes the bodies whose colliders have a broadphase box meeting the bounds, so that a sleeping
// body notices when its support goes or something arrives. Empty bounds are how callers say there
// is nothing to wake.
void PhysicsSpace::State::WakeAround(const Bounds& bounds) {
    if (bounds.IsEmpty()) return;
    struct Finder : btBroadphaseAabbCallback {
        State* state;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const ColliderRecord& collider = state->colliders[static_cast<uint32_t>(object->getUserIndex())];
            if (collider.body != NoSlot) state->Wake(state->bodies[collider.body]);
            // Returning true keeps the walk going to the next box.
            return true;
        }
    } finder;
    finder.state = this;
    query.getBroadphase()->aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), finder);
}

// The one way to change what decides a collider's place: take it out, apply the change, put it
// back, then bring overlaps, masses and sleeping bodies up to date. The change may set any field
// of the record but must leave the linking to this function.
void PhysicsSpace::State::Restructure(uint32_t slot, const std::function<void(ColliderRecord&)>& change) {
    ColliderRecord& collider = colliders[slot];
    bool wasEnabled = collider.enabled;
    bool wasSolid = collider.IsSolidAndEnabled();
    uint32_t oldBody = collider.body;
    // Only solid colliders push; triggers come and go unnoticed by bodies.
    Bounds before = wasSolid ? BoundsOf(collider) : Bounds{};
    Unlink(slot);
    change(collider);
    if (collider.shape.kind == ColliderShape::Kind::TriangleMesh && collider.body != NoSlot) {
        // Only scenery is a triangle mesh.
        Pose world = ToPose(ColliderWorld(collider));
        collider.body = NoSlot;
        collider.pose = world;
    }
    Link(slot);
    if (wasEnabled && !collider.enabled) ForgetPairs(slot);
    // Solid before or after is enough: a collider that stops being solid changes its body just as
    // one that starts.
    bool solid = wasSolid || collider.IsSolidAndEnabled();
    if (oldBody != NoSlot) {
        BodyRecord& body = bodies[oldBody];
        if (oldBody != collider.body) std::erase(body.colliders, slot);
        // Refreshed even if the collider stays on this body, since its shape, its trigger state or
        // whether it is enabled may have changed.
        RefreshMass(oldBody);
        if (solid) Wake(body);
    }
    if (collider.body != NoSlot && collider.body != oldBody) {
        bodies[collider.body].colliders.push_back(slot);
        RefreshMass(collider.body);
    }
    if (collider.body != NoSlot && solid) Wake(bodies[collider.body]);
    // Both places count: bodies that rested on the old one and bodies that the new one touches.
    WakeAround(before);
    if (collider.IsSolidAndEnabled()) WakeAround(BoundsOf(collider));
}

ColliderId PhysicsSpace::CreateCollider(const ColliderShape& shape, BodyId body, const Pose& pose,
                                        const ColliderOptions& options) {
    ColliderId id = _state->colliders.Add();
    ColliderRecord& collider = _state->colliders[id.slot];
    collider.shape = shape;
    collider.pose = pose;
    collider.layer = Clamp(options.layer, 0, LayerCount - 1);
    collider.trigger = options.trigger;
    collider.friction = std::max(0.0f, options.friction);
    collider.bounce = Clamp01(options.bounce);
    // The Bullet objects must exist before Restructure, which links them.
    _state->BuildShape(id.slot);
    // Enabled only once it stands where it belongs.
    collider.enabled = false;
    // An id that names no living body makes scenery, and the pose is then read as a world pose.
    const BodyRecord* owner = _state->bodies.Find(body);
    _state->Restructure(id.slot, [&](ColliderRecord& record) {
        record.body = owner ? body.slot : NoSlot;
        record.enabled = options.enabled;
    });
    return id;
}

void PhysicsSpace::DestroyCollider(ColliderId id) {
    if (!_state->colliders.Find(id)) return;
    // Switching it off and detaching it first takes it out of both worlds, the trigger list and
    // the body's list, and ends its overlaps. Only then may the slot be given back.
    _state->Restructure(id.slot, [](ColliderRecord& record) {
        record.enabled = false;
        record.body = NoSlot;
    });
    _state->colliders.Remove(id.slot);
}

bool PhysicsSpace::Exists(ColliderId id) const {
    return _state->colliders.Find(id) != nullptr;
}

BodyId PhysicsSpace::Owner(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider && collider->body != NoSlot ? _state->bodies.HandleOf(collider->body) : BodyId{};
}

// Hands the collider to another body, or to none if the id is unknown, without moving it in the
// world.
void PhysicsSpace::SetOwner(ColliderId id, BodyId body) {
    ColliderRecord* collider = _state->colliders.Find(id);
    if (!collider) return;
    uint32_t slot = _state->bodies.Find(body) ? body.slot : NoSlot;
    if (slot == collider->body) return;
    // Taken before Restructure, because afterwards the old body is no longer there to work it out
    // from.
    Pose world = WorldPose(id);
    _state->Restructure(id.slot, [&](ColliderRecord& record) {
        record.body = slot;
        // The world pose seen from the new body: a collider at (6, 0, 0) on an unrotated body at
        // (5, 0, 0) gets (1, 0, 0).
        record.pose = slot == NoSlot ? world : ToPose(ToBullet(GetPose(body)).inverse() * ToBullet(world));
    });
}

Pose PhysicsSpace::LocalPose(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? collider->pose : Pose{};
}

// Moves the collider in place instead of through Restructure, as it stays in the same lists and
// worlds and only its transforms and boxes change.
void PhysicsSpace::SetLocalPose(ColliderId id, const Pose& pose) {
    ColliderRecord* collider = _state->colliders.Find(id);
    if (!collider || (collider->pose.position == pose.position && collider->pose.rotation == pose.rotation)) return;
    Bounds before = collider->IsSolidAndEnabled() ? _state->BoundsOf(*collider) : Bounds{};
    collider->pose = pose;
    if (collider->child >= 0) {
        BodyRecord& body = _state->bodies[collider->body];
        // The last argument makes the compound recompute its bounds, which the box update on the
        // next line reads.
        body.compound->updateChildTransform(collider->child, _state->ChildTransform(body, *collider), true);
        _state->dynamics.updateSingleAabb(body.rigid.get());
    } else {
        // The solid object has a handle only while this scenery is in the dynamics world, and
        // scenery's pose is its world pose.
        if (collider->solid->getBroadphaseHandle()) {
            collider->solid->setWorldTransform(ToBullet(pose));
            _state->dynamics.updateSingleAabb(collider->solid.get());
        }
        // Moved scenery may now be near other bodies than before, so its reach has to be worked
        // out again.
        if (collider->IsStaticSolid()) _state->reachDirty = true;
    }
    // Comes after the compound update, because for a solid child the world transform is read from
    // there.
    _state->SyncQuery(*collider);
    if (collider->IsSolidAndEnabled()) {
        if (collider->body != NoSlot) _state->Wake(_state->bodies[collider->body]);
        // One box around the old and the new place, so bodies lying between them are woken as
        // well.
        before.Include(_state->BoundsOf(*collider));
        _state->WakeAround(before);
    }
}

Pose PhysicsSpace::WorldPose(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? ToPose(_state->ColliderWorld(*collider)) : Pose{};
}

// Returns a reference into the record, or to a static empty shape for an unknown id, so the
// reference never points at a temporary.
const ColliderShape& PhysicsSpace::Shape(ColliderId id) const {
    static const ColliderShape none;
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? collider->shape : none;
}

void PhysicsSpace::SetShape(ColliderId id, const ColliderShape& shape) {
    if (!_state->colliders.Find(id)) return;
    // The shape is rebuilt inside the change, when the collider is unlinked and nothing in the two
    // worlds uses the old one.
    _state->Restructure(id.slot, [&](ColliderRecord& record) {
        record.shape = shape;
        _state->BuildShape(id.slot);
    });
}

Bounds PhysicsSpace::WorldBounds(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? _state->BoundsOf(*collider) : Bounds{};
}

int PhysicsSpace::Layer(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? collider->layer : 0;
}

void PhysicsSpace::SetLayer(ColliderId id, int layer) {
    ColliderRecord* collider = _state->colliders.Find(id);
    // Clamped before the comparison, so asking for a layer past the end when already on the last
    // one changes nothing.
    layer = Clamp(layer, 0, LayerCount - 1);
    if (!collider || collider->layer == layer) return;
    // Relinking drops the contacts that the old layer allowed.
    _state->Restructure(id.slot, [&](ColliderRecord& record) { record.layer = layer; });
}

bool PhysicsSpace::IsEnabled(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider && collider->enabled;
}

void PhysicsSpace::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord* collider = _state->colliders.Find(id);
    if (!collider || collider->enabled == enabled) return;
    // Switching off also turns the collider's open overlaps into exits, through ForgetPairs.
    _state->Restructure(id.slot, [&](ColliderRecord& record) { record.enabled = enabled; });
}

bool PhysicsSpace::IsTrigger(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider && collider->trigger;
}

void PhysicsSpace::SetTrigger(ColliderId id, bool trigger) {
    ColliderRecord* collider = _state->colliders.Find(id);
    if (!collider || collider->trigger == trigger) return;
    // A trigger and a solid collider live in different places, the trigger list or the compound or
    // scenery, so the switch has to relink.
    _state->Restructure(id.slot, [&](ColliderRecord& record) { record.trigger = trigger; });
}

float PhysicsSpace::Friction(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? collider->friction : 0;
}

void PhysicsSpace::SetFriction(ColliderId id, float friction) {
    ColliderRecord* collider = _state->colliders.Find(id);
    if (!collider || collider->friction == friction) return;
    // Contacts keep the material they were made with, so they are made again.
    _state->Restructure(id.slot, [&](ColliderRecord& record) { record.friction = std::max(0.0f, friction); });
}

float PhysicsSpace::Bounce(ColliderId id) const {
    const ColliderRecord* collider = _state->colliders.Find(id);
    return collider ? collider->bounce : 0;
}

void PhysicsSpace::SetBounce(ColliderId id, float bounce) {
    ColliderRecord* collider = _state->colliders.Find(id);
    if (!collider || collider->bounce == bounce) return;
    // Relinked for the same reason as friction. The value is kept within 0 to 1, so 1.5 is stored
    // as 1.
    _state->Restructure(id.slot, [&](ColliderRecord& record) { record.bounce = Clamp01(bounce); });
}
