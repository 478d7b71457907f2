/*
 * Steers an object towards a point beside its leader, without physics. `OnStart` puts it there at
 * once, and `OnFrame` then closes part of the remaining gap and rolls the wheels by the distance
 * really covered. Without a leader it stays put.
 */
#include "vehicles/harvest/alongside_follower.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Game::Harvester {

void AlongsideFollower::Describe(Fields<AlongsideFollower>& fields) {
    fields.Inherit<Component>();
    fields.Required("leader", &AlongsideFollower::leader);
    fields.Optional("offset", &AlongsideFollower::offset);
    fields.Optional("smoothSpeed", &AlongsideFollower::smoothSpeed);
    fields.Optional("wheels", &AlongsideFollower::wheels);
    fields.Optional("wheelRadius", &AlongsideFollower::wheelRadius);
}

Pose AlongsideFollower::Target() const {
    const SceneObject* lead = leader.Get();
    if (!lead) return Host().GetPose();
    // Only the leader's heading counts: a body that pitches or rolls on its springs does not tip the follower.
    const Vec3 forward = lead->Forward();
    // Measured from +z towards +x: a leader facing (1, 0, 0) gives 90 degrees.
    const float yaw = std::atan2(forward.x, forward.z);
    const Quat heading = FromEuler({0, glm::degrees(yaw), 0});
    const Vec3 at = lead->Position() + heading * offset;
    // The height is the follower's own, so neither the leader's height nor `offset.y` has any
    // effect.
    return {Vec3(at.x, Host().Position().y, at.z), heading};
}

void AlongsideFollower::OnStart() {
    if (leader) Host().SetPose(Target().position, Target().rotation);
}

void AlongsideFollower::OnFrame() {
    if (!leader) return;
    // At a speed of 2 and 0.1 s a frame, a fifth of the gap is closed. The clamp keeps a long
    // frame from overshooting.
    const float t = Clamp01(smoothSpeed * GetWorld().Time().deltaTime);
    const Pose target = Target();
    const Vec3 from = Host().Position();
    const Vec3 to = Lerp(from, target.position, t);
    Host().SetPose(to, Slerp(Host().Rotation(), target.rotation, t));
    // Signed, so backing up turns the wheels back and sideways drift does not turn them.
    const float travelled = glm::dot(to - from, Host().Forward());
    _wheelTurn = std::fmod(_wheelTurn + glm::degrees(travelled / std::max(wheelRadius, 0.05f)), 360.0f);
    for (const Ref<SceneObject>& wheel : wheels)
        if (SceneObject* spun = wheel.Get()) spun->SetLocalRotation(FromEuler({_wheelTurn, 0, 0}));
}

}  // namespace Game::Harvester
