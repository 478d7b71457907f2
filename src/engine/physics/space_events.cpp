// Events, found after the solver by diffing sorted sets of collider pairs against the last step's.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <iterator>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

ColliderPair Ordered(ColliderId a, ColliderId b) {
    return a.slot < b.slot ? ColliderPair{a, b} : ColliderPair{b, a};
}

struct ContactTest : btCollisionWorld::ContactResultCallback {
    bool overlaps = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) overlaps = true;
        return 0;
    }
};

}  // namespace

bool PhysicsSpace::State::MayPair(const ColliderRecord& a, const ColliderRecord& b) const {
    if (!a.enabled || !b.enabled || !LayersCollide(a.layer, b.layer)) return false;
    if (a.body == NoSlot && b.body == NoSlot) return false;
    return a.body != b.body;
}

bool PhysicsSpace::State::Overlap(const ColliderRecord& a, const ColliderRecord& b) {
    const btCollisionObject& first = *a.query;
    const btCollisionObject& second = *b.query;
    const btCollisionShape* firstShape = first.getCollisionShape();
    const btCollisionShape* secondShape = second.getCollisionShape();
    if (firstShape->isConvex() && secondShape->isConvex()) {
        // Yes or no is all a trigger needs: the distance between the shapes' cores, without the penetration depth
        // that a contact test goes on to work out. They touch within their margins, as a contact test counts them.
        auto* firstConvex = static_cast<const btConvexShape*>(firstShape);
        auto* secondConvex = static_cast<const btConvexShape*>(secondShape);
        btGjkEpaSolver2::sResults result;
        const btVector3 guess = second.getWorldTransform().getOrigin() - first.getWorldTransform().getOrigin();
        if (btGjkEpaSolver2::Distance(firstConvex, first.getWorldTransform(), secondConvex, second.getWorldTransform(),
                                      guess, result))
            return result.distance <= firstConvex->getMargin() + secondConvex->getMargin();
        if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    }
    // A triangle mesh, or shapes that merely graze: the full contact test.
    ContactTest test;
    query.contactPairTest(a.query.get(), b.query.get(), test);
    return test.overlaps;
}

void PhysicsSpace::State::TestTriggerPair(uint32_t slot, uint32_t candidate) {
    const ColliderRecord& trigger = colliders[slot];
    const ColliderRecord& other = colliders[candidate];
    // A pair of triggers is tested from the lower slot only.
    if (candidate == slot || (other.trigger && candidate < slot) || !MayPair(trigger, other)) return;
    if (Overlap(trigger, other))
        nextOverlaps.push_back(Ordered(colliders.HandleOf(slot), colliders.HandleOf(candidate)));
}

void PhysicsSpace::State::FindTriggerEvents() {
    nextOverlaps.clear();
    std::sort(movedColliders.begin(), movedColliders.end());
    movedColliders.erase(std::unique(movedColliders.begin(), movedColliders.end()), movedColliders.end());
    // Where neither collider moved nor changed, the last step's answer stands.
    if (!retestTriggers) {
        for (const ColliderPair& pair : overlaps) {
            if (!colliders[pair.first.slot].moved && !colliders[pair.second.slot].moved) nextOverlaps.push_back(pair);
        }
    }
    SlotCollector list;
    list.slots = &candidates;
    for (uint32_t slot : triggerSlots) {
        const ColliderRecord& trigger = colliders[slot];
        const btBroadphaseProxy* proxy = trigger.query->getBroadphaseHandle();
        if (retestTriggers || trigger.moved) {
            candidates.clear();
            queryBroadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, list);
            for (uint32_t candidate : candidates) TestTriggerPair(slot, candidate);
            continue;
        }
        // A still trigger can only have been reached or left by what moved.
        for (uint32_t candidate : movedColliders) {
            const ColliderRecord& other = colliders[candidate];
            const btBroadphaseProxy* otherProxy = other.moved ? other.query->getBroadphaseHandle() : nullptr;
            if (!otherProxy ||
                !TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, otherProxy->m_aabbMin, otherProxy->m_aabbMax))
                continue;
            TestTriggerPair(slot, candidate);
        }
    }
    std::sort(nextOverlaps.begin(), nextOverlaps.end());
    for (uint32_t slot : movedColliders) colliders[slot].moved = false;
    movedColliders.clear();
    retestTriggers = false;

    auto before = overlaps.begin();
    auto now = nextOverlaps.begin();
    while (before != overlaps.end() || now != nextOverlaps.end()) {
        if (now == nextOverlaps.end() || (before != overlaps.end() && *before < *now)) {
            events.triggers.push_back({before->first, before->second, false});
            ++before;
        } else if (before == overlaps.end() || *now < *before) {
            events.triggers.push_back({now->first, now->second, true});
            ++now;
        } else {
            ++before;
            ++now;
        }
    }
    std::swap(overlaps, nextOverlaps);
}

uint32_t PhysicsSpace::State::ColliderAt(const btCollisionObject* object, int childIndex) const {
    if (const btRigidBody* rigid = btRigidBody::upcast(object)) {
        const btCompoundShape& compound = *bodies[static_cast<uint32_t>(rigid->getUserIndex())].compound;
        return childIndex >= 0 && childIndex < compound.getNumChildShapes() ? SlotOf(compound.getChildShape(childIndex))
                                                                            : NoSlot;
    }
    return static_cast<uint32_t>(object->getUserIndex());
}

void PhysicsSpace::State::AddCollision(ColliderId receiverId, ColliderId otherId, size_t begin, size_t end,
                                       bool receiverIsFirst) {
    const ColliderRecord& receiver = colliders[receiverId.slot];
    const ColliderRecord& other = colliders[otherId.slot];
    CollisionEvent event;
    event.collider = receiverId;
    event.other = otherId;
    event.body = receiver.body == NoSlot ? BodyId{} : bodies.HandleOf(receiver.body);
    event.otherBody = other.body == NoSlot ? BodyId{} : bodies.HandleOf(other.body);
    Vec3 receiverVelocity = receiver.body == NoSlot ? Vec3(0) : bodies[receiver.body].velocityBeforeStep;
    Vec3 otherVelocity = other.body == NoSlot ? Vec3(0) : bodies[other.body].velocityBeforeStep;
    event.relativeVelocity = receiverVelocity - otherVelocity;
    event.firstContact = static_cast<uint32_t>(events.contacts.size());
    for (size_t i = begin; i < end; ++i) {
        const btManifoldPoint& point = *touchPoints[i].point;
        // Bullet's normal points from body 1 to body 0.
        bool towardsBody0 = touchPoints[i].firstIsBody0 == receiverIsFirst;
        Vec3 normal = ToVec3(point.m_normalWorldOnB) * (towardsBody0 ? 1.0f : -1.0f);
        Vec3 at = (ToVec3(point.getPositionWorldOnA()) + ToVec3(point.getPositionWorldOnB())) * 0.5f;
        events.contacts.push_back({at, normal, point.getDistance(), point.getAppliedImpulse()});
        event.impulse += normal * point.getAppliedImpulse();
    }
    event.contactCount = static_cast<uint32_t>(end - begin);
    events.collisions.push_back(event);
}

bool PhysicsSpace::State::Resting(uint32_t bodySlot) const {
    if (bodySlot == NoSlot) return true;
    const BodyRecord& body = bodies[bodySlot];
    // A still kinematic body rests too, but a change to it wakes nothing: its contacts are always looked at.
    return !body.kinematic && !body.awakeBeforeStep && !body.rigid->isActive();
}

bool PhysicsSpace::State::Resting(const btCollisionObject* object) const {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    return rigid ? Resting(static_cast<uint32_t>(rigid->getUserIndex())) : true;
}

void PhysicsSpace::State::FindCollisionEvents() {
    touchPoints.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        // Bullet leaves the contacts between things at rest as they were; so are their pairs, kept below.
        if (Resting(manifold.getBody0()) && Resting(manifold.getBody1())) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            uint32_t a = ColliderAt(manifold.getBody0(), point.m_index0);
            uint32_t b = ColliderAt(manifold.getBody1(), point.m_index1);
            if (a == NoSlot || b == NoSlot || a == b) continue;
            ColliderPair pair = Ordered(colliders.HandleOf(a), colliders.HandleOf(b));
            touchPoints.push_back(
                {pair, static_cast<uint32_t>(m) << 8 | static_cast<uint32_t>(p), &point, pair.first.slot == a});
        }
    }
    std::sort(touchPoints.begin(), touchPoints.end());

    nextTouches.clear();
    for (size_t begin = 0; begin < touchPoints.size();) {
        size_t end = begin;
        bool penetrates = false;
        while (end < touchPoints.size() && touchPoints[end].pair == touchPoints[begin].pair) {
            penetrates |= touchPoints[end].point->getDistance() <= 0;
            ++end;
        }
        const ColliderPair& pair = touchPoints[begin].pair;
        bool wasTouching = std::binary_search(touches.begin(), touches.end(), pair);
        // A new pair must really touch; an old one lasts while Bullet keeps any point of it.
        if (wasTouching || penetrates) nextTouches.push_back(pair);
        if (!wasTouching && penetrates) {
            AddCollision(pair.first, pair.second, begin, end, true);
            AddCollision(pair.second, pair.first, begin, end, false);
        }
        begin = end;
    }
    // Pairs at rest touch on; none of them can have begun. Both lists are sorted and hold no pair twice. They are
    // merged through kept lists, as a merge in place would take a buffer from the heap every step.
    restingTouches.clear();
    for (const ColliderPair& pair : touches) {
        if (Resting(colliders[pair.first.slot].body) && Resting(colliders[pair.second.slot].body))
            restingTouches.push_back(pair);
    }
    touches.clear();
    std::merge(nextTouches.begin(), nextTouches.end(), restingTouches.begin(), restingTouches.end(),
               std::back_inserter(touches));
}

void PhysicsEvents::Clear() {
    triggers.clear();
    collisions.clear();
    contacts.clear();
    brokenJoints.clear();
}
