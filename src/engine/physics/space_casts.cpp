// Casts against the query world. Boxes take our exact slab test for rays; everything else takes Bullet's.
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/slab_test.h"
#include "engine/physics/space_state.h"

namespace {

using State = PhysicsSpace::State;

// Layers are a bit mask: with layers 0b101, layer 2 shifts to 1 and passes, while layer 1 shifts
// to 0 and is refused. Triggers also need hitTriggers.
bool Accepts(const State& state, const ColliderRecord& collider, const CastFilter& filter) {
    if (!(filter.layers >> collider.layer & 1) || (collider.trigger && !filter.hitTriggers)) return false;
    // Matching slots alone do not exclude a collider. The handle that slot has now must equal the
    // given one too, so an id that no longer matches its slot ignores nothing.
    return !(filter.ignoredBody && collider.body == filter.ignoredBody.slot &&
             state.bodies.HandleOf(collider.body) == filter.ignoredBody);
}

// BuildShape stores the collider's slot as the user index of both its Bullet objects, so either
// one leads back to the record.
const ColliderRecord& RecordOf(const State& state, const btCollisionObject* object) {
    return state.colliders[static_cast<uint32_t>(object->getUserIndex())];
}

CastHit HitOn(const State& state, const btCollisionObject* object, const Vec3& point, const Vec3& normal,
              float distance) {
    uint32_t slot = static_cast<uint32_t>(object->getUserIndex());
    const ColliderRecord& collider = state.colliders[slot];
    // Scenery has no body, so its hits carry an empty BodyId.
    return {state.colliders.HandleOf(slot), collider.body == NoSlot ? BodyId{} : state.bodies.HandleOf(collider.body),
            point, normal, distance};
}

/// One ray against one object; the slab test for boxes. Only hits nearer than `best` count.
void RayAgainst(const State& state, const btCollisionObject* object, const Vec3& origin, const Vec3& direction,
                float maxDistance, CastHit& best) {
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& transform = object->getWorldTransform();
    // An earlier hit shortens the ray: with maxDistance 100 and a hit at 12, this object is tested
    // only up to 12.
    float limit = best ? best.distance : maxDistance;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The box's surface is at its half extents with the margin added back.
        const auto* box = static_cast<const btBoxShape*>(shape);
        Vec3 half = ToVec3(box->getHalfExtentsWithMargin());
        btTransform inverse = transform.inverse();
        Vec3 localOrigin = ToVec3(inverse * ToBullet(origin));
        // The direction is only rotated, not moved. A rotation keeps lengths, so the distance
        // found in the box's space is also the world distance.
        Vec3 localDirection = ToVec3(inverse.getBasis() * ToBullet(direction));
        SlabHit hit;
        // A box at exactly the best distance must not replace it. CastRays goes through the slots
        // in ascending order, so this strict comparison is what gives ties to the lower slot.
        if (RayEntersBox(localOrigin, localDirection, half, limit, hit) && (!best || hit.distance < best.distance)) {
            best = HitOn(state, object, origin + direction * hit.distance,
                         ToVec3(transform.getBasis() * ToBullet(hit.normal)), hit.distance);
        }
        return;
    }
    // Keeps the last result Bullet reports, which is the nearest, because Bullet reports only hits
    // below m_closestHitFraction and each hit lowers it.
    struct Nearest : btCollisionWorld::RayResultCallback {
        btVector3 normal;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            // Depending on the shape, Bullet gives the normal in world space or in the object's
            // own, and the flag says which.
            normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            return result.m_hitFraction;
        }
    } nearest;
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    // The ray ends at limit and not at maxDistance, so whatever it hits is nearer than the best so
    // far and can replace it unchecked.
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * limit));
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(object), shape, transform, nearest);
    if (nearest.hasHit()) {
        // The fraction is relative to the shortened ray: 0.25 with a limit of 12 is a distance of
        // 3.
        float distance = nearest.m_closestHitFraction * limit;
        best = HitOn(state, object, origin + direction * distance, ToVec3(nearest.normal.normalized()), distance);
    }
}

// Cheap test of one ray against a broadphase box. It narrows the stretch [enter, exit] of the ray
// that lies between each pair of faces. If x allows 2 to 5 and y allows 6 to 8, enter becomes 6
// and exit 5, which is a miss.
bool SegmentMeetsBox(const Vec3& origin, const Vec3& direction, float length, const btVector3& min,
                     const btVector3& max) {
    Vec3 lo = ToVec3(min), hi = ToVec3(max);
    float enter = 0, exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces can't be divided by its direction. It stays between them
        // for its whole length or never gets there, so its origin decides.
        if (direction[axis] == 0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - origin[axis]) / direction[axis];
        float b = (hi[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the hi face first, so the nearer of a and b has to be picked
        // on each axis.
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
    }
    return enter <= exit;
}

}  // namespace

// A batch of one, so single rays and batches give the same answers.
CastHit PhysicsSpace::CastRay(const Ray& ray, float maxDistance, const CastFilter& filter) const {
    RayQuery query{ray, maxDistance, filter};
    CastHit hit;
    CastRays({&query, 1}, {&hit, 1});
    return hit;
}

void PhysicsSpace::CastRays(std::span<const RayQuery> rays, std::span<CastHit> hits) const {
    // One broadphase walk for the box around all the rays, then each ray against what it found.
    Bounds around;
    // The shorter span sets the count, and hits beyond it are left untouched.
    for (size_t i = 0; i < rays.size() && i < hits.size(); ++i) {
        // Cleared first, because the second loop takes a filled hit as the distance to beat.
        hits[i] = {};
        Vec3 direction = Normalized(rays[i].ray.direction);
        // Written as a negated comparison so that a NaN distance is refused along with zero and
        // negative ones. Such a ray stays a miss and does not widen the shared box.
        if (direction == Vec3(0) || !(rays[i].maxDistance > 0)) continue;
        around.Include(rays[i].ray.origin);
        around.Include(rays[i].ray.origin + direction * rays[i].maxDistance);
    }
    if (around.IsEmpty()) return;
    SlotCollector collect;
    // The list belongs to the state and every call refills it, so casts in one space must run one
    // after another.
    std::vector<uint32_t>& candidates = _state->candidates;
    candidates.clear();
    collect.slots = &candidates;
    _state->queryBroadphase.aabbTest(ToBullet(around.min), ToBullet(around.max), collect);
    // Ties between equally near colliders go to the lower slot, whatever order the tree gave.
    std::sort(candidates.begin(), candidates.end());

    // This loop must skip the same rays as the first: the candidates were gathered only for rays
    // that passed there.
    for (size_t i = 0; i < rays.size() && i < hits.size(); ++i) {
        const RayQuery& query = rays[i];
        Vec3 direction = Normalized(query.ray.direction);
        if (direction == Vec3(0) || !(query.maxDistance > 0)) continue;
        for (uint32_t slot : candidates) {
            const ColliderRecord& collider = _state->colliders[slot];
            if (!Accepts(*_state, collider, query.filter)) continue;
            const btBroadphaseProxy* proxy = collider.query->getBroadphaseHandle();
            float limit = hits[i] ? hits[i].distance : query.maxDistance;
            // The candidates come from the box around all the rays, so many may be far from this
            // one. Only those whose own box it meets before the best hit get the costlier test.
            if (!SegmentMeetsBox(query.ray.origin, direction, limit, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
            RayAgainst(*_state, collider.query.get(), query.ray.origin, direction, query.maxDistance, hits[i]);
        }
    }
}

// Sweeps a sphere through the query world. The resulting distance is how far its centre travels
// before touching, not the distance to the point of contact.
CastHit PhysicsSpace::CastSphere(const Ray& ray, float radius, float maxDistance, const CastFilter& filter) const {
    Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0) || !(maxDistance > 0)) return {};
    struct Nearest : btCollisionWorld::ConvexResultCallback {
        const State* state;
        const CastFilter* filter;
        btVector3 point, normal;
        // Replaces Bullet's own group and mask check, so the filter is applied before any shape is
        // swept.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Accepts(*state, RecordOf(*state, static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                           *filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            // Sweeps that start inside a collider hit it at 0 only some of the time; such hits are dropped.
            if (result.m_hitFraction <= 0) return m_closestHitFraction;
            m_closestHitFraction = result.m_hitFraction;
            hitObject = result.m_hitCollisionObject;
            // Despite the member's name, Bullet gives this point in world space; only the normal
            // may need turning.
            point = result.m_hitPointLocal;
            normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : hitObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            return result.m_hitFraction;
        }
        const btCollisionObject* hitObject = nullptr;
    } nearest;
    nearest.state = _state.get();
    nearest.filter = &filter;
    // A zero or negative radius is swept as a sphere of 0.001.
    btSphereShape sphere(std::max(radius, 0.001f));
    btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(ray.origin + direction * maxDistance));
    _state->query.convexSweepTest(&sphere, from, to, nearest, 0);
    if (!nearest.hitObject) return {};
    // The sweep always runs the full maxDistance, so a fraction of 0.25 with maxDistance 20 is a
    // distance of 5.
    return HitOn(*_state, nearest.hitObject, ToVec3(nearest.point), ToVec3(nearest.normal.normalized()),
                 nearest.m_closestHitFraction * maxDistance);
}
