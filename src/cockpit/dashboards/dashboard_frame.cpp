/*
 * Poses are built by climbing parent links, never by reading a world pose. DashboardFrame picks
 * the frame by comparing topmost ancestors, PoseIn composes local poses up to that frame, and
 * CastToPlane places the camera's view with it, so its plane point and normal must be given in the
 * same frame.
 */
#include "cockpit/dashboards/dashboard_frame.h"

#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"

namespace Game::Input {
namespace {

const SceneObject& TopOf(const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

const SceneObject* DashboardFrame(const SceneObject& root, const Camera* camera) {
    const SceneObject& top = TopOf(root);
    return camera && &TopOf(camera->Host()) == &top ? &top : nullptr;
}

Pose PoseIn(const SceneObject& object, const SceneObject* frame) {
    Pose pose;
    // Stops before the frame's own pose is applied. With a null frame it climbs to the top, which
    // gives the world pose.
    for (const SceneObject* at = &object; at && at != frame; at = at->Parent()) {
        // Scale, then rotation, then offset: a child at (1, 0, 0) under an unrotated parent of
        // scale 2 at (5, 0, 0) comes out at (7, 0, 0).
        pose.position = at->LocalRotation() * (at->LocalScale() * pose.position) + at->LocalPosition();
        pose.rotation = at->LocalRotation() * pose.rotation;
    }
    return pose;
}

std::optional<Vec3> CastToPlane(const Camera& camera, const SceneObject* frame, Vec2 screenPoint, const Vec3& point,
                                const Vec3& normal) {
    CameraView view = camera.View();
    view.pose = PoseIn(camera.Host(), frame);
    const Ray ray = view.ScreenPointToRay(screenPoint, camera.TargetSize());
    const float along = glm::dot(normal, ray.direction);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::abs(along) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / along;
    // The plane lies behind the ray's origin.
    if (distance < 0) return std::nullopt;
    return ray.PointAt(distance);
}

}  // namespace Game::Input
