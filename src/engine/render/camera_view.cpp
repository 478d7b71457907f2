/*
 * Turns a camera's pose and lens into matrices, and converts between world points and pixels of a
 * target. The space is left-handed with z ahead, and depth runs from -1 to 1 after the divide.
 * Screen points count from the target's top left with y down, so both conversions flip y. They
 * undo each other only when given the same target size.
 */
#include "engine/render/camera_view.h"

#include <glm/ext/matrix_clip_space.hpp>

Mat4 CameraView::ViewMatrix() const {
    // The unit scale keeps view depth in world units, as WorldToScreenPoint returns it.
    return glm::inverse(ComposeMatrix(pose.position, pose.rotation, Vec3(1)));
}

Vec4 CameraView::PixelViewport(Vec2Int targetSize) const {
    const Vec2 size(targetSize);
    return {viewport.x * size.x, viewport.y * size.y, viewport.z * size.x, viewport.w * size.y};
}

Mat4 CameraView::ProjectionMatrix(Vec2Int targetSize) const {
    const Vec4 pixels = PixelViewport(targetSize);
    // The viewport's shape counts, not the whole target's; one without height takes 1 instead of
    // dividing by 0.
    const float aspect = pixels.w > 0 ? pixels.z / pixels.w : 1;
    const float halfHeight =
        orthographic ? orthographicSize : nearPlane * std::tan(fieldOfView * 0.5f * DegreesToRadians);
    const float halfWidth = halfHeight * aspect;
    // A shift is a share of the full view: 0.5 with a half width of 1 moves the window from -1..1
    // to 0..2.
    const float x = lensShift.x * 2 * halfWidth, y = lensShift.y * 2 * halfHeight;
    if (orthographic)
        return glm::orthoLH_NO(-halfWidth + x, halfWidth + x, -halfHeight + y, halfHeight + y, nearPlane, farPlane);
    // Written out: the off-centre terms must change sign with the handedness, as w is +z here.
    const float left = -halfWidth + x, right = halfWidth + x, bottom = -halfHeight + y, top = halfHeight + y;
    Mat4 projection(0);
    projection[0][0] = 2 * nearPlane / (right - left);
    projection[1][1] = 2 * nearPlane / (top - bottom);
    projection[2][0] = -(right + left) / (right - left);
    projection[2][1] = -(top + bottom) / (top - bottom);
    // With [3][2] this maps the near plane to -1 and the far one to 1. For planes at 1 and 3 the
    // terms are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
    projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    projection[2][3] = 1;
    projection[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    return projection;
}

Ray CameraView::ScreenPointToRay(Vec2 screenPoint, Vec2Int targetSize) const {
    const Vec4 pixels = PixelViewport(targetSize);
    const Vec2 ndc((screenPoint.x - pixels.x) / std::max(pixels.z, 1.0f) * 2 - 1,
                   1 - (screenPoint.y - pixels.y) / std::max(pixels.w, 1.0f) * 2);
    const Mat4 inverse = glm::inverse(ViewProjectionMatrix(targetSize));
    // Unprojecting two depths serves both kinds of projection; the ray starts on the near plane,
    // not at the eye.
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w, to = Vec3(farPoint) / farPoint.w;
    return {from, Normalized(to - from)};
}

Vec3 CameraView::WorldToScreenPoint(const Vec3& world, Vec2Int targetSize) const {
    const Vec4 pixels = PixelViewport(targetSize);
    const Vec3 view = Vec3(ViewMatrix() * Vec4(world, 1));
    const Vec4 clip = ProjectionMatrix(targetSize) * Vec4(view, 1);
    // w is 0 for a point level with a perspective camera. A negative w is kept, so a point behind
    // the camera comes out mirrored, and callers must look at the returned z, which is negative
    // there.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec2 ndc = Vec2(clip) / w;
    return {pixels.x + (ndc.x + 1) * 0.5f * pixels.z, pixels.y + (1 - ndc.y) * 0.5f * pixels.w, view.z};
}
