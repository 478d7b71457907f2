/*
 * Gathers a camera's settings into the CameraView that a renderer draws from. Enabling turns the
 * layer names into a mask and registers the camera with the world's render system, and disabling
 * takes it out again. View copies the fields, the object's current pose and that mask into a new
 * value on each call, and both screen point conversions go through such a view.
 */
#include "engine/render/components/camera.h"

#include "engine/content/fields.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/assets/render_texture.h"
#include "engine/render/render_system.h"

void Camera::Describe(Fields<Camera>& fields) {
    fields.Inherit<Component>();
    fields.Optional("order", &Camera::order);
    fields.Optional("layers", &Camera::layers);
    fields.Optional("clear", &Camera::clear);
    fields.Optional("clearColor", &Camera::clearColor);
    fields.Optional("fieldOfView", &Camera::fieldOfView);
    fields.Optional("nearPlane", &Camera::nearPlane);
    fields.Optional("farPlane", &Camera::farPlane);
    fields.Optional("orthographic", &Camera::orthographic);
    fields.Optional("orthographicSize", &Camera::orthographicSize);
    fields.Optional("lensShift", &Camera::lensShift);
    fields.Optional("viewport", &Camera::viewport);
    fields.Optional("target", &Camera::target);
    fields.Optional("settings", &Camera::settings);
}

RenderSystem& Camera::System() const {
    return GetWorld().System<RenderSystem>();
}

void Camera::OnEnable() {
    // The names are resolved here, so a change to `layers` on an enabled camera has no effect
    // until it is enabled again.
    _layerMask = LayerMaskOf(GetWorld(), layers);
    System().Add(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = GetWorld().FindSystem<RenderSystem>()) system->Remove(*this);
}

Vec2Int Camera::TargetSize() const {
    // Each side is at least 1, so a texture of 0 by 256 gives 1 by 256 and the aspect ratio stays
    // finite and above zero.
    if (const RenderTexture* texture = target.Get()) return {std::max(texture->width, 1), std::max(texture->height, 1)};
    return System().ScreenSize();
}

CameraView Camera::View() const {
    CameraView view;
    view.pose = Host().GetPose();
    view.orthographic = orthographic;
    view.fieldOfView = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.nearPlane = nearPlane;
    view.farPlane = farPlane;
    view.lensShift = lensShift;
    view.viewport = viewport;
    view.order = order;
    view.layerMask = _layerMask;
    view.clear = clear;
    view.clearColor = clearColor;
    if (const RenderTexture* texture = target.Get()) view.target = System().TargetFor(*texture);
    const RenderSettingsAsset* own = settings.Get();
    // The camera's own asset replaces the world's settings as a whole; the two are not merged
    // value by value.
    view.settings = (own ? *own : System().DefaultSettings()).Settings();
    // The renderer calls these within this frame's drawing, while the camera still lives.
    if (BeforeDraw.ListenerCount() > 0)
        view.beforeDraw = [this](Renderer& renderer) { const_cast<Camera*>(this)->BeforeDraw.Raise(renderer); };
    // Decided as the view is made: without a listener the function stays empty, and one added
    // later is reached from the next view on.
    if (AfterDraw.ListenerCount() > 0)
        view.afterDraw = [this](Renderer& renderer) { const_cast<Camera*>(this)->AfterDraw.Raise(renderer); };
    if (AfterRender.ListenerCount() > 0)
        view.afterRender = [this](Renderer& renderer) { const_cast<Camera*>(this)->AfterRender.Raise(renderer); };
    return view;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    // Builds a whole view for one point; to convert many points in a frame, take one View and call
    // it directly.
    return View().ScreenPointToRay(screenPoint, TargetSize());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return View().WorldToScreenPoint(world, TargetSize());
}
