// Static colliders near bodies. Scenery is mostly static colliders, and the dynamics world visits every object it
// holds at every step, asleep or not, so a static collider joins that world only while it lies within the reach of a
// dynamic body: the body's box grown by a margin for what it may cover in a step, and by slack so that the reach is
// worked out again only once the body has left it. Casts and triggers never depend on this: the query world holds
// every enabled collider.
#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

constexpr float ReachMargin = 1.0f;  // m beyond a body's box
constexpr float ReachSlack = 4.0f;   // m more, so that a moving body asks again only now and then

Bounds Grown(const Bounds& bounds, float by) {
    return {bounds.min - Vec3(by), bounds.max + Vec3(by)};
}

bool Holds(const Bounds& outer, const Bounds& inner) {
    return !outer.IsEmpty() && glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

}  // namespace

void PhysicsSpace::State::UpdateReach() {
    for (uint32_t slot = 0; slot < bodies.Size(); ++slot) {
        BodyRecord& body = bodies[slot];
        if (!body.alive) continue;
        // Bullet makes no contacts between kinematic and static objects.
        if (body.kinematic || !body.rigid->getBroadphaseHandle() || body.colliders.empty()) {
            ReleaseReach(body);
            continue;
        }
        if (!reachDirty && !body.rigid->isActive() && !body.reach.IsEmpty()) continue;
        btVector3 min, max;
        body.rigid->getAabb(min, max);
        const float travel = body.rigid->getLinearVelocity().length() * StepSeconds * 2;
        const Bounds needed = Grown({ToVec3(min), ToVec3(max)}, ReachMargin + travel);
        if (!reachDirty && Holds(body.reach, needed)) continue;
        body.reach = Grown(needed, ReachSlack);

        struct Finder : btBroadphaseAabbCallback {
            State* state;
            std::vector<uint32_t>* found;
            bool process(const btBroadphaseProxy* proxy) override {
                auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                const auto collider = static_cast<uint32_t>(object->getUserIndex());
                if (state->colliders[collider].IsStaticSolid()) found->push_back(collider);
                return true;
            }
        } finder;
        candidates.clear();
        finder.state = this;
        finder.found = &candidates;
        query.getBroadphase()->aabbTest(ToBullet(body.reach.min), ToBullet(body.reach.max), finder);
        std::sort(candidates.begin(), candidates.end());

        // What came into reach joins the dynamics world; what left it goes once no other body holds it.
        std::vector<uint32_t>& held = body.nearStatics;
        for (uint32_t collider : candidates) {
            if (std::binary_search(held.begin(), held.end(), collider)) continue;
            ColliderRecord& record = colliders[collider];
            if (record.nearBodies++ > 0) continue;
            record.solid->setWorldTransform(ToBullet(record.pose));
            dynamics.addCollisionObject(record.solid.get(), btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            record.solid->forceActivationState(ISLAND_SLEEPING);
        }
        for (uint32_t collider : held) {
            if (std::binary_search(candidates.begin(), candidates.end(), collider)) continue;
            ColliderRecord& record = colliders[collider];
            if (--record.nearBodies > 0) continue;
            if (record.solid->getBroadphaseHandle()) dynamics.removeCollisionObject(record.solid.get());
        }
        held.swap(candidates);
    }
    reachDirty = false;
}

void PhysicsSpace::State::ReleaseReach(BodyRecord& body) {
    for (uint32_t collider : body.nearStatics) {
        ColliderRecord& record = colliders[collider];
        if (--record.nearBodies > 0) continue;
        if (record.solid->getBroadphaseHandle()) dynamics.removeCollisionObject(record.solid.get());
    }
    body.nearStatics.clear();
    body.reach = {};
}

void PhysicsSpace::State::ForgetStatic(uint32_t slot) {
    ColliderRecord& collider = colliders[slot];
    if (collider.solid && collider.solid->getBroadphaseHandle()) dynamics.removeCollisionObject(collider.solid.get());
    if (collider.nearBodies > 0) {
        for (uint32_t each = 0; each < bodies.Size(); ++each) {
            std::vector<uint32_t>& held = bodies[each].nearStatics;
            if (auto at = std::lower_bound(held.begin(), held.end(), slot); at != held.end() && *at == slot)
                held.erase(at);
        }
    }
    collider.nearBodies = 0;
    reachDirty = true;
}
