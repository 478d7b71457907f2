// Where a dashboard widget follows the finger: in the frame of the dashboard's root object, from local poses alone.
// A dashboard stands 1000 m from the origin, where a world position keeps only about 0.1 mm, and that noise would
// move a widget held still a little every frame. A camera outside the dashboard (a preview's) works in the world.
#pragma once

#include <optional>

#include "engine/core/math.h"

class Camera;
class SceneObject;

namespace Game::Input {

/// The frame for a widget's `root` seen through `camera`: the dashboard's root, or null for the world.
const SceneObject* DashboardFrame(const SceneObject& root, const Camera* camera);
/// An object's pose in an ancestor's frame (the world's for none), from its local poses alone.
Pose PoseIn(const SceneObject& object, const SceneObject* frame);
/// Where the ray from `camera` through a screen point meets the plane through `point` along `normal`, in `frame`.
std::optional<Vec3> CastToPlane(const Camera& camera, const SceneObject* frame, Vec2 screenPoint, const Vec3& point,
                                const Vec3& normal);

}  // namespace Game::Input
