// Joints: a six-axis constraint or a point constraint between two bodies, or a body and the world.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/space_state.h"

namespace {

// An anchor comes in the body's own frame, but Bullet places a rigid body by its centre of mass
// and principal axes, so the inverse of centerFrame takes it there. With an unturned centre at (0,
// 1, 0), an anchor at (0, 3, 0) becomes (0, 2, 0). Without a body the anchor is already in world
// space.
btTransform FrameIn(const BodyRecord* body, const Pose& anchor) {
    return body ? body->centerFrame.inverse() * ToBullet(anchor) : ToBullet(anchor);
}

// Bullet numbers the axes 0 to 2 linear and 3 to 5 angular, so axis 4 reads angular[1]. Angular
// limits are set in degrees and handed over in radians: 90 becomes about 1.57.
void ApplyAxes(btGeneric6DofSpring2Constraint& constraint, const JointSettings& settings) {
    for (int axis = 0; axis < 6; ++axis) {
        const JointAxis& mode = axis < 3 ? settings.linear[axis] : settings.angular[axis - 3];
        float scale = axis < 3 ? 1 : DegreesToRadians;
        switch (mode.mode) {
            case JointAxis::Mode::Locked: constraint.setLimit(axis, 0, 0); break;
            case JointAxis::Mode::Free:
                constraint.setLimit(axis, 1, -1);
                break;  // a lower bound above the upper frees it
            case JointAxis::Mode::Limited:
                // Sorted, because bounds given the wrong way round, such as 2 and -1, would
                // otherwise free the axis instead of limiting it to -1..2.
                constraint.setLimit(axis, std::min(mode.min, mode.max) * scale, std::max(mode.min, mode.max) * scale);
                break;
        }
    }
}

// An infinite or NaN force gives a joint that never breaks; a negative one counts as 0.
float BreakImpulse(const JointSettings& settings) {
    float force = settings.breakForce;
    return std::isfinite(force) ? std::max(force, 0.0f) * PhysicsSpace::BreakImpulsePerNewton : SIMD_INFINITY;
}

/// The space's own passes a step, which a joint of unequal mass scales multiplies.
constexpr int BasePasses = 10;
constexpr int MostPasses = 60;
constexpr float LinkCorrection = 0.8f;  // share of a scaled joint's error corrected each step

// An override of 0 leaves the joint at the world's own number of iterations.
void ApplyPasses(btTypedConstraint& constraint, const JointSettings& settings) {
    const int passes = settings.SolverPasses();
    constraint.setOverrideNumSolverIterations(passes);
    if (settings.kind != JointSettings::Kind::Axes || passes == 0) return;
    // A light link is put back where it belongs within the step, not a fifth of the way a step.
    auto& axes = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    // The stop parameter governs how fast an error at a limit is corrected, and a locked axis is a
    // limit of zero width.
    for (int axis = 0; axis < 6; ++axis) {
        axes.setParam(BT_CONSTRAINT_STOP_ERP, LinkCorrection, axis);
        axes.setParam(BT_CONSTRAINT_ERP, LinkCorrection, axis);
    }
}

}  // namespace

// Zero when the scales are within 1.5 times of each other, whichever is larger; otherwise ten
// passes more for each tenfold begun. Scales 1 and 2 give 20 passes, 1 and 50 give 30. The floor
// of 0.001 keeps a zero or negative scale out of the division.
int JointSettings::SolverPasses() const {
    const float own = std::max(massScale, 1e-3f);
    const float connected = std::max(connectedMassScale, 1e-3f);
    const float ratio = std::max(own, connected) / std::min(own, connected);
    if (ratio < 1.5f) return 0;
    // The small deduction keeps a ratio that rounding puts just above 10 from counting as a second
    // tenfold.
    const int tenfolds = static_cast<int>(std::ceil(std::log10(ratio) - 1e-4f));
    return std::min(BasePasses * (1 + tenfolds), MostPasses);
}

// The record's body, other and settings must be filled in, and it must hold no constraint: the
// dynamics world keeps a bare pointer to the one it was given.
void PhysicsSpace::State::BuildConstraint(uint32_t slot) {
    JointRecord& joint = joints[slot];
    BodyRecord& body = bodies[joint.body];
    BodyRecord* other = joint.other == NoSlot ? nullptr : &bodies[joint.other];
    btRigidBody& rigidB = other ? *other->rigid : btTypedConstraint::getFixedBody();
    btTransform frameA = FrameIn(&body, joint.settings.anchor);
    btTransform frameB = FrameIn(other, joint.settings.otherAnchor);
    if (joint.settings.kind == JointSettings::Kind::Point) {
        joint.constraint =
            std::make_unique<btPoint2PointConstraint>(*body.rigid, rigidB, frameA.getOrigin(), frameB.getOrigin());
    } else {
        auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*body.rigid, rigidB, frameA, frameB);
        ApplyAxes(*constraint, joint.settings);
        joint.constraint = std::move(constraint);
    }
    joint.constraint->setBreakingImpulseThreshold(BreakImpulse(joint.settings));
    ApplyPasses(*joint.constraint, joint.settings);
    // Bullet's flag asks whether to disable collisions between the two bodies, hence the negation.
    dynamics.addConstraint(joint.constraint.get(), !joint.settings.collideConnected);
    Wake(body);
    if (other) Wake(*other);
}

// The constraint leaves the world before it is freed. Both ends are woken, since a sleeping body
// would hang on where the joint had held it.
void PhysicsSpace::State::RemoveConstraint(JointRecord& joint) {
    if (!joint.constraint) return;
    dynamics.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    Wake(bodies[joint.body]);
    if (joint.other != NoSlot) Wake(bodies[joint.other]);
}

// Frames are stored relative to the centre of mass, so they must be worked out again when that
// shifts, or the anchors would shift with it. The constraint itself is kept.
void PhysicsSpace::State::RefreshJointFrames(uint32_t bodySlot) {
    for (uint32_t slot = 0; slot < joints.Size(); ++slot) {
        JointRecord& joint = joints[slot];
        if (!joint.alive || !joint.constraint || (joint.body != bodySlot && joint.other != bodySlot)) continue;
        const BodyRecord* other = joint.other == NoSlot ? nullptr : &bodies[joint.other];
        btTransform frameA = FrameIn(&bodies[joint.body], joint.settings.anchor);
        btTransform frameB = FrameIn(other, joint.settings.otherAnchor);
        if (joint.settings.kind == JointSettings::Kind::Point) {
            auto& point = static_cast<btPoint2PointConstraint&>(*joint.constraint);
            point.setPivotA(frameA.getOrigin());
            point.setPivotB(frameB.getOrigin());
        } else {
            static_cast<btGeneric6DofSpring2Constraint&>(*joint.constraint).setFrames(frameA, frameB);
        }
    }
}

// An unknown body, or one joined to itself, gives an empty id. An `other` that isn't found joins
// the body to the world.
JointId PhysicsSpace::CreateJoint(BodyId body, BodyId other, const JointSettings& settings) {
    if (!_state->bodies.Find(body) || body == other) return {};
    JointId id = _state->joints.Add();
    // Taken only after Add, which may move the records as the array grows.
    JointRecord& joint = _state->joints[id.slot];
    joint.body = body.slot;
    joint.other = _state->bodies.Find(other) ? other.slot : NoSlot;
    joint.settings = settings;
    _state->BuildConstraint(id.slot);
    return id;
}

void PhysicsSpace::DestroyJoint(JointId id) {
    JointRecord* joint = _state->joints.Find(id);
    if (!joint) return;
    // Must come before the slot is freed, which overwrites the record and would destroy a
    // constraint the world still points to.
    _state->RemoveConstraint(*joint);
    _state->joints.Remove(id.slot);
}

bool PhysicsSpace::Exists(JointId id) const {
    return _state->joints.Find(id) != nullptr;
}

// A broken joint still exists until it is destroyed, but is no longer intact.
bool PhysicsSpace::IsIntact(JointId id) const {
    const JointRecord* joint = _state->joints.Find(id);
    return joint && !joint->broken;
}

// An unknown id gets default settings. The reference points into the slot array, so creating a
// joint may invalidate it.
const JointSettings& PhysicsSpace::Settings(JointId id) const {
    static const JointSettings none;
    const JointRecord* joint = _state->joints.Find(id);
    return joint ? joint->settings : none;
}

void PhysicsSpace::SetSettings(JointId id, const JointSettings& settings) {
    JointRecord* joint = _state->joints.Find(id);
    if (!joint) return;
    JointSettings old = joint->settings;
    joint->settings = settings;
    // The kind is fixed at creation, because the casts here and in RefreshJointFrames rely on it
    // to tell the constraint's type.
    joint->settings.kind = old.kind;
    if (joint->broken) return;
    if (settings.collideConnected != old.collideConnected) {
        // Bullet reads that flag only as a constraint is added.
        _state->RemoveConstraint(*joint);
        _state->BuildConstraint(id.slot);
        return;
    }
    if (old.kind == JointSettings::Kind::Axes) {
        ApplyAxes(static_cast<btGeneric6DofSpring2Constraint&>(*joint->constraint), joint->settings);
    }
    joint->constraint->setBreakingImpulseThreshold(BreakImpulse(joint->settings));
    ApplyPasses(*joint->constraint, joint->settings);
    _state->RefreshJointFrames(joint->body);
    _state->Wake(_state->bodies[joint->body]);
    if (joint->other != NoSlot) _state->Wake(_state->bodies[joint->other]);
}

// Bullet disables a constraint once its impulse reaches the threshold. The `broken` mark makes
// each break one event, and the disabled constraint stays in place until the joint is destroyed.
void PhysicsSpace::State::FindBrokenJoints() {
    for (uint32_t slot = 0; slot < joints.Size(); ++slot) {
        JointRecord& joint = joints[slot];
        if (!joint.alive || joint.broken || !joint.constraint || joint.constraint->isEnabled()) continue;
        joint.broken = true;
        events.brokenJoints.push_back(joints.HandleOf(slot));
    }
}
