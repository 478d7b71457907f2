// Draws frames with OpenGL ES 3.0 (nothing newer, though drivers may offer it), or pretends to when made without
// drawing, so that the game runs the same with no GPU.
//
// The renderer owns GPU resources behind handles: meshes, textures and render targets. Each frame the owner hands
// it cameras, lights and render items, then calls EndFrame, which draws every camera in order: shadow maps, clear,
// the items on the camera's layers that survive frustum culling sorted by material queue, then the finishing pass
// (FXAA). The lighting follows the look: vertex colours are squared, lit by a sun and a two-tone ambient, shaded
// by the sun's shadow map, square-rooted, then fogged.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/game_viewport.h"
#include "engine/render/camera_view.h"
#include "engine/render/gpu_handles.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_item.h"

/// GLSL ES 3.00 without the #version line. The renderer adds its defines (keywords, KIND_..., SHADOW_TAPS) and the
/// engine uniforms it sets (see builtin_shaders.cpp); every other uniform is a material property.
struct ShaderSource {
    std::string vertex;
    std::string fragment;
    /// Lines put before both stages.
    std::string defines;
    /// Values of properties that no material, block or global sets.
    PropertyBlock defaults;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;
    int shadowDraws = 0;
};

class Renderer {
public:
    /// Without drawing no GL call is ever made, and a GL context need not exist. With drawing, a current
    /// OpenGL ES 3.0 context is expected.
    explicit Renderer(bool drawing);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsDrawing() const;
    /// True on a CPU rasteriser, where the Auto settings pick the cheap path.
    bool IsSoftwareDriver() const;

    MeshHandle CreateMesh(const MeshData& data);
    /// Meshes may change at run time; the handle stays.
    void UpdateMesh(MeshHandle mesh, const MeshData& data);
    void Destroy(MeshHandle mesh);
    Bounds MeshBounds(MeshHandle mesh) const;
    int SubMeshCount(MeshHandle mesh) const;

    TextureHandle CreateTexture(const Image& image, bool smooth = true);
    /// Copies `rowCount` rows of `image` from `firstRow` (top first; all rows for -1) into the texture, which keeps
    /// its handle and filter. An image of another size replaces the texture's pixels in full.
    void UpdateTexture(TextureHandle texture, const Image& image, int firstRow = 0, int rowCount = -1);
    void Destroy(TextureHandle texture);

    /// Colour (RGBA8, sampled as a texture) plus depth and stencil.
    RenderTargetHandle CreateRenderTarget(Vec2Int size);
    void Destroy(RenderTargetHandle target);
    TextureHandle ColorTexture(RenderTargetHandle target) const;
    Vec2Int TargetSize(RenderTargetHandle target) const;

    /// A target of this size from the pool of temporary ones, made when none of that size is free, until it is given
    /// back with `ReleaseTemporaryTarget`. A pooled target left untaken for `TemporaryKeepFrames` frames is freed.
    RenderTargetHandle TakeTemporaryTarget(Vec2Int size);
    void ReleaseTemporaryTarget(RenderTargetHandle target);
    static constexpr int TemporaryKeepFrames = 30;
    /// Pooled targets, taken or free.
    int TemporaryTargetCount() const;

    /// Between cameras, in a camera's `afterRender`: draws `source`'s colour over the whole of `destination` through
    /// the variant `pass` of `material` (built with PASS defined as that number; its shader reads "_MainTex" and
    /// "_MainTex_TexelSize": 1 / width, 1 / height, width, height), or plainly copies it without a material. An empty
    /// destination is the screen, where the camera just drawn would have drawn without a target of its own.
    void Blit(RenderTargetHandle source, RenderTargetHandle destination, const Material* material = nullptr,
              int pass = 0);

    /// Builds the program that draws `material` (with `shadowTaps`, or as full-screen pass `pass` when 0 or more) now
    /// rather than at its first draw, which then costs no more than any other.
    void PrepareProgram(const Material& material, int shadowTaps = 0, int pass = -1);

    /// A shader materials can name; a later one under the same name replaces it.
    void RegisterShader(const std::string& name, ShaderSource source);

    void SetGlobal(std::string_view name, const MaterialValue& value);

    /// The drawable's size and where the game draws in it; cameras without a target draw there.
    void SetScreen(Vec2Int drawableSize, PixelRect gameViewport);
    Vec2Int ScreenSize() const;

    void AddCamera(const CameraView& camera);
    void AddLight(const DirectionalLight& light);
    void Submit(const RenderItem& item);
    /// Draws all cameras and forgets this frame's cameras, lights and items.
    void EndFrame();
    /// During a camera's hooks only: draws at once with that camera.
    void DrawNow(const RenderItem& item);
    /// During a camera's hooks only: the draws that follow touch only this rectangle of the camera's target (pixels,
    /// origin top left), inside the camera's viewport; none gives the whole viewport back. The camera's end lifts it.
    void SetClipRect(const std::optional<PixelRect>& rect);

    const FrameStats& LastFrameStats() const { return _stats; }
    /// Waits until the GPU has drawn everything asked of it, for measurements.
    void Finish();

    /// The target's pixels (the game viewport of the screen for an empty handle), top row first. Empty without
    /// drawing.
    Image ReadPixels(RenderTargetHandle target = {}) const;

private:
    struct Backend;
    std::unique_ptr<Backend> _backend;
    FrameStats _stats;
};
