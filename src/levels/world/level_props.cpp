/*
 * Holds two independent per-tick behaviours: a needle that is re-aimed late in the frame, and a
 * belt that is displaced and sent home on each physics step. Neither builds up error, because the
 * needle's rotation is computed afresh from positions and the belt returns to the pose read at the
 * start of the step.
 */
#include "levels/world/level_props.h"

#include <glm/geometric.hpp>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Game::World {

void Compass::Describe(Fields<Compass>& fields) {
    fields.Inherit<Component>();
    fields.Optional("showAnimation", &Compass::showAnimation);
    fields.Method("SetTarget", &Compass::SetTarget);
    fields.Method("ResetTarget", &Compass::ResetTarget);
}

void Compass::OnCreate() {
    // Puts the timeline at its beginning, the state from which SetTarget plays it forward.
    if (Veltweens::VeltweenAnimation* show = showAnimation.Get()) show->SetBeginState();
}

void Compass::SetTarget(Ref<SceneObject> target) {
    _target = target;
    if (Veltweens::VeltweenAnimation* show = showAnimation.Get()) show->PlayForward();
}

void Compass::ResetTarget() {
    // The target goes at once, so the needle holds its last rotation while the timeline runs
    // backward.
    _target = {};
    if (Veltweens::VeltweenAnimation* show = showAnimation.Get()) show->PlayBackward();
}

void Compass::OnLateFrame() {
    const SceneObject* target = _target.Get();
    if (!target) return;
    const SceneObject* parent = Host().Parent();
    // The target is taken into the parent's space because the result is set as a local rotation.
    Vec3 offset = parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
    // Height is dropped so the needle stays level: an offset of (3, 5, 4) becomes (3, 0, 4),
    // length 5, direction (0.6, 0, 0.8).
    offset.y = 0;
    const float length = glm::length(offset);
    // A target straight above or below leaves almost no horizontal length, and dividing by it
    // would give no usable direction.
    Host().SetLocalRotation(length > MinDistance ? LookRotation(offset / length) : NoRotation);
}

void ConveyorBelt::Describe(Fields<ConveyorBelt>& fields) {
    fields.Inherit<Component>();
    fields.Optional("speed", &ConveyorBelt::speed);
    fields.Optional("rigidBody", &ConveyorBelt::rigidBody);
}

void ConveyorBelt::OnPhysicsStep() {
    Body* body = rigidBody.Get();
    if (!body) return;
    // The object being moved is the body's, while the direction of travel comes from this
    // component's own object; the two may differ.
    SceneObject& belt = body->Host();
    // Read before the shift, as it is the pose to return to. At speed 2 with a step of 0.02 s the
    // belt goes back 0.04 m and returns over that step, which is 2 m/s.
    const Pose rest = belt.GetPose();
    // Back by a step's travel, then a kinematic move home: the surface moves forward at `speed` for the solver.
    belt.SetPosition(rest.position - Host().Forward() * (speed * FrameTime::FixedDeltaTime));
    GetWorld().System<Physics>().SyncTransforms();  // the step back is a teleport, before the move home
    body->MoveTo(rest);
}

}  // namespace Game::World
