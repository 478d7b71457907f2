// Bodies: their Bullet rigid bodies, mass properties, switches, and the pushes and writes that wake them.
#include <glm/gtx/component_wise.hpp>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

constexpr float NoColliderInertia = 0.1f;  // kg m² per kg: a ball of 0.5 m radius, for a body without colliders
constexpr float MinimumInertia = 1e-4f;    // kg m² per kg, so flat or thin bodies stay stable

// glm indexes by column and then row, while Bullet's constructor takes its nine values row by row,
// hence the swapped indices.
btMatrix3x3 ToBullet(const Mat3& m) {
    return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}

// Velocity kept per step -> Bullet's damping, the fraction lost per second.
float Damping(float drag) {
    // Bullet multiplies velocity by (1 - damping) to the power of the step's seconds, so the
    // fraction kept per step is raised to the 50th power here to cancel that. Drag 1 keeps 0.98 a
    // step, which gives a damping of about 0.636; drag 50 or more clamps to 0 kept and a damping
    // of 1.
    float kept = Clamp01(1 - PhysicsSpace::StepSeconds * drag);
    return 1 - std::pow(kept, 1 / PhysicsSpace::StepSeconds);
}

}  // namespace

// Bullet's transform sits at the centre of mass and is turned to the principal axes. centerFrame
// is that frame within the body, so its inverse leads back to the object's own pose.
Pose PhysicsSpace::State::BodyPose(const BodyRecord& body) const {
    return ToPose(body.rigid->getWorldTransform() * body.centerFrame.inverse());
}

void PhysicsSpace::State::SyncBodyQueries(BodyRecord& body) {
    for (uint32_t slot : body.colliders) SyncQuery(colliders[slot]);
}

void PhysicsSpace::State::Wake(BodyRecord& body) {
    if (Dynamic(body)) body.rigid->activate(true);
}

// With teleport false the interpolation transform stays at the old place. Bullet derives a
// kinematic body's velocity from the gap between the two transforms at the next step, so
// overwriting it here would make the move push nothing.
void PhysicsSpace::State::PlaceBody(BodyRecord& body, const Pose& pose, bool teleport) {
    btTransform transform = ToBullet(pose) * body.centerFrame;
    body.rigid->setWorldTransform(transform);
    if (teleport) {
        body.rigid->setInterpolationWorldTransform(transform);
        body.previous = pose;
        // Only a kinematic body loses the velocity of its last move; a dynamic one keeps its
        // velocity through a teleport.
        if (body.kinematic) {
            body.rigid->setLinearVelocity(btVector3(0, 0, 0));
            body.rigid->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    // A kinematic move takes its place in the solver's tree at the step, which it is awake for; queries see it now.
    if (teleport && body.rigid->getBroadphaseHandle()) dynamics.updateSingleAabb(body.rigid.get());
    SyncBodyQueries(body);
    Wake(body);
    WakeJoined(body);
}

// A joint to a kinematic or sleeping body joins no island of the solver, so nothing else wakes a body that hangs
// from one that code moves.
void PhysicsSpace::State::WakeJoined(const BodyRecord& body) {
    for (uint32_t slot = 0; slot < joints.Size(); ++slot) {
        const JointRecord& joint = joints[slot];
        // A joint with NoSlot at either end has no second body to wake.
        if (!joint.alive || joint.broken || joint.body == NoSlot || joint.other == NoSlot) continue;
        if (&bodies[joint.body] == &body) Wake(bodies[joint.other]);
        if (&bodies[joint.other] == &body) Wake(bodies[joint.body]);
    }
}

// The collision flags must be set before addRigidBody, which sorts the body by them. Gravity comes
// after it, because adding a body can give it the world's gravity. Callers that change the
// kinematic state or the contact group take the body out of the world first and then come back
// through here.
void PhysicsSpace::State::AddToWorld(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.kinematic) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    if (body.kinematic && body.kinematicContacts) {
        // Bullet files kinematic bodies with the static ones, which pair with neither; a group of their own pairs
        // these with each other and with what moves, and still not with scenery.
        dynamics.addRigidBody(&rigid, btBroadphaseProxy::KinematicFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
        dynamics.addRigidBody(&rigid);
    }
    bool falls = body.gravity && !body.kinematic;
    // The flag stops Bullet from writing world gravity into the body later, and the explicit
    // vector sets what it feels now; both are needed.
    rigid.setFlags(falls ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
}

// This only ever zeroes entries of the inverse inertia and cannot bring one back. Releasing a
// frozen axis therefore has to go through RefreshMass, whose setMassProps restores all three
// before this runs.
void PhysicsSpace::State::ApplyFreezes(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    auto frozen = [&](uint32_t bit) { return (body.freezes & bit) != 0; };
    btVector3 linear(frozen(Freeze::PositionX) ? 0 : 1, frozen(Freeze::PositionY) ? 0 : 1,
                     frozen(Freeze::PositionZ) ? 0 : 1);
    rigid.setLinearFactor(linear);
    // Drops the speed already held along axes that are now frozen; the factor by itself only stops
    // later forces and impulses.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);

    // Angular factors are world-space and leak on tilted bodies; zeroed inverse inertia about the body's own axes
    // does not. The principal axis nearest each frozen axis of the body stands for it.
    btVector3 inverse = rigid.getInvInertiaDiagLocal();
    // The columns are the principal axes in the body's frame, so principal[axis][j] tells how far
    // principal axis j points along the body's axis.
    const btMatrix3x3& principal = body.centerFrame.getBasis();
    bool anyRotation = false;
    for (int axis = 0; axis < 3; ++axis) {
        // The shift walks the three rotation bits: 8, 16, 32.
        if (!frozen(Freeze::RotationX << axis)) continue;
        anyRotation = true;
        int nearest = 0;
        for (int j = 1; j < 3; ++j) {
            if (std::abs(principal[axis][j]) > std::abs(principal[axis][nearest])) nearest = j;
        }
        inverse[nearest] = 0;
    }
    rigid.setInvInertiaDiagLocal(inverse);
    int gravityFlag = rigid.getFlags() & BT_DISABLE_WORLD_GRAVITY;
    // setFlags replaces every flag, so the gravity bit is carried over. Bullet's gyroscopic force
    // is left on only while no rotation is frozen.
    rigid.setFlags(gravityFlag | (anyRotation ? 0 : BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY));
    // The world-space inverse inertia is cached by Bullet and would keep the old values without
    // this.
    rigid.updateInertiaTensor();
    if (anyRotation) {
        // Keep only the spin that the free axes allow.
        btVector3 local = rigid.getWorldTransform().getBasis().transpose() * rigid.getAngularVelocity();
        for (int j = 0; j < 3; ++j) {
            if (inverse[j] == 0) local[j] = 0;
        }
        rigid.setAngularVelocity(rigid.getWorldTransform().getBasis() * local);
    }
}

// Bullet's own continuous detection skips compound shapes, which all our bodies are; StopTunnelling stands in.
void PhysicsSpace::State::ApplyContinuous(BodyRecord& body) {
    // Zero means that StopTunnelling skips the body, which is also the result for a body with no
    // child shapes.
    body.sweepRadius = 0;
    if (body.continuous && body.compound->getNumChildShapes() > 0) {
        btVector3 min, max;
        body.compound->getAabb(btTransform::getIdentity(), min, max);
        // The thinnest side of the box decides: one of 2 by 1 by 0.5 m gives a radius of 0.2 m.
        body.sweepRadius = 0.4f * glm::compMin(ToVec3(max - min));  // well inside the body
    }
}

// Runs after the solver has moved the bodies and relies on centerBeforeStep and awakeBeforeStep
// having been noted before it. It sweeps a sphere along the straight path of the centre of mass
// and pulls the body back to the first hit.
void PhysicsSpace::State::StopTunnelling(const PhysicsSpace& space) {
    for (uint32_t slot = 0; slot < bodies.Size(); ++slot) {
        BodyRecord& body = bodies[slot];
        if (!body.alive || body.sweepRadius <= 0 || body.kinematic || !body.awakeBeforeStep) continue;
        btRigidBody& rigid = *body.rigid;
        btVector3 motion = rigid.getWorldTransform().getOrigin() - body.centerBeforeStep;
        float distance = motion.length();
        // A body that moved no farther than its sweep radius is left to the ordinary contacts.
        // Past this point distance is above zero, so the division below holds.
        if (distance <= body.sweepRadius) continue;
        CastFilter filter{0, false, bodies.HandleOf(slot)};
        // The mask is the union of the layer rows of the body's solid, enabled colliders, so the
        // sweep heeds any layer that at least one of them collides with.
        for (uint32_t c : body.colliders) {
            if (colliders[c].IsSolidAndEnabled()) filter.layers |= layerMatrix[colliders[c].layer];
        }
        CastHit hit =
            space.CastSphere({ToVec3(body.centerBeforeStep), ToVec3(motion)}, body.sweepRadius, distance, filter);
        if (!hit) continue;
        // Stop at the surface with the velocity kept, so that the next step's contact takes the blow.
        btTransform transform = rigid.getWorldTransform();
        // Stops 1 mm short of the hit, but never behind the start. After a motion of 2 m with a
        // hit at 0.75 m, the centre ends 0.749 m along the path. The rotation that the step
        // produced is kept.
        transform.setOrigin(body.centerBeforeStep + motion * (std::max(0.0f, hit.distance - 0.001f) / distance));
        rigid.setWorldTransform(transform);
        rigid.setInterpolationWorldTransform(transform);
        dynamics.updateSingleAabb(&rigid);
    }
}

// A kinematic body must stay active to carry velocity, but an active one keeps all it touches awake; so one that
// has stood still for a whole step sleeps until it is moved.
void PhysicsSpace::State::RestStillKinematics() {
    for (uint32_t slot = 0; slot < bodies.Size(); ++slot) {
        BodyRecord& body = bodies[slot];
        if (!body.alive || !body.kinematic) continue;
        btRigidBody& rigid = *body.rigid;
        // The step brings a kinematic body's interpolation transform up to its world transform.
        // They differ if it has been moved since, and after a step that did move it the velocity
        // is not zero, so both have to be checked.
        bool still = rigid.getWorldTransform() == rigid.getInterpolationWorldTransform() &&
                     rigid.getLinearVelocity().isZero() && rigid.getAngularVelocity().isZero();
        // It has to be the forcing call: Bullet's plain setActivationState does not leave
        // DISABLE_DEACTIVATION.
        rigid.forceActivationState(still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    }
}

// Rebuilds all that follows from the colliders, the mass and the explicit centre: centre of mass,
// principal axes, inertia, child transforms, freezes and sweep radius. The object's pose stays put
// while Bullet's centre frame moves beneath it. It may run while the body is out of the world, as
// creation and SetKinematic do.
void PhysicsSpace::State::RefreshMass(uint32_t slot) {
    BodyRecord& body = bodies[slot];
    float volume = 0;
    Vec3 weighted(0);
    for (uint32_t c : body.colliders) {
        const ColliderRecord& collider = colliders[c];
        if (!collider.IsSolidAndEnabled()) continue;
        volume += collider.mass.volume;
        // Each centroid is brought into the body's frame and weighted by volume. Volumes of 1 and
        // 3 m³ at x = 0 and x = 4 give a centre at x = 3.
        weighted += collider.mass.volume * (collider.pose.position + collider.pose.rotation * collider.mass.centroid);
    }
    Vec3 center = body.explicitCenter ? *body.explicitCenter : volume > 0 ? weighted / volume : Vec3(0);

    Mat3 tensor(NoColliderInertia);
    if (volume > 0) {
        tensor = Mat3(0);
        for (uint32_t c : body.colliders) {
            const ColliderRecord& collider = colliders[c];
            if (!collider.IsSolidAndEnabled() || collider.mass.volume <= 0) continue;
            float share = collider.mass.volume / volume;
            Mat3 rotation = glm::mat3_cast(collider.pose.rotation);
            Vec3 d = collider.pose.position + collider.pose.rotation * collider.mass.centroid - center;
            // The tensor is per kilogram of body: each collider's own inertia is turned into the
            // body's axes, then moved to the common centre by the parallel axis theorem. Two equal
            // colliders at x = -1 and x = 1 add 1 about y and z and nothing about x.
            tensor += share * (rotation * collider.mass.inertia * glm::transpose(rotation) +
                               (Mat3(glm::dot(d, d)) - glm::outerProduct(d, d)));
        }
    }
    btMatrix3x3 principal = ToBullet(tensor);
    btMatrix3x3 axes;
    // Leaves the principal moments on the diagonal, and in axes the rotation from the principal
    // axes to the body's frame.
    principal.diagonalize(axes, 1e-6f, 30);
    body.unitInertia = glm::max(Vec3(principal[0][0], principal[1][1], principal[2][2]), Vec3(MinimumInertia));

    btTransform frame(axes, ToBullet(center));
    btRigidBody& rigid = *body.rigid;
    bool moved = !(frame == body.centerFrame);
    if (moved) {
        // Must be read before centerFrame changes, since BodyPose goes through it.
        Pose pose = BodyPose(body);
        // The interpolation transform is rebased in the same way, out of the old centre frame and
        // into the new one, so the change of centre does not look like motion.
        btTransform interpolation = rigid.getInterpolationWorldTransform() * body.centerFrame.inverse() * frame;
        btVector3 oldCenter = rigid.getWorldTransform().getOrigin();
        body.centerFrame = frame;
        rigid.setWorldTransform(ToBullet(pose) * frame);
        rigid.setInterpolationWorldTransform(interpolation);
        btVector3 shift = rigid.getWorldTransform().getOrigin() - oldCenter;
        // Bullet's linear velocity is that of the centre of mass. The new centre moves differently
        // when the body spins: at 2 rad/s about y, a shift of 1 m along x adds -2 m/s along z.
        // Every point of the body keeps its velocity this way.
        rigid.setLinearVelocity(rigid.getLinearVelocity() + rigid.getAngularVelocity().cross(shift));
    }
    for (uint32_t c : body.colliders) {
        const ColliderRecord& collider = colliders[c];
        // Child shapes are posed relative to the centre frame, so they have to follow it. A
        // negative index marks a collider that has no child in the compound. The false puts off
        // the bounds, which are recomputed once after the loop.
        if (collider.child >= 0)
            body.compound->updateChildTransform(collider.child, ChildTransform(body, collider), false);
    }
    body.compound->recalculateLocalAabb();
    if (body.kinematic) {
        // Zero mass gives the body infinite inertia in the solver, so contacts cannot move it. The
        // record keeps the real mass for when it turns dynamic again.
        rigid.setMassProps(0, btVector3(0, 0, 0));
    } else {
        rigid.setMassProps(body.mass, ToBullet(body.unitInertia * body.mass));
    }
    // After setMassProps, which has just refilled the inverse inertia that freezes zero out, and
    // after the new local bounds, from which the sweep radius is taken.
    ApplyFreezes(body);
    ApplyContinuous(body);
    // The handle is null while the body is outside the world; adding it computes its bounds then.
    if (rigid.getBroadphaseHandle()) {
        // Cached contact points are stored relative to the centre frame and would lie in the wrong
        // place once it has moved.
        if (moved) broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(), &dispatcher);
        dynamics.updateSingleAabb(&rigid);
    }
    SyncBodyQueries(body);
    // Bullet's joints also hold their anchors relative to the centre of mass.
    if (moved) RefreshJointFrames(slot);
}

// Called after a push instead of Wake: a sleeping body is only put on the list for JudgePushes to
// decide. The flag keeps a body that is pushed several times from being listed twice.
void PhysicsSpace::State::NotePush(uint32_t slot) {
    BodyRecord& body = bodies[slot];
    if (body.rigid->isActive() || body.pushedAsleep) return;
    body.pushedAsleep = true;
    pushedAsleep.push_back(slot);
}

// Weighs all that was pushed on each sleeping body since the last time, taken together. This has
// to come before the solver's step, so that a woken body still moves by its forces in it.
void PhysicsSpace::State::JudgePushes() {
    for (uint32_t slot : pushedAsleep) {
        BodyRecord& body = bodies[slot];
        // The body may have been destroyed after it was pushed.
        if (!body.alive || !body.pushedAsleep) continue;
        body.pushedAsleep = false;
        btRigidBody& rigid = *body.rigid;
        // Something else has woken it already, so its pushes stand.
        if (rigid.isActive()) continue;
        btVector3 acceleration = rigid.getTotalForce() * rigid.getInvMass();
        // Bullet adds gravity to the total force only while stepping, so it is added here. The
        // linear factor leaves out frozen axes.
        if (body.gravity) acceleration += ToBullet(gravity) * rigid.getLinearFactor();
        // Impulses are already in the velocity, forces are not yet. With SleepSpeed 0.08 and a
        // step of 0.02 s, the net acceleration may reach 4 m/s²: a 1 kg body pushed up by 9.81 N
        // stays asleep, while 5 N leaves 4.81 m/s², or 0.096 m/s, and wakes it.
        btVector3 velocity = rigid.getLinearVelocity() + acceleration * StepSeconds;
        btVector3 spin =
            rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque() * StepSeconds;
        if (velocity.length() > SleepSpeed || spin.length() > SleepAngularSpeed) {
            rigid.activate(true);
        } else {
            // Impulses went straight into the velocities and forces into the totals, so both are
            // cleared. Otherwise small pushes would add up over the steps until they woke the
            // body.
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            rigid.clearForces();
        }
    }
    pushedAsleep.clear();
}

// The order matters: RefreshMass sets the centre frame that PlaceBody converts the pose with, and
// AddToWorld comes last so that the body enters the broadphase where it belongs.
BodyId PhysicsSpace::CreateBody(const Pose& pose) {
    BodyId id = _state->bodies.Add();
    BodyRecord& body = _state->bodies[id.slot];
    body.compound = std::make_unique<btCompoundShape>();
    body.compound->setUserIndex(-1);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, body.compound.get(),
                                                  ToBullet(body.unitInertia * body.mass));
    body.rigid = std::make_unique<btRigidBody>(info);
    // The slot and the state pointer lead from a Bullet object back to its record.
    body.rigid->setUserIndex(static_cast<int>(id.slot));
    body.rigid->setUserPointer(_state.get());
    // Makes Bullet call its contact-added callback for this body's contacts.
    body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.rigid->setSleepingThresholds(SleepSpeed, SleepAngularSpeed);
    body.rigid->setDamping(Damping(body.drag), Damping(body.angularDrag));
    _state->RefreshMass(id.slot);
    _state->PlaceBody(body, pose, true);
    _state->AddToWorld(body);
    return id;
}

void PhysicsSpace::DestroyBody(BodyId id) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body) return;
    // Joints go first, while the rigid body that Bullet's constraints refer to still exists.
    for (uint32_t slot = 0; slot < _state->joints.Size(); ++slot) {
        const JointRecord& joint = _state->joints[slot];
        if (joint.alive && (joint.body == id.slot || joint.other == id.slot))
            DestroyJoint(_state->joints.HandleOf(slot));
    }
    while (!body->colliders.empty()) SetOwner(_state->colliders.HandleOf(body->colliders.back()), {});
    // From here on no joint or collider refers to the body, so it can leave the world and its slot
    // can be freed.
    _state->ReleaseReach(*body);
    _state->dynamics.removeRigidBody(body->rigid.get());
    _state->bodies.Remove(id.slot);
}

bool PhysicsSpace::Exists(BodyId id) const {
    return _state->bodies.Find(id) != nullptr;
}

// A handle whose body is gone gives a default pose; the other getters likewise answer with zero,
// false or an empty vector.
Pose PhysicsSpace::GetPose(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? _state->BodyPose(*body) : Pose{};
}

Pose PhysicsSpace::PreviousPose(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? body->previous : Pose{};
}

void PhysicsSpace::SetPose(BodyId id, const Pose& pose) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body) return;
    Pose now = _state->BodyPose(*body);
    // Writing back the very same pose does nothing, so it does not wake a sleeping body.
    if (now.position == pose.position && now.rotation == pose.rotation) return;
    _state->PlaceBody(*body, pose, true);
}

void PhysicsSpace::MoveKinematic(BodyId id, const Pose& pose) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body) return;
    if (!body->kinematic) return SetPose(id, pose);
    _state->PlaceBody(*body, pose, false);
}

bool PhysicsSpace::IsKinematic(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body && body->kinematic;
}

void PhysicsSpace::SetKinematic(BodyId id, bool kinematic) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->kinematic == kinematic) return;
    // Bullet sorts bodies into dynamic and kinematic ones as they are added.
    _state->dynamics.removeRigidBody(body->rigid.get());
    body->kinematic = kinematic;
    btRigidBody& rigid = *body->rigid;
    // Closes any gap left by a kinematic move that has not been stepped, which would otherwise
    // count as motion.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    if (kinematic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    // While the body is out of the world: setMassProps also changes the flags by which Bullet
    // sorts it when it is added.
    _state->RefreshMass(id.slot);
    _state->AddToWorld(*body);
    // Neighbours may have been resting on the body or against it. Its broadphase box exists again
    // only after AddToWorld.
    _state->WakeAround(
        Bounds{ToVec3(rigid.getBroadphaseHandle()->m_aabbMin), ToVec3(rigid.getBroadphaseHandle()->m_aabbMax)});
}

bool PhysicsSpace::UsesGravity(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body && body->gravity;
}

// Repeats the gravity part of AddToWorld for a body already in the world. A kinematic body only
// remembers the choice until it turns dynamic.
void PhysicsSpace::SetUsesGravity(BodyId id, bool uses) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->gravity == uses) return;
    body->gravity = uses;
    bool falls = uses && !body->kinematic;
    btRigidBody& rigid = *body->rigid;
    rigid.setFlags(falls ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(falls ? ToBullet(_state->gravity) : btVector3(0, 0, 0));
    _state->Wake(*body);
}

float PhysicsSpace::Mass(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? body->mass : 0;
}

void PhysicsSpace::SetMass(BodyId id, float kilograms) {
    BodyRecord* body = _state->bodies.Find(id);
    // Bullet takes a mass of zero as immovable, so zero and negative values become 0.0001 kg.
    kilograms = std::max(kilograms, 1e-4f);
    if (!body || body->mass == kilograms) return;
    body->mass = kilograms;
    _state->RefreshMass(id.slot);
    _state->Wake(*body);
}

Vec3 PhysicsSpace::CenterOfMass(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? ToVec3(body->centerFrame.getOrigin()) : Vec3(0);
}

Vec3 PhysicsSpace::WorldCenterOfMass(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? ToVec3(body->rigid->getWorldTransform().getOrigin()) : Vec3(0);
}

void PhysicsSpace::SetCenterOfMass(BodyId id, std::optional<Vec3> local) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->explicitCenter == local) return;
    body->explicitCenter = local;
    _state->RefreshMass(id.slot);
    _state->Wake(*body);
}

// From the record and not from Bullet, so frozen axes and kinematic bodies still report their full
// moments.
Vec3 PhysicsSpace::Inertia(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? body->unitInertia * body->mass : Vec3(0);
}

float PhysicsSpace::Drag(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? body->drag : 0;
}

void PhysicsSpace::SetDrag(BodyId id, float drag) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body) return;
    body->drag = std::max(drag, 0.0f);
    // Bullet sets both dampings in one call, so the unchanged one is passed again.
    body->rigid->setDamping(Damping(body->drag), Damping(body->angularDrag));
}

float PhysicsSpace::AngularDrag(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? body->angularDrag : 0;
}

void PhysicsSpace::SetAngularDrag(BodyId id, float drag) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body) return;
    body->angularDrag = std::max(drag, 0.0f);
    body->rigid->setDamping(Damping(body->drag), Damping(body->angularDrag));
}

uint32_t PhysicsSpace::Freezes(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? body->freezes : 0;
}

void PhysicsSpace::SetFreezes(BodyId id, uint32_t freezes) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->freezes == freezes) return;
    body->freezes = freezes;
    // A full refresh, because only setMassProps can restore the inertia of an axis that is no
    // longer frozen.
    _state->RefreshMass(id.slot);
    _state->Wake(*body);
}

bool PhysicsSpace::IsContinuous(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body && body->continuous;
}

void PhysicsSpace::SetContinuous(BodyId id, bool continuous) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body) return;
    body->continuous = continuous;
    _state->ApplyContinuous(*body);
}

bool PhysicsSpace::HasKinematicContacts(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body && body->kinematicContacts;
}

void PhysicsSpace::SetKinematicContacts(BodyId id, bool contacts) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->kinematicContacts == contacts) return;
    body->kinematicContacts = contacts;
    // The broadphase groups are taken as a body is added.
    _state->dynamics.removeRigidBody(body->rigid.get());
    _state->AddToWorld(*body);
}

// A kinematic body never counts as sleeping, even when RestStillKinematics has put it in Bullet's
// sleeping state.
bool PhysicsSpace::IsSleeping(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body && !body->kinematic && !body->rigid->isActive();
}

bool PhysicsSpace::SleptThroughLastStep(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body && !body->kinematic && !body->awakeBeforeStep && !body->rigid->isActive();
}

void PhysicsSpace::WakeUp(BodyId id) {
    if (BodyRecord* body = _state->bodies.Find(id)) _state->Wake(*body);
}

Vec3 PhysicsSpace::Velocity(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? ToVec3(body->rigid->getLinearVelocity()) : Vec3(0);
}

void PhysicsSpace::SetVelocity(BodyId id, const Vec3& velocity) {
    BodyRecord* body = _state->bodies.Find(id);
    // Setting the velocity it already has does not wake a body, so writing zero to a sleeping one
    // each step leaves it asleep.
    if (!body || body->kinematic || ToVec3(body->rigid->getLinearVelocity()) == velocity) return;
    body->rigid->setLinearVelocity(ToBullet(velocity) * body->rigid->getLinearFactor());
    _state->Wake(*body);
}

Vec3 PhysicsSpace::AngularVelocity(BodyId id) const {
    const BodyRecord* body = _state->bodies.Find(id);
    return body ? ToVec3(body->rigid->getAngularVelocity()) : Vec3(0);
}

void PhysicsSpace::SetAngularVelocity(BodyId id, const Vec3& radiansPerSecond) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->kinematic || ToVec3(body->rigid->getAngularVelocity()) == radiansPerSecond) return;
    body->rigid->setAngularVelocity(ToBullet(radiansPerSecond));
    // Takes out the spin about frozen axes that the new value may contain.
    _state->ApplyFreezes(*body);
    _state->Wake(*body);
}

Vec3 PhysicsSpace::PointVelocity(BodyId id, const Vec3& worldPoint) const {
    const BodyRecord* body = _state->bodies.Find(id);
    if (!body) return Vec3(0);
    const btRigidBody& rigid = *body->rigid;
    // The velocity of the centre of mass plus the spin crossed with the offset from it.
    return ToVec3(rigid.getVelocityInLocalPoint(ToBullet(worldPoint) - rigid.getWorldTransform().getOrigin()));
}

void PhysicsSpace::AddForceAtPoint(BodyId id, const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->kinematic || force == Vec3(0)) return;
    btRigidBody& rigid = *body->rigid;
    btVector3 offset = ToBullet(worldPoint) - rigid.getWorldTransform().getOrigin();
    btVector3 f = ToBullet(force);
    // The force modes gather in Bullet's totals until the step, while the impulse modes change the
    // velocity at once. Multiplying by the mass cancels the division Bullet does: for 1000 kg, an
    // acceleration of 2 becomes 2000 N and yields 0.04 m/s over a step, and a velocity change of 2
    // becomes 2000 N s and yields 2 m/s.
    switch (mode) {
        case ForceMode::Force: rigid.applyForce(f, offset); break;
        case ForceMode::Acceleration: rigid.applyForce(f * body->mass, offset); break;
        case ForceMode::Impulse: rigid.applyImpulse(f, offset); break;
        case ForceMode::VelocityChange: rigid.applyImpulse(f * body->mass, offset); break;
    }
    _state->NotePush(id.slot);
}

void PhysicsSpace::AddForce(BodyId id, const Vec3& force, ForceMode mode) {
    // Pushing at the centre of mass leaves no lever arm, so no torque arises.
    AddForceAtPoint(id, force, WorldCenterOfMass(id), mode);
}

void PhysicsSpace::AddTorque(BodyId id, const Vec3& torque, ForceMode mode) {
    BodyRecord* body = _state->bodies.Find(id);
    if (!body || body->kinematic || torque == Vec3(0)) return;
    btRigidBody& rigid = *body->rigid;
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    // Turns a wanted angular acceleration into the torque that causes it. The moments hold along
    // the principal axes, which are the columns of basis, so the vector is turned into them,
    // scaled and turned back.
    auto throughInertia = [&](const btVector3& v) {
        btVector3 local = basis.transpose() * v;
        return basis * (local * ToBullet(body->unitInertia * body->mass));
    };
    btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: rigid.applyTorque(t); break;
        case ForceMode::Acceleration: rigid.applyTorque(throughInertia(t)); break;
        case ForceMode::Impulse: rigid.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: rigid.applyTorqueImpulse(throughInertia(t)); break;
    }
    _state->NotePush(id.slot);
}

int PhysicsSpace::ActiveBodyCount() const {
    int count = 0;
    for (uint32_t slot = 0; slot < _state->bodies.Size(); ++slot) {
        const BodyRecord& body = _state->bodies[slot];
        // Kinematic bodies are left out even while Bullet keeps them active.
        if (body.alive && !body.kinematic && body.rigid->isActive()) ++count;
    }
    return count;
}
