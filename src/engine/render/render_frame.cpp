/*
 * Draws the queued cameras, lights and items with GL. DrawFrame takes the cameras in order, picks
 * a framebuffer for each and hands it to DrawCamera, which fills `pass`, renders the shadow map,
 * clears, culls, sorts and draws. Screen cameras that want FXAA share a scene buffer that is
 * resolved to the screen later. Programs are built on first use and kept by key. The bound
 * program, material, block and state are remembered to skip repeated GL calls, so code that
 * changes GL behind them has to reset what it touched.
 */
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/log.h"
#include "engine/render/render_backend.h"

namespace {

// The enumerator's value is the index, so the table has to keep the order in which CompareFunction
// is declared.
GLenum ToGl(CompareFunction compare) {
    constexpr GLenum Values[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return Values[static_cast<int>(compare)];
}

// Indexed by the enumerator like the table above. GL_INCR and GL_DECR stop at the ends of the
// stencil range instead of wrapping round.
GLenum ToGl(StencilOperation operation) {
    constexpr GLenum Values[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
    return Values[static_cast<int>(operation)];
}

// A single number fills all four components, so 0.5 given to a vec3 uniform arrives as (0.5, 0.5,
// 0.5). Null and kinds with no vector form, such as a texture, give zeros.
Vec4 AsVector(const MaterialValue* value) {
    if (!value) return Vec4(0);
    if (auto* number = std::get_if<float>(value)) return Vec4(*number);
    if (auto* vector = std::get_if<Vec4>(value)) return *vector;
    if (auto* color = std::get_if<Color>(value)) return {color->r, color->g, color->b, color->a};
    return Vec4(0);
}

// Rounds the edges, not the size, so rectangles that touch still touch in pixels. With x 10.4 and
// width 20.4 the edges are 10 and 31 and the width 21, where rounding the width alone would give
// 20.
PixelRect ToPixels(const Vec4& pixels) {
    const int x = RoundToInt(pixels.x), y = RoundToInt(pixels.y);
    return {x, y, RoundToInt(pixels.x + pixels.z) - x, RoundToInt(pixels.y + pixels.w) - y};
}

// GL counts rows from the bottom of the drawable.
int GlY(const TargetBinding& target, const PixelRect& rect) {
    // For a target 600 high with origin 0, a rectangle at y 100 and height 50 starts at GL row
    // 450.
    return target.glOrigin.y + target.size.y - (rect.y + rect.height);
}

// The scissor is set along with the viewport because glClear ignores the viewport: without it a
// camera covering part of a target would clear the whole.
void SetGlViewport(const TargetBinding& target, const PixelRect& rect) {
    glViewport(target.glOrigin.x + rect.x, GlY(target, rect), rect.width, rect.height);
    glScissor(target.glOrigin.x + rect.x, GlY(target, rect), rect.width, rect.height);
}

// The camera axis' depth of a box, for sorting.
float ViewDepth(const CameraView& camera, const Bounds& bounds) {
    // Measured to the centre of the box along the view direction; it is negative for a centre
    // behind the camera.
    return glm::dot(bounds.Center() - camera.pose.position, camera.pose.rotation * Axes::Forward);
}

}  // namespace

void SetUniform(const GlProgram::Property& property, const MaterialValue* value,
                const std::unordered_map<uint32_t, GpuTexture>& textures) {
    const Vec4 vector = AsVector(value);
    // Arrays take floats only, at most 64 of them. Elements the list does not reach are sent as
    // zero, so a list of 3 for an array of 8 leaves no values of an earlier draw in the last 5.
    if (property.count > 1) {
        if (property.type != GL_FLOAT) return;
        std::array<float, 64> values{};
        const size_t count = std::min(static_cast<size_t>(property.count), values.size());
        if (const FloatList* list = value ? std::get_if<FloatList>(value) : nullptr)
            std::copy_n(list->begin(), std::min(list->size(), count), values.begin());
        glUniform1fv(property.location, static_cast<GLsizei>(count), values.data());
        return;
    }
    switch (property.type) {
        case GL_FLOAT: glUniform1f(property.location, vector.x); break;
        case GL_FLOAT_VEC2: glUniform2f(property.location, vector.x, vector.y); break;
        case GL_FLOAT_VEC3: glUniform3f(property.location, vector.x, vector.y, vector.z); break;
        case GL_FLOAT_VEC4: glUniform4f(property.location, vector.x, vector.y, vector.z, vector.w); break;
        // The cast drops the fraction: 2.9 is sent as 2.
        case GL_INT: glUniform1i(property.location, static_cast<int>(vector.x)); break;
        case GL_FLOAT_MAT4: {
            // A missing value, or one of another type, becomes the identity matrix here and not
            // zeros.
            const Mat4* matrix = value ? std::get_if<Mat4>(value) : nullptr;
            const Mat4 used = matrix ? *matrix : Mat4(1);
            glUniformMatrix4fv(property.location, 1, GL_FALSE, glm::value_ptr(used));
            break;
        }
        case GL_SAMPLER_2D: {
            const TextureHandle* handle = value ? std::get_if<TextureHandle>(value) : nullptr;
            auto found = handle ? textures.find(handle->id) : textures.end();
            // Unit 0 is made active again after the bind, so a bind elsewhere does not land on
            // this property's unit by accident.
            glActiveTexture(GL_TEXTURE0 + property.textureUnit);
            glBindTexture(GL_TEXTURE_2D, found != textures.end() ? found->second.id : 0);
            glActiveTexture(GL_TEXTURE0);
            break;
        }
        default: break;
    }
}

// Works on a copy and replaces each Auto it handles with a definite choice, so the drawing code
// compares against real values only. Choices made explicitly pass through unchanged, apart from
// the resolution's limits.
RenderSettings Renderer::Backend::Resolve(const RenderSettings& settings) const {
    RenderSettings resolved = settings;
    ShadowSettings& shadows = resolved.shadows;
    // The cheap path measured fastest on a software rasteriser: one tap from a kept map, and FXAA.
    if (shadows.quality == ShadowQuality::Auto)
        shadows.quality = software ? ShadowQuality::OneTap : ShadowQuality::FourTaps;
    if (shadows.caching == ShadowCaching::Auto)
        shadows.caching = software ? ShadowCaching::Cached : ShadowCaching::Live;
    if (resolved.antiAliasing == AntiAliasing::Auto) resolved.antiAliasing = AntiAliasing::Fxaa;
    shadows.resolution = Clamp(shadows.resolution, 16, 4096);
    return resolved;
}

void Renderer::Backend::DrawFrame(FrameStats& frameStats) {
    // The draw functions count into `stats` without a null check, so they may run only between
    // this line and the reset at the end.
    stats = &frameStats;
    // GL may have been changed since the last frame, so nothing remembered is relied on and the
    // first draw sets its program, state and properties in full.
    boundProgram = 0;
    boundMaterial = nullptr;
    ForgetState();
    // Sorts indices and leaves `cameras` in place. Cameras of equal order keep the order they were
    // added in: orders 1, 0, 0 are drawn as cameras 1, 2, 0.
    std::vector<size_t> order(cameras.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return cameras[a].order < cameras[b].order; });
    sceneBufferInUse = false;
    for (size_t index : order) {
        const CameraView& camera = cameras[index];
        const bool screenThroughFxaa = Resolve(camera.settings).antiAliasing == AntiAliasing::Fxaa;
        // A camera with a target of its own leaves the screen as it is.
        const TargetBinding target = camera.target ? BindingFor(camera, false) : ScreenBinding(screenThroughFxaa);
        if (target.size.x <= 0 || target.size.y <= 0) continue;
        DrawCamera(camera, target, index);
        if (camera.afterRender) {
            finishingThroughFxaa = screenThroughFxaa;
            // Set only while the callback runs, after this camera's drawing has ended and before
            // the next one begins.
            betweenCameras = true;
            camera.afterRender(*renderer);
            betweenCameras = false;
        }
    }
    // The last screen camera may have left its picture in the scene buffer, and it reaches the
    // screen only through this resolve.
    if (sceneBufferInUse) ResolveFxaa();
    sceneBufferInUse = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on would also limit later clears of the drawable.
    glDisable(GL_SCISSOR_TEST);
    stats = nullptr;
}

// Switches between the two screen paths as late as possible. With cameras FXAA, FXAA, plain, the
// first two share the scene buffer, and it is resolved once before the third, which then draws on
// top without being smoothed.
TargetBinding Renderer::Backend::ScreenBinding(bool throughFxaa) {
    if (sceneBufferInUse && !throughFxaa) {
        ResolveFxaa();
        sceneBufferInUse = false;
    }
    if (throughFxaa && !sceneBufferInUse) {
        EnsureSceneBuffer({gameViewport.width, gameViewport.height});
        sceneBufferInUse = true;
    }
    // A default camera has no target, which sends BindingFor down its screen branch.
    const CameraView none;
    return BindingFor(none, throughFxaa);
}

// DrawFullScreen reads nothing but the block it is given, so the block is put together here: the
// source texture and its size override the material's values, and the program's defaults fill only
// names still unset. The source size must not be zero, since it is divided by.
void Renderer::Backend::BlitTo(const TargetBinding& target, const GpuTarget& source, const GlProgram& program,
                               const PropertyBlock* material) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    SetGlViewport(target, {0, 0, target.size.x, target.size.y});
    PropertyBlock properties;
    if (material) properties = *material;
    properties.SetTexture("_MainTex", source.color);
    properties.SetVector("_MainTex_TexelSize",
                         Vec4(1.0f / source.size.x, 1.0f / source.size.y, source.size.x, source.size.y));
    for (const auto& [name, value] : program.defaults.Entries())
        if (!properties.Find(name)) properties.Set(name, value);
    DrawFullScreen(program, properties);
}

TargetBinding Renderer::Backend::BindingFor(const CameraView& camera, bool throughFxaa) {
    if (camera.target) {
        auto found = targets.find(camera.target.id);
        // An unknown target gives a binding of size zero, which DrawFrame skips.
        if (found == targets.end()) return {};
        return {found->second.framebuffer, found->second.size, {0, 0}};
    }
    const Vec2Int size{gameViewport.width, gameViewport.height};
    if (throughFxaa) return {sceneFramebuffer, size, {0, 0}};
    // The viewport's y counts from the top and GL's from the bottom: in a drawable 1080 high, a
    // viewport at y 100 and height 800 has its origin at row 180.
    return {0, size, {gameViewport.x, drawable.y - gameViewport.y - gameViewport.height}};
}

// Rebuilt only when the viewport's size changes. The first call deletes names that are still 0,
// which GL ignores.
void Renderer::Backend::EnsureSceneBuffer(Vec2Int size) {
    if (size == sceneSize && sceneFramebuffer) return;
    glDeleteFramebuffers(1, &sceneFramebuffer);
    glDeleteTextures(1, &sceneColor);
    glDeleteRenderbuffers(1, &sceneDepth);
    sceneSize = size;
    if (!MakeColorTarget(size, sceneColor, sceneDepth, sceneFramebuffer))
        Log::Error("The {}x{} picture buffer for anti-aliasing is incomplete", size.x, size.y);
}

void Renderer::Backend::ResolveFxaa() {
    const TargetBinding screen{0, sceneSize, {gameViewport.x, drawable.y - gameViewport.y - gameViewport.height}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    SetGlViewport(screen, {0, 0, sceneSize.x, sceneSize.y});
    PropertyBlock properties;
    properties.Set("texelSize", Vec4(1.0f / sceneSize.x, 1.0f / sceneSize.y, 0, 0));
    // SetUniform finds textures by handle, and the scene colour has none, so it is registered
    // under a borrowed id for this one draw. NewId counts up from 1 and is far from this value.
    // The erase drops only the table entry; the GL texture stays with the scene buffer.
    const uint32_t sceneHandle = 0xFFFFFFFF;
    textures[sceneHandle] = {sceneColor, sceneSize};
    properties.Set("sceneTexture", TextureHandle{sceneHandle});
    DrawFullScreen(fxaa, properties);
    textures.erase(sceneHandle);
}

void Renderer::Backend::DrawFullScreen(const GlProgram& program, const PropertyBlock& properties) {
    // A program that failed to build has id 0 and draws nothing.
    if (!program.id) return;
    RenderState fullScreen;
    fullScreen.depthTest = false;
    fullScreen.depthWrite = false;
    fullScreen.cull = CullMode::Off;
    ApplyState(fullScreen, false);
    glUseProgram(program.id);
    boundProgram = program.id;
    // The uniforms are about to be overwritten from another block, so the next mesh draw has to
    // send its material again even if it uses the same program.
    boundMaterial = nullptr;
    for (const GlProgram::Property& property : program.properties)
        SetUniform(property, properties.Find(property.name), textures);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
}

void Renderer::Backend::Clear(const CameraView& camera) {
    if (camera.clear == CameraClear::Nothing) return;
    // glClear obeys the write masks: after a draw with depth writes off, the depth would stay
    // uncleared. The masks are opened directly, past ApplyState, so the remembered state is
    // dropped as well.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ForgetState();
    GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (camera.clear == CameraClear::Color) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // Passes mark the stencil (outlines, masks) for their own camera only: a later camera starts from a clean one.
    if (camera.clear == CameraClear::DepthOnly) bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glClearDepthf(1);
    glClearStencil(0);
    glClear(bits);
    // The sky goes over the cleared area with depth test and depth writes off. Depth stays at 1,
    // so the items drawn later cover it. It reads `pass.settings`, which DrawCamera has to fill
    // before clearing.
    if (camera.clear == CameraClear::Sky) {
        PropertyBlock properties;
        properties.SetColor("skyTop", pass.settings.skyTop);
        properties.SetColor("skyHorizon", pass.settings.skyHorizon);
        DrawFullScreen(sky, properties);
    }
}

void Renderer::Backend::DrawCamera(const CameraView& camera, const TargetBinding& target, size_t cameraIndex) {
    pass = {};
    pass.camera = &camera;
    pass.target = target;
    pass.viewport = ToPixels(camera.PixelViewport(target.size));
    pass.settings = Resolve(camera.settings);
    pass.viewProjection = camera.ViewProjectionMatrix(target.size);
    pass.eye = camera.pose.position;
    // A new stamp makes every program count as stale, so UseProgram sends the camera's uniforms
    // again, once per program.
    pass.stamp = nextStamp++;
    // The first light sharing a layer bit with the camera wins; later ones do not affect this
    // camera.
    for (const DirectionalLight& light : lights)
        if (light.layerMask & camera.layerMask) {
            pass.light = &light;
            break;
        }
    const ShadowSettings& shadows = pass.settings.shadows;
    if (pass.light && pass.light->castsShadows && shadows.quality != ShadowQuality::Off) {
        // The light's position in `lights` tells RenderShadow which light it is working for, so
        // `pass.light` has to point into that vector.
        const size_t lightIndex = static_cast<size_t>(pass.light - lights.data());
        pass.shadow = RenderShadow(lightIndex, *pass.light, camera, shadows, shadows.caching == ShadowCaching::Cached);
        pass.shadowTaps = pass.shadow ? (shadows.quality == ShadowQuality::OneTap ? 1 : 4) : 0;
    }
    (void)cameraIndex;

    // Bound only after RenderShadow, which fills shadow maps through framebuffers of their own.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    SetGlViewport(target, pass.viewport);
    Clear(camera);

    const Frustum frustum = Frustum::FromMatrix(pass.viewProjection);
    std::vector<DrawEntry> entries;
    entries.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const RenderItem& item = items[i];
        // The mask keeps the shift within 32 bits: layer 33 counts as layer 1.
        if (!item.material || !(camera.layerMask & (1u << (item.layer & 31)))) continue;
        const GpuMesh* mesh = FindMesh(item.mesh);
        if (!mesh || mesh->parts.empty()) continue;
        const Bounds bounds = mesh->bounds.Transformed(item.world);
        if (!frustum.Intersects(bounds)) {
            ++stats->culled;
            continue;
        }
        // An item that receives no shadows uses the variant with 0 taps, the same one used when
        // the camera has no shadow map.
        const GlProgram* program = ProgramFor(*item.material, item.receivesShadows ? pass.shadowTaps : 0);
        if (!program) continue;
        entries.push_back({&item, mesh, program, ViewDepth(camera, bounds), i});
    }
    // Queue first, for opaque and translucent alike; then state changes and front to back for opaque queues, and
    // back to front for translucent ones. Submission order settles ties, so the order never depends on addresses.
    std::sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
        const int queueA = a.item->material->Queue(), queueB = b.item->material->Queue();
        if (queueA != queueB) return queueA < queueB;
        if (queueA <= RenderQueue::AlphaTest) {
            if (a.program->id != b.program->id) return a.program->id < b.program->id;
            if (a.depth != b.depth) return a.depth < b.depth;
        } else if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.index < b.index;
    });

    // Marks the time in which the hooks and item draws run with this camera's pass filled in.
    pass.active = true;
    if (camera.beforeDraw) camera.beforeDraw(*renderer);
    for (const DrawEntry& entry : entries) Draw(entry);
    if (camera.afterDraw) camera.afterDraw(*renderer);
    // A hook may have narrowed the scissor, so it is put back to the full viewport.
    ClipTo(pass.viewport);
    pass.active = false;
}

void Renderer::Backend::ClipTo(const PixelRect& rect) {
    const PixelRect& view = pass.viewport;
    const int left = std::max(rect.x, view.x), top = std::max(rect.y, view.y);
    const int right = std::min(rect.x + rect.width, view.x + view.width);
    const int bottom = std::min(rect.y + rect.height, view.y + view.height);
    // Rectangles that do not overlap would give a negative size, which glScissor rejects: a view
    // from 0 to 100 and a rectangle starting at 120 give -20, held at 0.
    const PixelRect clipped{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    glScissor(pass.target.glOrigin.x + clipped.x, GlY(pass.target, clipped), clipped.width, clipped.height);
}

// Each mix of shader, tap count, pass and keywords is a program of its own, built on first
// request. A missing shader or failed build is kept too, with id 0, so its error is logged once
// and later calls just return null. The returned pointer survives later insertions, because an
// unordered_map does not move its elements; the draw entries depend on that.
const GlProgram* Renderer::Backend::ProgramFor(const Material& material, int shadowTaps, int fullScreenPass) {
    std::string key = material.Shader() + "|" + std::to_string(shadowTaps);
    if (fullScreenPass >= 0) key += "|pass" + std::to_string(fullScreenPass);
    for (const std::string& keyword : material.Keywords()) key += "|" + keyword;
    auto found = programs.find(key);
    if (found == programs.end()) {
        auto source = shaders.find(material.Shader());
        if (source == shaders.end()) {
            Log::Error("No shader is named {}", material.Shader());
            found = programs.emplace(key, GlProgram{}).first;
        } else {
            std::string defines = "#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n";
            for (const std::string& keyword : material.Keywords()) defines += "#define " + keyword + " 1\n";
            if (fullScreenPass >= 0) defines += "#define PASS " + std::to_string(fullScreenPass) + "\n";
            const std::string all = source->second.defines + "\n" + defines;
            std::string error;
            GlProgram program = BuildProgram(ProgramPrelude(true, all) + source->second.vertex,
                                             ProgramPrelude(false, all) + source->second.fragment, error);
            if (!error.empty()) Log::Error("Shader {} did not build: {}", material.Shader(), error);
            program.defaults = source->second.defaults;
            found = programs.emplace(key, std::move(program)).first;
        }
    }
    return found->second.id ? &found->second : nullptr;
}

void Renderer::Backend::UseProgram(const GlProgram& program) {
    if (boundProgram != program.id) {
        glUseProgram(program.id);
        boundProgram = program.id;
        boundMaterial = nullptr;
    }
    // Uniform values stay with their program, so they are sent once per camera and program. The
    // stamp is only bookkeeping, hence the cast on a const program.
    if (program.cameraStamp == pass.stamp) return;
    const_cast<GlProgram&>(program).cameraStamp = pass.stamp;
    const RenderSettings& settings = pass.settings;
    const auto vector3 = [&](EngineUniform uniform, const Vec3& value) {
        if (program.Location(uniform) >= 0) glUniform3fv(program.Location(uniform), 1, glm::value_ptr(value));
    };
    const auto color3 = [&](EngineUniform uniform, const Color& value) {
        vector3(uniform, {value.r, value.g, value.b});
    };
    glUniformMatrix4fv(program.Location(EngineUniform::ViewProjection), 1, GL_FALSE,
                       glm::value_ptr(pass.viewProjection));
    vector3(EngineUniform::Eye, pass.eye);
    const DirectionalLight* light = pass.light;
    // Without a light the colour is black, so the direction only has to be a valid one.
    vector3(EngineUniform::SunDirection, light ? Normalized(light->direction) : Axes::Up);
    color3(EngineUniform::SunColor, light ? light->color : Colors::Black);
    color3(EngineUniform::AmbientSky, settings.ambientSky);
    color3(EngineUniform::AmbientGround, settings.ambientGround);
    glUniform2f(program.Location(EngineUniform::WallShade), settings.wallShade, settings.wallShadeHeight);
    const Color& fog = settings.fogColor;
    // A maximum of 0 in the fourth component turns fog off without needing another program.
    glUniform4f(program.Location(EngineUniform::FogColor), fog.r, fog.g, fog.b, settings.fog ? settings.fogMaximum : 0);
    glUniform2f(program.Location(EngineUniform::FogRange), settings.fogStart, settings.fogEnd);
    glUniform2f(program.Location(EngineUniform::Viewport), float(pass.viewport.width), float(pass.viewport.height));
    const ShadowMap* shadow = pass.shadow;
    glUniformMatrix4fv(program.Location(EngineUniform::ShadowMatrix), 1, GL_FALSE,
                       glm::value_ptr(shadow ? shadow->matrix : Mat4(1)));
    // Softness is given in texels and divided by the resolution to become map coordinates: 2 at
    // 1024 is about 0.002. The third component tells the shader whether there is a map.
    glUniform4f(program.Location(EngineUniform::ShadowParams),
                shadow ? shadow->texel * settings.shadows.normalOffset : 0,
                shadow ? settings.shadows.softness / shadow->resolution : 0, shadow ? 1.0f : 0.0f, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow ? shadow->sampled : 0);
}

// Winding is compared apart from the rest, since it comes from the object and not the material: a
// mirrored copy with the same material changes only the front face.
void Renderer::Backend::ApplyState(const RenderState& wanted, bool mirroredWinding) {
    if (!stateKnown || mirroredWinding != mirrored) {
        // Front faces wind clockwise on screen in these left-handed axes; a mirrored object turns them round.
        glFrontFace(mirroredWinding ? GL_CCW : GL_CW);
        mirrored = mirroredWinding;
    }
    if (stateKnown && wanted == state) return;
    const auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    enable(GL_DEPTH_TEST, wanted.depthTest);
    glDepthMask(wanted.depthWrite ? GL_TRUE : GL_FALSE);
    glDepthFunc(ToGl(wanted.depthCompare));
    enable(GL_CULL_FACE, wanted.cull != CullMode::Off);
    glCullFace(wanted.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    enable(GL_BLEND, wanted.blend != BlendMode::Opaque);
    switch (wanted.blend) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            // Alpha has its own factors so that a transparent target collects coverage: a source
            // alpha of 0.5 over 0 leaves 0.5, where the colour factors would leave 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    const GLboolean color = wanted.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    enable(GL_POLYGON_OFFSET_FILL, wanted.depthOffset != 0);
    // Negative values pull the surface towards the viewer, so it wins over a coplanar one.
    if (wanted.depthOffset != 0) glPolygonOffset(-1, -wanted.depthOffset);
    const StencilState& stencil = wanted.stencil;
    enable(GL_STENCIL_TEST, stencil.enabled);
    glStencilFunc(ToGl(stencil.compare), stencil.reference, stencil.readMask);
    glStencilOp(ToGl(stencil.fail), ToGl(stencil.depthFail), ToGl(stencil.pass));
    glStencilMask(stencil.writeMask);
    state = wanted;
    stateKnown = true;
}

// The draw's block wins over the material, the material over the globals, and the globals over the
// shader's defaults. The early return compares addresses, not contents, so materials and blocks
// have to stay unchanged while the frame is drawn.
void Renderer::Backend::ApplyProperties(const GlProgram& program, const Material& material,
                                        const PropertyBlock* block) {
    if (boundMaterial == &material && boundBlock == block) return;
    for (const GlProgram::Property& property : program.properties) {
        const MaterialValue* value = block ? block->Find(property.name) : nullptr;
        if (!value) value = material.Properties().Find(property.name);
        if (!value) value = globals.Find(property.name);
        if (!value) value = program.defaults.Find(property.name);
        SetUniform(property, value, textures);
    }
    boundMaterial = &material;
    boundBlock = block;
}

void Renderer::Backend::Draw(const DrawEntry& entry) {
    const RenderItem& item = *entry.item;
    const GlProgram& program = *entry.program;
    // Comes first because glUniform calls act on the current program, and because a change of
    // program clears `boundMaterial`, which makes ApplyProperties send everything again.
    UseProgram(program);
    // A negative determinant means the object is mirrored: a scale of (-1, 1, 1) gives -1.
    ApplyState(item.material->State(), glm::determinant(Mat3(item.world)) < 0);
    ApplyProperties(program, *item.material, item.properties);
    glUniformMatrix4fv(program.Location(EngineUniform::Model), 1, GL_FALSE, glm::value_ptr(item.world));
    if (program.Location(EngineUniform::NormalMatrix) >= 0) {
        // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of 2
        // along x halves the normal's x. It is computed only for programs that use it.
        const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(item.world)));
        glUniformMatrix3fv(program.Location(EngineUniform::NormalMatrix), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    // An index outside the mesh takes the nearest part: with 3 parts, -1 draws part 0 and 5 draws
    // part 2.
    const MeshData::SubMesh part =
        entry.mesh->parts[Clamp(item.subMesh, 0, static_cast<int>(entry.mesh->parts.size()) - 1)];
    if (part.indexCount == 0) return;
    glBindVertexArray(entry.mesh->vertexArray);
    // GL wants the start as a byte offset into the index buffer: first index 300 becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(part.firstIndex) * sizeof(uint32_t)));
    ++stats->drawCalls;
    stats->triangles += static_cast<int>(part.indexCount / 3);
}
