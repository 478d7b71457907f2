// The space itself: setting up Bullet, the per-collider filters it calls back into, and the fixed step.
#include "engine/physics/physics_space.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

const ColliderRecord* RecordOf(const btCollisionShape* shape) {
    uint32_t slot = SlotOf(shape);
    if (slot == NoSlot || !shape->getUserPointer()) return nullptr;
    return &static_cast<const PhysicsSpace::State*>(shape->getUserPointer())->colliders[slot];
}

// Bullet offers no filter per compound child but these shape callbacks; they carry the per-collider layers.
bool ChildrenCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderRecord* first = RecordOf(a);
    const ColliderRecord* second = RecordOf(b);
    if (!first || !second) return true;
    return static_cast<const PhysicsSpace::State*>(a->getUserPointer())->LayersCollide(first->layer, second->layer);
}

// The shape of a static mesh's side is a temporary triangle; its object then names the collider.
const ColliderRecord* RecordOf(const btCollisionObjectWrapper* wrapper) {
    if (const ColliderRecord* record = RecordOf(wrapper->getCollisionShape())) return record;
    const btCollisionObject* object = wrapper->getCollisionObject();
    if (btRigidBody::upcast(object) || !object->getUserPointer() || object->getUserIndex() < 0) return nullptr;
    return &static_cast<const PhysicsSpace::State*>(object->getUserPointer())
                ->colliders[static_cast<uint32_t>(object->getUserIndex())];
}

bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
    const ColliderRecord* first = RecordOf(a);
    const ColliderRecord* second = RecordOf(b);
    if (!first || !second) return false;
    point.m_combinedFriction = std::sqrt(first->friction * second->friction);
    point.m_combinedRestitution = std::max(first->bounce, second->bounce);
    return true;
}

}  // namespace

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        // The solver sets the velocities; here they are only damped and the pose they lead to is foreseen.
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
}

PhysicsSpace::State::State() {
    gCompoundChildShapePairCallback = ChildrenCollide;
    gCompoundCompoundChildShapePairCallback = ChildrenCollide;
    gContactAddedCallback = MixMaterials;
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), ~0u);
    // Only what moves has its bounds refreshed; static scenery sleeps for good and costs nothing.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(ToBullet(gravity));
    // Resting contacts stay a little deep. Exactly touching, a body's collider and the ground part bounds at the
    // smallest lift, and Bullet then drops their contact for a step: the body falls a little, jolts back, and never
    // sleeps.
    dynamics.getSolverInfo().m_linearSlop = RestingDepth;
    // The query world's tree is only searched, never asked for pairs: a collider that moves must not search it for
    // the pairs it would make.
    queryBroadphase.m_deferedcollide = true;
    // The pair and event lists keep what they grew to; starting them at the size of a busy scene spares the steps
    // of a level the allocations of their first growth.
    for (std::vector<ColliderPair>* pairs : {&overlaps, &nextOverlaps, &touches, &nextTouches, &restingTouches})
        pairs->reserve(InitialPairs);
    candidates.reserve(InitialPairs);
    events.triggers.reserve(InitialPairs);
    endedOverlaps.reserve(InitialPairs);
    events.collisions.reserve(InitialPairs);
    events.contacts.reserve(InitialPairs);
}

PhysicsSpace::State::~State() {
    for (uint32_t slot = 0; slot < joints.Size(); ++slot) {
        if (joints[slot].constraint) dynamics.removeConstraint(joints[slot].constraint.get());
    }
    for (uint32_t slot = 0; slot < bodies.Size(); ++slot) {
        if (bodies[slot].rigid) dynamics.removeRigidBody(bodies[slot].rigid.get());
    }
    for (uint32_t slot = 0; slot < colliders.Size(); ++slot) {
        ColliderRecord& collider = colliders[slot];
        if (collider.solid && collider.solid->getBroadphaseHandle())
            dynamics.removeCollisionObject(collider.solid.get());
        if (collider.query && collider.query->getBroadphaseHandle()) query.removeCollisionObject(collider.query.get());
    }
}

PhysicsSpace::PhysicsSpace() : _state(std::make_unique<State>()) {}

PhysicsSpace::~PhysicsSpace() = default;

Vec3 PhysicsSpace::Gravity() const {
    return _state->gravity;
}

void PhysicsSpace::SetGravity(const Vec3& gravity) {
    _state->gravity = gravity;
    _state->dynamics.setGravity(ToBullet(gravity));
    // Bullet passes a new gravity to awake bodies only.
    for (uint32_t slot = 0; slot < _state->bodies.Size(); ++slot) {
        BodyRecord& body = _state->bodies[slot];
        if (!body.alive || !body.gravity || body.kinematic) continue;
        body.rigid->setGravity(ToBullet(gravity));
        _state->Wake(body);
    }
}

bool PhysicsSpace::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount) return false;
    return _state->LayersCollide(a, b);
}

void PhysicsSpace::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount || LayersCollide(a, b) == collide) return;
    auto set = [collide](uint32_t& row, int bit) { row = collide ? row | 1u << bit : row & ~(1u << bit); };
    set(_state->layerMatrix[a], b);
    set(_state->layerMatrix[b], a);
    _state->retestTriggers = true;
    // Contacts that the old matrix allowed would linger.
    for (uint32_t slot = 0; slot < _state->bodies.Size(); ++slot) {
        BodyRecord& body = _state->bodies[slot];
        if (!body.alive) continue;
        _state->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.rigid->getBroadphaseHandle(),
                                                                          &_state->dispatcher);
        _state->Wake(body);
    }
}

const PhysicsEvents& PhysicsSpace::Events() const {
    return _state->events;
}

const PhysicsEvents& PhysicsSpace::Step() {
    State& state = *_state;
    state.events.Clear();
    state.events.triggers.insert(state.events.triggers.end(), state.endedOverlaps.begin(), state.endedOverlaps.end());
    state.endedOverlaps.clear();
    state.JudgePushes();
    state.RestStillKinematics();
    state.UpdateReach();
    for (uint32_t slot = 0; slot < state.bodies.Size(); ++slot) {
        BodyRecord& body = state.bodies[slot];
        if (!body.alive) continue;
        btRigidBody& rigid = *body.rigid;
        // Asleep through the last step too, it has not moved since these were taken.
        const bool stillAsleep = !body.kinematic && !body.awakeBeforeStep && !rigid.isActive();
        body.awakeBeforeStep = rigid.isActive();
        if (stillAsleep) continue;
        if (body.kinematic) {
            // Where the last step left it: the move since then is this step's motion.
            body.previous = ToPose(rigid.getInterpolationWorldTransform() * body.centerFrame.inverse());
        } else {
            body.previous = state.BodyPose(body);
            body.velocityBeforeStep = ToVec3(rigid.getLinearVelocity());
            body.centerBeforeStep = rigid.getWorldTransform().getOrigin();
        }
    }
    state.dynamics.stepSimulation(StepSeconds, 0, StepSeconds);
    state.StopTunnelling(*this);
    for (uint32_t slot = 0; slot < state.bodies.Size(); ++slot) {
        BodyRecord& body = state.bodies[slot];
        if (!body.alive) continue;
        if (body.kinematic) {
            // The step only worked out the velocity of its move, which is what it meets things with; its colliders
            // went where it was moved to at once.
            body.velocityBeforeStep = ToVec3(body.rigid->getLinearVelocity());
        } else if (body.awakeBeforeStep || body.rigid->isActive()) {
            state.SyncBodyQueries(body);
        }
    }
    state.FindTriggerEvents();
    state.FindCollisionEvents();
    state.FindBrokenJoints();
    return state.events;
}
