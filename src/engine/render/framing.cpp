/*
 * Turns a box into a camera by fitting its bounding sphere: the distance comes from the narrower
 * half-angle, and the position and clip planes follow from it.
 */
#include "engine/render/framing.h"

CameraView FrameBounds(const Bounds& bounds, float aspect, const Framing& framing) {
    const float radius = std::max(glm::length(bounds.Size()) * 0.5f, 0.01f) * framing.margin;
    const float halfVertical = framing.fieldOfView * 0.5f * DegreesToRadians;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * std::max(aspect, 0.01f));
    // The view's edge is tangent to the sphere, hence the sine: radius 1 at a half-angle of 15
    // degrees gives 1 / 0.259 = 3.86.
    const float distance = radius / std::sin(std::min(halfVertical, halfHorizontal));
    CameraView camera;
    camera.pose.rotation = FromEuler({framing.pitch, framing.yaw, 0});
    camera.pose.position = bounds.Center() - camera.pose.rotation * Axes::Forward * distance;
    camera.fieldOfView = framing.fieldOfView;
    // The floor takes over once the distance is below about twice the radius, and keeps the near
    // plane in front of the camera.
    camera.nearPlane = std::max(distance - radius * 2, distance * 0.01f);
    camera.farPlane = distance + radius * 2;
    return camera;
}
