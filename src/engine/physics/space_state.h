// What a PhysicsSpace holds, for its own source files only: the Bullet worlds and a slot array per kind of thing.
//
// Two Bullet worlds. The dynamics world simulates: each body is one rigid body over one compound shape, which holds
// a child per solid enabled collider; each solid enabled static collider is an object of its own there, asleep for
// good. The query world only answers casts and trigger tests: it mirrors every enabled collider, triggers included,
// as a plain object at the collider's world pose, and is kept current on every change and after every step.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/mass_properties.h"
#include "engine/physics/physics_space.h"

inline constexpr uint32_t NoSlot = UINT32_MAX;

/// Records named by handles. A freed slot is used again, latest first, with a new generation.
template <class Record, class Handle>
class SlotArray {
public:
    Handle Add() {
        uint32_t slot;
        if (_free.empty()) {
            slot = static_cast<uint32_t>(_records.size());
            _records.emplace_back();
        } else {
            slot = _free.back();
            _free.pop_back();
        }
        Record& record = _records[slot];
        uint32_t generation = record.generation + 1;
        record = Record{};
        record.generation = generation;
        record.alive = true;
        return {slot, generation};
    }

    void Remove(uint32_t slot) {
        uint32_t generation = _records[slot].generation;
        _records[slot] = Record{};
        _records[slot].generation = generation;
        _free.push_back(slot);
    }

    Record* Find(Handle handle) {
        if (handle.slot >= _records.size()) return nullptr;
        Record& record = _records[handle.slot];
        return record.alive && record.generation == handle.generation ? &record : nullptr;
    }
    const Record* Find(Handle handle) const { return const_cast<SlotArray*>(this)->Find(handle); }

    Record& operator[](uint32_t slot) { return _records[slot]; }
    const Record& operator[](uint32_t slot) const { return _records[slot]; }
    Handle HandleOf(uint32_t slot) const {
        return slot < _records.size() && _records[slot].alive ? Handle{slot, _records[slot].generation} : Handle{};
    }
    uint32_t Size() const { return static_cast<uint32_t>(_records.size()); }

private:
    std::vector<Record> _records;
    std::vector<uint32_t> _free;
};

struct ColliderRecord {
    uint32_t generation = 0;
    bool alive = false;
    ColliderShape shape;
    ShapeMass mass;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionObject> query;  // in the query world while enabled
    std::unique_ptr<btCollisionObject> solid;  // in the dynamics world while static, solid, enabled and near a body
    uint32_t body = NoSlot;
    int child = -1;  // in the body's compound while attached, solid and enabled
    Pose pose;       // in the body's frame, or in the world when static
    int layer = 0;
    bool enabled = true;
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;
    int nearBodies = 0;  // static: the bodies whose reach holds it
    bool moved = false;  // its query object came, changed or moved since the last trigger test

    bool IsSolidAndEnabled() const { return enabled && !trigger; }
    bool IsStaticSolid() const { return body == NoSlot && IsSolidAndEnabled(); }
};

struct BodyRecord {
    uint32_t generation = 0;
    bool alive = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<uint32_t> colliders;                       // slots, in the order they were attached
    btTransform centerFrame = btTransform::getIdentity();  // centre of mass and principal axes, in the body's frame
    Vec3 unitInertia{0.1f};                                // principal moments per kg
    float mass = 1;                                        // kg
    std::optional<Vec3> explicitCenter;
    bool kinematic = false;
    bool gravity = true;
    bool continuous = false;
    bool kinematicContacts = false;
    float drag = 0;
    float angularDrag = 0.05f;
    uint32_t freezes = 0;
    Pose previous;
    Vec3 velocityBeforeStep{0};
    bool pushedAsleep = false;  // something pushed it while it slept; judged at the next step
    bool awakeBeforeStep = false;
    float sweepRadius = 0;  // m, of the sphere that continuous detection sweeps; 0 when off
    btVector3 centerBeforeStep{0, 0, 0};
    Bounds reach;                       // the box round it in which static colliders join the dynamics world
    std::vector<uint32_t> nearStatics;  // the static collider slots within that box, sorted
};

struct JointRecord {
    uint32_t generation = 0;
    bool alive = false;
    uint32_t body = NoSlot;
    uint32_t other = NoSlot;
    JointSettings settings;
    std::unique_ptr<btTypedConstraint> constraint;
    bool broken = false;
};

/// A pair of collider slots, the lower first, for the sorted sets that events are found by diffing.
struct ColliderPair {
    ColliderId first;
    ColliderId second;
    friend auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

/// Bullet's dynamics world, except that a sleeping body is left alone before the solver: it has no velocity to damp
/// or move by, and would only be worked out to stay where it is.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

struct PhysicsSpace::State {
    /// Trigger overlaps and touching pairs a list makes room for at first.
    static constexpr size_t InitialPairs = 256;

    State();
    ~State();

    // The dynamics world, with the objects it needs, in the order they must die.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    btCollisionDispatcher queryDispatcher{&configuration};
    btNullPairCache queryPairs;  // the query world never asks for pairs
    btDbvtBroadphase queryBroadphase{&queryPairs};
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &configuration};

    SlotArray<BodyRecord, BodyId> bodies;
    SlotArray<ColliderRecord, ColliderId> colliders;
    SlotArray<JointRecord, JointId> joints;
    std::vector<uint32_t> triggerSlots;  // enabled triggers, sorted
    std::vector<uint32_t> pushedAsleep;  // body slots
    uint32_t layerMatrix[LayerCount];
    Vec3 gravity{0, -9.81f, 0};

    PhysicsEvents events;
    std::vector<ColliderPair> overlaps, nextOverlaps;  // of triggers
    std::vector<TriggerEvent> endedOverlaps;           // exits of pairs whose collider went between steps
    std::vector<ColliderPair> touches, nextTouches;    // of solid colliders
    std::vector<ColliderPair> restingTouches;          // scratch: the pairs at rest that touch on
    std::vector<uint32_t> candidates;                  // scratch for queries
    std::vector<uint32_t> movedColliders;              // slots whose `moved` was set, perhaps twice or stale
    bool retestTriggers = true;                        // the layer matrix changed: no earlier answer holds
    bool reachDirty = true;                            // a static collider came, went or moved
    struct TouchPoint {
        ColliderPair pair;
        uint32_t order;  // manifold and point, for a fixed order within the pair
        const btManifoldPoint* point;
        bool firstIsBody0;
        bool operator<(const TouchPoint& other) const {
            return pair != other.pair ? pair < other.pair : order < other.order;
        }
    };
    std::vector<TouchPoint> touchPoints;  // scratch for collision events

    // Colliders (space_colliders.cpp)
    btTransform ColliderWorld(const ColliderRecord& collider) const;
    btTransform ChildTransform(const BodyRecord& body, const ColliderRecord& collider) const;
    void BuildShape(uint32_t slot);
    void Link(uint32_t slot);
    void Unlink(uint32_t slot);
    void SyncQuery(ColliderRecord& collider);
    void NoteMoved(uint32_t slot);
    void ForgetPairs(uint32_t slot);
    Bounds BoundsOf(const ColliderRecord& collider) const;
    /// Wakes every body with a collider in the box.
    void WakeAround(const Bounds& bounds);
    void Restructure(uint32_t slot, const std::function<void(ColliderRecord&)>& change);

    // Static colliders near bodies (space_reach.cpp)
    void UpdateReach();
    void ReleaseReach(BodyRecord& body);
    void ForgetStatic(uint32_t slot);

    // Bodies (space_bodies.cpp)
    Pose BodyPose(const BodyRecord& body) const;
    void PlaceBody(BodyRecord& body, const Pose& pose, bool teleport);
    void WakeJoined(const BodyRecord& body);
    void RefreshMass(uint32_t slot);
    void ApplyFreezes(BodyRecord& body);
    void ApplyContinuous(BodyRecord& body);
    void AddToWorld(BodyRecord& body);
    void Wake(BodyRecord& body);
    void SyncBodyQueries(BodyRecord& body);
    void NotePush(uint32_t slot);
    void JudgePushes();
    void RestStillKinematics();
    void StopTunnelling(const PhysicsSpace& space);
    bool Dynamic(const BodyRecord& body) const { return !body.kinematic; }

    // Joints (space_joints.cpp)
    void BuildConstraint(uint32_t slot);
    void RemoveConstraint(JointRecord& joint);
    void RefreshJointFrames(uint32_t bodySlot);

    // Events (space_events.cpp)
    void FindTriggerEvents();
    bool Overlap(const ColliderRecord& a, const ColliderRecord& b);
    void TestTriggerPair(uint32_t triggerSlot, uint32_t candidate);
    void FindCollisionEvents();
    /// Static, or a dynamic body asleep both before and after this step, so that Bullet left its contacts as they were:
    /// any change to it or near it would have woken it.
    bool Resting(uint32_t bodySlot) const;
    bool Resting(const btCollisionObject* object) const;
    void AddCollision(ColliderId receiver, ColliderId other, size_t begin, size_t end, bool receiverIsFirst);
    void FindBrokenJoints();
    bool MayPair(const ColliderRecord& a, const ColliderRecord& b) const;
    bool LayersCollide(int a, int b) const { return (layerMatrix[a] >> b & 1) != 0; }
    uint32_t ColliderAt(const btCollisionObject* object, int childIndex) const;
};

/// Gathers the collider slots of the query world's objects that a box touches.
struct SlotCollector : btBroadphaseAabbCallback {
    std::vector<uint32_t>* slots = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        slots->push_back(
            static_cast<uint32_t>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex()));
        return true;
    }
};

/// The collider slot that a Bullet shape or object stands for.
inline uint32_t SlotOf(const btCollisionShape* shape) {
    return shape->getUserIndex() >= 0 ? static_cast<uint32_t>(shape->getUserIndex()) : NoSlot;
}
