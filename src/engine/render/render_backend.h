// Inside the render folder only: the renderer's GL side. renderer.cpp keeps the resources, render_frame.cpp draws
// a frame, shadow_pass.cpp fills the shadow maps.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <unordered_map>

#include "engine/render/frustum.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    /// The extra vectors, made on first need.
    GLuint extraBuffer = 0;
    std::vector<MeshData::SubMesh> parts;
    Bounds bounds;
};

struct GpuTexture {
    GLuint id = 0;
    Vec2Int size{0};
};

struct GpuTarget {
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;
    TextureHandle color;
    Vec2Int size{0};
};

/// Texels of a shadow map, GL rows (from the bottom); empty when `min` is not below `max` on both axes.
struct TexelArea {
    Vec2Int min{0};
    Vec2Int max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

struct ShadowMap {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint cacheTexture = 0;
    GLuint cacheFramebuffer = 0;
    int resolution = 0;
    Mat4 matrix{1};
    float texel = 0;
    uint64_t cacheKey = 0;
    bool cacheValid = false;
    /// Whether the live map holds the kept one's depths everywhere outside `liveChanged`, the texels that the
    /// moving casters were drawn into. Then a frame puts back only those before drawing the moving casters again.
    bool liveFollowsCache = false;
    TexelArea liveChanged;
    /// The texture the frame samples: the live map, or the kept one when nothing moving casts.
    GLuint sampled = 0;
};

/// Where a camera's pixels go: a framebuffer, the size of the area it draws in, and that area's GL origin.
struct TargetBinding {
    GLuint framebuffer = 0;
    Vec2Int size{0};
    Vec2Int glOrigin{0};
};

struct DrawEntry {
    const RenderItem* item = nullptr;
    const GpuMesh* mesh = nullptr;
    const GlProgram* program = nullptr;
    float depth = 0;
    size_t index = 0;
};

struct Renderer::Backend {
    Renderer* renderer = nullptr;
    bool drawing = false;
    bool software = false;
    uint32_t nextId = 1;
    std::unordered_map<uint32_t, GpuMesh> meshes;
    std::unordered_map<uint32_t, GpuTexture> textures;
    std::unordered_map<uint32_t, GpuTarget> targets;
    std::map<std::string, ShaderSource> shaders;
    std::unordered_map<std::string, GlProgram> programs;
    GlProgram shadowCaster, sky, fxaa;
    PropertyBlock globals;

    Vec2Int drawable{0};
    PixelRect gameViewport;
    std::vector<CameraView> cameras;
    std::vector<DirectionalLight> lights;
    std::vector<RenderItem> items;
    std::vector<ShadowMap> shadowMaps;
    GLuint emptyVertexArray = 0;

    GLuint sceneFramebuffer = 0, sceneColor = 0, sceneDepth = 0;
    Vec2Int sceneSize{0};
    /// Whether screen cameras draw into the scene buffer now, for FXAA to resolve once they are done.
    bool sceneBufferInUse = false;
    /// Whether the screen of the camera just drawn is the scene buffer (its settings ask for FXAA).
    bool finishingThroughFxaa = false;
    bool betweenCameras = false;

    struct TemporaryTarget {
        RenderTargetHandle handle;
        Vec2Int size{0};
        bool taken = false;
        uint64_t lastUsed = 0;
    };
    std::vector<TemporaryTarget> temporaries;
    uint64_t frameNumber = 0;
    GlProgram copy;

    RenderState state;
    bool stateKnown = false;
    bool mirrored = false;
    GLuint boundProgram = 0;
    const Material* boundMaterial = nullptr;
    const PropertyBlock* boundBlock = nullptr;

    // The camera being drawn.
    struct CameraPass {
        const CameraView* camera = nullptr;
        TargetBinding target;
        /// The camera's viewport in target pixels, origin top left.
        PixelRect viewport;
        RenderSettings settings;
        Mat4 viewProjection{1};
        Vec3 eye{0};
        const DirectionalLight* light = nullptr;
        const ShadowMap* shadow = nullptr;
        int shadowTaps = 0;
        uint64_t stamp = 0;
        bool active = false;
    } pass;
    uint64_t nextStamp = 1;
    FrameStats* stats = nullptr;

    uint32_t NewId() { return nextId++; }
    const GpuMesh* FindMesh(MeshHandle mesh) const;

    // render_frame.cpp
    void DrawFrame(FrameStats& frameStats);
    RenderSettings Resolve(const RenderSettings& settings) const;
    TargetBinding BindingFor(const CameraView& camera, bool throughFxaa);
    void EnsureSceneBuffer(Vec2Int size);
    void ResolveFxaa();
    void DrawCamera(const CameraView& camera, const TargetBinding& target, size_t cameraIndex);
    void Clear(const CameraView& camera);
    /// `pass` -1 is no full-screen pass: a mesh's program.
    const GlProgram* ProgramFor(const Material& material, int shadowTaps, int pass = -1);
    void UseProgram(const GlProgram& program);
    void ApplyState(const RenderState& state, bool mirroredWinding);
    void ForgetState() { stateKnown = false; }
    void ApplyProperties(const GlProgram& program, const Material& material, const PropertyBlock* block);
    void Draw(const DrawEntry& entry);
    void DrawFullScreen(const GlProgram& program, const PropertyBlock& properties);
    /// The screen's binding for a camera drawing through FXAA or not: the scene buffer, or the drawable after
    /// resolving what the scene buffer holds.
    TargetBinding ScreenBinding(bool throughFxaa);
    void BlitTo(const TargetBinding& target, const GpuTarget& source, const GlProgram& program,
                const PropertyBlock* material);
    /// Scissors the camera's draws to a rectangle of its target, clipped to its viewport.
    void ClipTo(const PixelRect& rect);

    // shadow_pass.cpp
    const ShadowMap* RenderShadow(size_t lightIndex, const DirectionalLight& light, const CameraView& camera,
                                  const ShadowSettings& settings, bool cached);
};

/// An RGBA8 colour texture with a depth and stencil buffer behind one framebuffer; false when incomplete.
bool MakeColorTarget(Vec2Int size, GLuint& texture, GLuint& depthStencil, GLuint& framebuffer);

/// Sets the uniform from a material value, converting where the types allow; null sets zero.
void SetUniform(const GlProgram::Property& property, const MaterialValue* value,
                const std::unordered_map<uint32_t, GpuTexture>& textures);
