/*
 * Owns the GPU objects behind the handles and turns a frame's queued cameras, lights and items
 * into a picture. Handles are ids into the backend's tables; an unknown one is ignored, logged or
 * answered with an empty value. Callers queue with AddCamera, AddLight and Submit, and EndFrame
 * draws and then empties the queues. DrawNow, SetClipRect and Blit work at once, but solely at the
 * points of a camera's drawing that allow them. Without drawing, the tables still keep sizes,
 * bounds and sub-meshes while GL is left alone, so the same calls work without a context.
 */
#include "engine/render/renderer.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/render_backend.h"

namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;
    Vec2 uv;
};
// 12 + 12 + 4 + 8 bytes, with no padding. The struct is copied to the GPU as it is, so a change of
// layout has to be matched in Upload.
static_assert(sizeof(Vertex) == 36);

glm::u8vec4 ToBytes(const Color& color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// A failed build is logged and the program is still returned, so one broken shader does not stop
// the rest. The prelude with the defines goes in front of both stages, so the two see the same
// variant.
GlProgram BuildOrLog(const std::string& name, const ShaderSource& source, const std::string& extraDefines) {
    const std::string defines = source.defines + "\n" + extraDefines;
    std::string error;
    GlProgram program = BuildProgram(ProgramPrelude(true, defines) + source.vertex,
                                     ProgramPrelude(false, defines) + source.fragment, error);
    if (!error.empty()) Log::Error("Shader {} did not build: {}", name, error);
    program.defaults = source.defaults;
    return program;
}

// Reads normals, colours and texture coordinates by the vertex count, so those arrays must be as
// long as the positions. UpdateMesh turns away data that reports a problem before it gets here.
void Upload(GpuMesh& gpu, const MeshData& data) {
    std::vector<Vertex> vertices(data.VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {data.positions[i], data.normals[i], ToBytes(data.colors[i]), data.uvs[i]};
    // Bound first, because the index buffer and the attribute layout set below are recorded in the
    // bound vertex array.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint count, GLenum type, bool normalise, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, normalise ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    // An attribute keeps the buffer that is bound when its pointer is set, so these four must be
    // set before the extra buffer takes that binding.
    attribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attribute(3, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    if (data.extraCount > 0) {
        // Made when a mesh first has extras and then reused by later uploads.
        if (!gpu.extraBuffer) glGenBuffers(1, &gpu.extraBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.extraBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.extras.size() * sizeof(Vec4)), data.extras.data(),
                     GL_STATIC_DRAW);
    }
    // Extras are interleaved per vertex: with two of them the stride is 32 bytes, and the second
    // sits at location 5, offset 16.
    const auto stride = static_cast<GLsizei>(sizeof(Vec4) * size_t(std::max(data.extraCount, 1)));
    for (int i = 0; i < MeshData::MaxExtras; ++i) {
        const auto location = static_cast<GLuint>(4 + i);
        if (i >= data.extraCount) {
            // Switched off explicitly, as a mesh updated to fewer extras would otherwise go on
            // reading the old buffer.
            glDisableVertexAttribArray(location);
            continue;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(i * sizeof(Vec4)));
    }
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace

// The GL names are handed out even when the result is false, so the caller has to delete them
// either way. glTexStorage2D fixes the size for good: another size needs a new target. Depth and
// stencil live in a renderbuffer, which shaders cannot sample. Framebuffer 0 is bound on return,
// whatever was bound before.
bool MakeColorTarget(Vec2Int size, GLuint& texture, GLuint& depthStencil, GLuint& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

// Null for an empty handle's id or a mesh already destroyed, so callers must test it.
const GpuMesh* Renderer::Backend::FindMesh(MeshHandle mesh) const {
    auto found = meshes.find(mesh.id);
    return found == meshes.end() ? nullptr : &found->second;
}

Renderer::Renderer(bool drawing) : _backend(std::make_unique<Backend>()) {
    Backend& b = *_backend;
    b.renderer = this;
    b.drawing = drawing;
    // These four share one source and differ by a define. Sources are entered even without
    // drawing; material programs are built from them later, on demand.
    for (auto [name, define] : {std::pair{Material::Matte, "KIND_MATTE"},
                                {Material::Gloss, "KIND_GLOSS"},
                                {Material::Glass, "KIND_GLASS"},
                                {Material::Unlit, "KIND_UNLIT"}})
        b.shaders[std::string(name)] = LitShader(define);
    b.shaders[std::string(Material::Decal)] = DecalShader();
    b.shaders[std::string(Material::OutlineMask)] = OutlineMaskShader();
    b.shaders[std::string(Material::OutlineFill)] = OutlineFillShader();
    b.shaders[std::string(Material::Stalks)] = StalkShader();
    b.shaders[std::string(Material::Blur)] = BlurShader();
    // Everything below calls GL and needs a current context.
    if (!drawing) return;
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, which a std::string must not be built from.
    const std::string name = rendererName ? rendererName : "";
    b.software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                 name.find("SwiftShader") != std::string::npos;
    b.shadowCaster = BuildOrLog("shadow caster", ShadowCasterShader(), "");
    b.sky = BuildOrLog("sky", SkyShader(), "");
    b.fxaa = BuildOrLog("fxaa", FxaaShader(), "");
    b.copy = BuildOrLog("copy", CopyShader(), "");
    glGenVertexArrays(1, &b.emptyVertexArray);
}

// Needs the context that the objects were made in. Temporary targets have no loop of their own,
// since CreateRenderTarget entered them among the ordinary targets.
Renderer::~Renderer() {
    Backend& b = *_backend;
    if (!b.drawing) return;
    for (auto& [id, mesh] : b.meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteBuffers(1, &mesh.extraBuffer);
    }
    // The colour texture of a target is not deleted here: it is an entry in `textures` and goes
    // with the next loop.
    for (auto& [id, target] : b.targets) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depthStencil);
    }
    for (auto& [id, texture] : b.textures) glDeleteTextures(1, &texture.id);
    for (auto& [key, program] : b.programs) glDeleteProgram(program.id);
    for (const GlProgram* program : {&b.shadowCaster, &b.sky, &b.fxaa, &b.copy}) glDeleteProgram(program->id);
    for (ShadowMap& map : b.shadowMaps) {
        // Names that were never generated are 0, which GL ignores on deletion, so a map without a
        // cached copy needs no test.
        const GLuint textures[] = {map.texture, map.cacheTexture},
                     framebuffers[] = {map.framebuffer, map.cacheFramebuffer};
        glDeleteTextures(2, textures);
        glDeleteFramebuffers(2, framebuffers);
    }
    glDeleteFramebuffers(1, &b.sceneFramebuffer);
    glDeleteTextures(1, &b.sceneColor);
    glDeleteRenderbuffers(1, &b.sceneDepth);
    glDeleteVertexArrays(1, &b.emptyVertexArray);
}

bool Renderer::IsDrawing() const {
    return _backend->drawing;
}

bool Renderer::IsSoftwareDriver() const {
    return _backend->software;
}

MeshHandle Renderer::CreateMesh(const MeshData& data) {
    Backend& b = *_backend;
    const MeshHandle handle{b.NewId()};
    GpuMesh& mesh = b.meshes[handle.id];
    // The names must exist before UpdateMesh uploads into them. If that call rejects the data, the
    // handle is still valid but has no sub-meshes.
    if (b.drawing) {
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.vertexBuffer);
        glGenBuffers(1, &mesh.indexBuffer);
    }
    UpdateMesh(handle, data);
    return handle;
}

void Renderer::UpdateMesh(MeshHandle handle, const MeshData& data) {
    Backend& b = *_backend;
    auto found = b.meshes.find(handle.id);
    if (found == b.meshes.end()) {
        Log::Error("UpdateMesh was given a mesh that does not exist");
        return;
    }
    GpuMesh& mesh = found->second;
    // Checked before anything is touched, so a rejected update leaves the earlier mesh in place
    // with its parts and bounds.
    if (const std::string problem = data.Problem(); !problem.empty()) {
        Log::Error("A mesh was not uploaded: {}", problem);
        return;
    }
    mesh.parts.clear();
    for (int i = 0; i < data.SubMeshCount(); ++i) mesh.parts.push_back(data.GetSubMesh(i));
    mesh.bounds = data.ComputeBounds();
    // Parts and bounds above are kept without drawing too, so MeshBounds and SubMeshCount answer
    // the same either way.
    if (b.drawing) Upload(mesh, data);
}

void Renderer::Destroy(MeshHandle handle) {
    Backend& b = *_backend;
    auto found = b.meshes.find(handle.id);
    // A second Destroy of the same handle ends here and does no harm.
    if (found == b.meshes.end()) return;
    if (b.drawing) {
        glDeleteVertexArrays(1, &found->second.vertexArray);
        glDeleteBuffers(1, &found->second.vertexBuffer);
        glDeleteBuffers(1, &found->second.indexBuffer);
        glDeleteBuffers(1, &found->second.extraBuffer);
    }
    b.meshes.erase(found);
}

Bounds Renderer::MeshBounds(MeshHandle mesh) const {
    const GpuMesh* found = _backend->FindMesh(mesh);
    return found ? found->bounds : Bounds{};
}

int Renderer::SubMeshCount(MeshHandle mesh) const {
    const GpuMesh* found = _backend->FindMesh(mesh);
    return found ? static_cast<int>(found->parts.size()) : 0;
}

TextureHandle Renderer::CreateTexture(const Image& image, bool smooth) {
    Backend& b = *_backend;
    const TextureHandle handle{b.NewId()};
    GpuTexture& texture = b.textures[handle.id];
    texture.size = {image.width, image.height};
    // An empty image still gets a valid handle; its GL texture is made by the first UpdateTexture
    // that brings pixels.
    if (!b.drawing || image.IsEmpty()) return handle;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle;
}

// Replaces `rowCount` rows from `firstRow` on; a negative count means down to the last row.
void Renderer::UpdateTexture(TextureHandle handle, const Image& image, int firstRow, int rowCount) {
    Backend& b = *_backend;
    auto found = b.textures.find(handle.id);
    if (found == b.textures.end()) {
        Log::Error("UpdateTexture was given a texture that does not exist");
        return;
    }
    GpuTexture& texture = found->second;
    const Vec2Int size{image.width, image.height};
    // Compared before the stored size is overwritten. A texture without GL storage counts as
    // resized, so that it gets a full upload.
    const bool resized = size != texture.size || !texture.id;
    texture.size = size;
    if (!b.drawing || image.IsEmpty()) return;
    if (!texture.id) {
        glGenTextures(1, &texture.id);
        glBindTexture(GL_TEXTURE_2D, texture.id);
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // New storage has no earlier contents to keep, so the whole image goes up and the row range is
    // ignored.
    if (resized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        return;
    }
    // Keeps the range inside the image: 10 rows from row 60 of a 64-row image become 4, and a
    // start at or past the end leaves nothing to do.
    const int first = Clamp(firstRow, 0, image.height);
    const int count = rowCount < 0 ? image.height - first : std::min(rowCount, image.height - first);
    if (count <= 0) return;
    // Whole rows are contiguous in the image, so the region starts at its first row's bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data() + size_t(first) * size_t(image.width) * 4);
}

void Renderer::Destroy(TextureHandle handle) {
    Backend& b = *_backend;
    auto found = b.textures.find(handle.id);
    if (found == b.textures.end()) return;
    if (b.drawing) glDeleteTextures(1, &found->second.id);
    b.textures.erase(found);
}

// The colour picture gets a texture handle of its own, so a material can sample it like any other
// texture. An incomplete target is logged but keeps its handle, and Destroy cleans it up as usual.
RenderTargetHandle Renderer::CreateRenderTarget(Vec2Int size) {
    Backend& b = *_backend;
    size = glm::max(size, Vec2Int(1));
    const RenderTargetHandle handle{b.NewId()};
    GpuTarget& target = b.targets[handle.id];
    target.size = size;
    target.color = TextureHandle{b.NewId()};
    GpuTexture& color = b.textures[target.color.id];
    color.size = size;
    if (!b.drawing) return handle;
    if (!MakeColorTarget(size, color.id, target.depthStencil, target.framebuffer))
        Log::Error("A {}x{} render target is incomplete", size.x, size.y);
    return handle;
}

void Renderer::Destroy(RenderTargetHandle handle) {
    Backend& b = *_backend;
    auto found = b.targets.find(handle.id);
    if (found == b.targets.end()) return;
    if (b.drawing) {
        glDeleteFramebuffers(1, &found->second.framebuffer);
        glDeleteRenderbuffers(1, &found->second.depthStencil);
    }
    // Done before the erase, which would leave `found` dangling, and after the framebuffer that
    // the texture was attached to is gone.
    Destroy(found->second.color);
    b.targets.erase(found);
}

// Lends a free target of exactly this size or makes one. The size is raised to at least 1 before
// the search, so it matches what CreateRenderTarget makes. A reused target still holds what was
// last drawn into it. The borrower must give it back, as EndFrame does not drop one that is taken.
RenderTargetHandle Renderer::TakeTemporaryTarget(Vec2Int size) {
    Backend& b = *_backend;
    size = glm::max(size, Vec2Int(1));
    for (Backend::TemporaryTarget& pooled : b.temporaries)
        if (!pooled.taken && pooled.size == size) {
            pooled.taken = true;
            pooled.lastUsed = b.frameNumber;
            return pooled.handle;
        }
    b.temporaries.push_back({CreateRenderTarget(size), size, true, b.frameNumber});
    return b.temporaries.back().handle;
}

void Renderer::ReleaseTemporaryTarget(RenderTargetHandle target) {
    Backend& b = *_backend;
    for (Backend::TemporaryTarget& pooled : b.temporaries)
        if (pooled.handle == target) {
            pooled.taken = false;
            // The time to live counts from the return, not from when it was lent. Nothing is freed
            // here; EndFrame does that.
            pooled.lastUsed = b.frameNumber;
            return;
        }
    Log::Error("A render target that the pool did not lend was given back to it");
}

int Renderer::TemporaryTargetCount() const {
    return static_cast<int>(_backend->temporaries.size());
}

// Without a material it is a plain copy, and an empty destination means the screen. A source,
// destination or program that cannot be found ends the call without drawing.
void Renderer::Blit(RenderTargetHandle source, RenderTargetHandle destination, const Material* material, int pass) {
    Backend& b = *_backend;
    if (!b.drawing) return;
    if (!b.betweenCameras) {
        Log::Error("Blit was called outside a camera's afterRender");
        return;
    }
    auto from = b.targets.find(source.id);
    if (from == b.targets.end()) return;
    const GlProgram* program = material ? b.ProgramFor(*material, 0, pass) : &b.copy;
    if (!program) return;
    TargetBinding binding;
    if (destination) {
        auto to = b.targets.find(destination.id);
        if (to == b.targets.end()) return;
        binding = {to->second.framebuffer, to->second.size, {0, 0}};
    } else {
        binding = b.ScreenBinding(b.finishingThroughFxaa);
    }
    b.BlitTo(binding, from->second, *program, material ? &material->Properties() : nullptr);
}

void Renderer::PrepareProgram(const Material& material, int shadowTaps, int pass) {
    // Called for its effect, the built program; the result is not needed here.
    if (_backend->drawing) _backend->ProgramFor(material, shadowTaps, pass);
}

TextureHandle Renderer::ColorTexture(RenderTargetHandle target) const {
    auto found = _backend->targets.find(target.id);
    return found == _backend->targets.end() ? TextureHandle{} : found->second.color;
}

// An empty handle means the screen, while a handle that is not in the table gives 0 by 0.
Vec2Int Renderer::TargetSize(RenderTargetHandle target) const {
    if (!target) return ScreenSize();
    auto found = _backend->targets.find(target.id);
    return found == _backend->targets.end() ? Vec2Int(0) : found->second.size;
}

void Renderer::RegisterShader(const std::string& name, ShaderSource source) {
    Backend& b = *_backend;
    b.shaders[name] = std::move(source);
    // Variants built from the old source are stale.
    for (auto it = b.programs.begin(); it != b.programs.end();) {
        // Program keys start with the shader's name and a bar. Matching the bar as well keeps a
        // shader "Leaf" from clearing the variants of "LeafWet". A search from position 0 that
        // must find 0 is a test for a prefix.
        if (it->first.rfind(name + "|", 0) == 0) {
            if (b.drawing) glDeleteProgram(it->second.id);
            it = b.programs.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::SetGlobal(std::string_view name, const MaterialValue& value) {
    _backend->globals.Set(name, value);
    // Forgets the bound material, so that the next draw does not take its values as already set
    // and miss the new global.
    _backend->boundMaterial = nullptr;
}

void Renderer::SetScreen(Vec2Int drawableSize, PixelRect gameViewport) {
    _backend->drawable = drawableSize;
    _backend->gameViewport = gameViewport;
}

// The game viewport's size, which may be smaller than the drawable.
Vec2Int Renderer::ScreenSize() const {
    return {_backend->gameViewport.width, _backend->gameViewport.height};
}

void Renderer::AddCamera(const CameraView& camera) {
    _backend->cameras.push_back(camera);
}

void Renderer::AddLight(const DirectionalLight& light) {
    _backend->lights.push_back(light);
}

void Renderer::Submit(const RenderItem& item) {
    // Nothing is drawn yet: the mesh and material that an item names must still exist when
    // EndFrame runs.
    _backend->items.push_back(item);
}

void Renderer::EndFrame() {
    Backend& b = *_backend;
    // Reset first, so a frame without drawing reports empty figures, not those of an earlier one.
    _stats = {};
    if (b.drawing) b.DrawFrame(_stats);
    ++b.frameNumber;
    // Frees pooled targets left unused for a while. The frame number has already moved on: were
    // TemporaryKeepFrames 3, a target last used in frame 10 would stay after frames 10 and 11 and
    // go at the end of frame 12, when 10 + 3 is no longer above 13.
    std::erase_if(b.temporaries, [&](const Backend::TemporaryTarget& pooled) {
        if (pooled.taken || pooled.lastUsed + TemporaryKeepFrames > b.frameNumber) return false;
        Destroy(pooled.handle);
        return true;
    });
    // Emptied without drawing as well, or the queues would grow with each frame.
    b.cameras.clear();
    b.lights.clear();
    b.items.clear();
}

// Draws immediately into the pass under way, outside the sorting of the queued items. An item that
// receives shadows gets the program with the pass's number of taps, another the one with 0.
void Renderer::DrawNow(const RenderItem& item) {
    Backend& b = *_backend;
    if (!b.pass.active) {
        Log::Error("DrawNow was called outside a camera's hooks");
        return;
    }
    const GpuMesh* mesh = b.FindMesh(item.mesh);
    if (!mesh || !item.material) return;
    const GlProgram* program = b.ProgramFor(*item.material, item.receivesShadows ? b.pass.shadowTaps : 0);
    if (program) b.Draw({&item, mesh, program});
}

void Renderer::SetClipRect(const std::optional<PixelRect>& rect) {
    Backend& b = *_backend;
    if (!b.pass.active) {
        Log::Error("SetClipRect was called outside a camera's hooks");
        return;
    }
    // No rectangle means the whole viewport of the pass, which is how a caller lifts its clipping.
    b.ClipTo(rect.value_or(b.pass.viewport));
}

void Renderer::Finish() {
    // Waits until the GPU has carried out everything issued so far.
    if (_backend->drawing) glFinish();
}

// Reads a target, or the game viewport of the screen for an empty handle, with the top row first.
// Without drawing, or for an unknown target, the image is empty.
Image Renderer::ReadPixels(RenderTargetHandle target) const {
    const Backend& b = *_backend;
    if (!b.drawing) return {};
    Vec2Int origin{0}, size{0};
    GLuint framebuffer = 0;
    if (target) {
        auto found = b.targets.find(target.id);
        if (found == b.targets.end()) return {};
        framebuffer = found->second.framebuffer;
        size = found->second.size;
    } else {
        size = {b.gameViewport.width, b.gameViewport.height};
        // The viewport is measured from the top, GL from the bottom. A viewport 960 high at y = 10
        // in a drawable 1000 high starts at 1000 - 10 - 960 = 30.
        origin = {b.gameViewport.x, b.drawable.y - b.gameViewport.y - b.gameViewport.height};
    }
    Image image(size.x, size.y);
    if (image.IsEmpty()) return image;
    std::vector<uint8_t> rows(image.pixels.size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = size_t(size.x) * 4;
    // GL delivers the bottom row first, so the rows are turned over: of three, image row 0 takes
    // row 2 and row 1 stays.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&image.pixels[size_t(y) * stride], &rows[size_t(size.y - 1 - y) * stride], stride);
    return image;
}
