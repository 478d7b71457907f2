// A camera: draws the layers it names, from its object's pose (looking along the object's +z), into the screen's
// game viewport or a render texture. Cameras draw in ascending `order`; a later one that clears only depth draws
// over an earlier one's picture (the dashboard over the street). A disabled camera draws nothing.
//
// Screen points are pixels of the target, origin top left, y down, as touches are. Distances in metres, the field
// of view in degrees (vertical).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/render/camera_view.h"
#include "engine/scene/component.h"

class Renderer;
class RenderSettingsAsset;
class RenderSystem;
class RenderTexture;

class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    int order = 0;
    /// Names of the layers it draws; absent draws every layer.
    std::optional<std::vector<std::string>> layers;
    CameraClear clear = CameraClear::Sky;
    Color clearColor = Color::FromHex(0xA8DDF7);
    float fieldOfView = 50;  // degrees, vertical
    float nearPlane = 0.3f;  // m
    float farPlane = 1000;   // m
    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height, m
    /// Shifts the picture by this share of its size without turning (a dashboard seen off-axis).
    Vec2 lensShift{0};
    /// The part of the target drawn into, as shares of it: x, y from the top left, width, height.
    Vec4 viewport{0, 0, 1, 1};
    /// Empty: the screen.
    Ref<RenderTexture> target;
    /// Empty: the world's (settings/render_settings).
    Ref<RenderSettingsAsset> settings;

    /// With the camera's target bound, before its first draw and after its last; `Renderer::DrawNow` draws there.
    Event<Renderer&> BeforeDraw;
    Event<Renderer&> AfterDraw;
    /// As the frame's view is handed to the renderer, which a listener may change (point it at a target of its own).
    Event<Renderer&, CameraView&> BeforeRender;
    /// Once the camera has drawn, with no target bound, before the next camera: `Renderer::Blit` passes a picture on.
    Event<Renderer&> AfterRender;

    uint32_t LayerMask() const { return _layerMask; }
    /// Overrides `layers` until the camera is enabled again.
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }

    /// The target's size in pixels.
    Vec2Int TargetSize() const;
    /// How the renderer sees this camera this frame.
    CameraView View() const;
    /// From the near plane through the screen point into the world.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// Screen point in x and y; z is the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem& System() const;

    uint32_t _layerMask = 0xFFFFFFFF;
};
