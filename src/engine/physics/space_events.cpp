// Events, found after the solver by diffing sorted sets of collider pairs against the last step's.
#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

ColliderPair Ordered(ColliderId a, ColliderId b) {
    return a.slot < b.slot ? ColliderPair{a, b} : ColliderPair{b, a};
}

struct OverlapTest : btCollisionWorld::ContactResultCallback {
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

void PhysicsSpace::State::FindTriggerEvents() {
    nextOverlaps.clear();
    SlotCollector list;
    list.slots = &candidates;
    for (uint32_t slot : triggerSlots) {
        ColliderRecord& trigger = colliders[slot];
        const btBroadphaseProxy* proxy = trigger.query->getBroadphaseHandle();
        candidates.clear();
        queryBroadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, list);
        for (uint32_t candidate : candidates) {
            ColliderRecord& other = colliders[candidate];
            // A pair of triggers is tested from the lower slot only.
            if (candidate == slot || (other.trigger && candidate < slot) || !MayPair(trigger, other)) continue;
            OverlapTest test;
            query.contactPairTest(trigger.query.get(), other.query.get(), test);
            if (test.overlaps) nextOverlaps.push_back(Ordered(colliders.HandleOf(slot), colliders.HandleOf(candidate)));
        }
    }
    std::sort(nextOverlaps.begin(), nextOverlaps.end());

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

void PhysicsSpace::State::FindCollisionEvents() {
    touchPoints.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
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
    std::swap(touches, nextTouches);
}

void PhysicsEvents::Clear() {
    triggers.clear();
    collisions.clear();
    contacts.clear();
    brokenJoints.clear();
}
