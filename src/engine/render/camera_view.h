// One camera's view for a frame: where it is, how it projects, which layers it draws, what it clears, where it
// draws to and in which order. Cameras with a lower order draw first; a later camera that clears only depth draws
// over an earlier one's picture.
//
// Screen points are pixels of the camera's target (the game viewport, or a render texture), origin at the top
// left, y down, the same as touches. World axes: x right, y up, z forward; the camera looks along its +z.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu_handles.h"
#include "engine/render/render_settings.h"

class Renderer;

NAMED_ENUM(CameraClear,
           /// Colour, depth and stencil, with the settings' sky gradient.
           Sky,
           /// Colour (clearColor), depth and stencil.
           Color,
           /// Depth and stencil: draws over an earlier camera's picture.
           DepthOnly, Nothing);

struct CameraView {
    Pose pose;
    bool orthographic = false;
    float fieldOfView = 50;      // vertical, degrees
    float orthographicSize = 5;  // half the visible height, m
    float nearPlane = 0.3f;      // m
    float farPlane = 1000;       // m
    /// Shifts the picture by this share of its size, without turning the camera (a dashboard seen off-axis).
    Vec2 lensShift{0};
    /// The part of the target drawn into, as shares of it, origin top left.
    Vec4 viewport{0, 0, 1, 1};

    int order = 0;
    uint32_t layerMask = 0xFFFFFFFF;
    CameraClear clear = CameraClear::Sky;
    Color clearColor = Colors::Black;
    /// Empty: the screen's game viewport.
    RenderTargetHandle target;
    RenderSettings settings;

    /// Called with the camera's target bound, before its first draw and after its last.
    std::function<void(Renderer&)> beforeDraw;
    std::function<void(Renderer&)> afterDraw;
    /// Called once the camera has drawn and let go of its target, before the next camera draws: where a picture drawn
    /// into a texture is passed on (`Renderer::Blit`).
    std::function<void(Renderer&)> afterRender;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(Vec2Int targetSize) const;
    Mat4 ViewProjectionMatrix(Vec2Int targetSize) const { return ProjectionMatrix(targetSize) * ViewMatrix(); }
    /// The viewport in target pixels, origin top left.
    Vec4 PixelViewport(Vec2Int targetSize) const;

    /// From the near plane through the screen point into the world.
    Ray ScreenPointToRay(Vec2 screenPoint, Vec2Int targetSize) const;
    /// Screen point in x and y; z is the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world, Vec2Int targetSize) const;
};
