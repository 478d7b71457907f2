#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/material.h"
#include "engine/render/render_backend.h"

namespace {

// A one-texel border stays clear, so that lookups beyond the map read as lit.
constexpr int ClearBorder = 3;

// A kept map's area moves in steps of this share of the shadow distance (0.125: 5 m of 40), not texel by texel,
// or it would be drawn again at nearly every frame of driving and keeping it would save nothing.
constexpr float KeptAreaStep = 0.125f;

void MakeDepthMap(GLuint& texture, GLuint& framebuffer, int resolution) {
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &framebuffer);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

// Where the camera looks at the ground, or a point ahead of it when it looks above the horizon.
Vec3 Focus(const CameraView& camera, const DirectionalLight& light, float distance) {
    if (light.pinned) return light.center;
    const Vec3 forward = camera.pose.rotation * Axes::Forward;
    const Vec3& eye = camera.pose.position;
    if (forward.y < -0.05f) {
        const float along = Clamp((light.groundHeight - eye.y) / forward.y, 0.0f, camera.farPlane);
        return eye + forward * along;
    }
    return eye + forward * distance;
}

// The texels a caster may cover: its box's corners as the map sees them, grown by a texel, since rasterising covers
// only texels whose centres lie inside its triangles. Clipped to the map within its clear border.
TexelArea Reach(const Bounds& box, const Mat4& matrix, int resolution) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z);
        const Vec2 texel = (Vec2(matrix * Vec4(point, 1)) * 0.5f + 0.5f) * float(resolution);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    const Vec2 first(ClearBorder), end(float(resolution - ClearBorder));
    return {Vec2Int(glm::clamp(glm::floor(low) - 1.0f, first, end)),
            Vec2Int(glm::clamp(glm::ceil(high) + 1.0f, first, end))};
}

void Include(TexelArea& area, const TexelArea& other) {
    if (other.IsEmpty()) return;
    if (area.IsEmpty()) {
        area = other;
        return;
    }
    area.min = glm::min(area.min, other.min);
    area.max = glm::max(area.max, other.max);
}

// Puts the kept map's depths back into the live map over `area`.
void CopyKept(const ShadowMap& map, const TexelArea& area) {
    if (area.IsEmpty()) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, map.cacheFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map.framebuffer);
    glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, area.min.x, area.min.y, area.max.x, area.max.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

bool CastsShadow(const RenderItem& item, const DirectionalLight& light) {
    return item.castsShadows && item.material && (light.layerMask & (1u << (item.layer & 31))) &&
           item.material->State().blend == BlendMode::Opaque && item.material->State().depthWrite;
}

}  // namespace

const ShadowMap* Renderer::Backend::RenderShadow(size_t lightIndex, const DirectionalLight& light,
                                                 const CameraView& camera, const ShadowSettings& settings,
                                                 bool cached) {
    if (shadowMaps.size() <= lightIndex) shadowMaps.resize(lightIndex + 1);
    ShadowMap& map = shadowMaps[lightIndex];
    const int resolution = settings.resolution;
    if (map.resolution != resolution || !map.texture) {
        MakeDepthMap(map.texture, map.framebuffer, resolution);
        map.resolution = resolution;
        map.cacheValid = false;
        map.liveFollowsCache = false;
        if (map.cacheTexture) MakeDepthMap(map.cacheTexture, map.cacheFramebuffer, resolution);
    }
    if (cached && !map.cacheTexture) MakeDepthMap(map.cacheTexture, map.cacheFramebuffer, resolution);

    // A stable fit moves the area in whole texels so that shadow edges do not crawl as the camera moves.
    const float halfWidth = settings.distance, halfHeight = settings.distance * 0.75f;
    const Quat rotation = LookRotation(-Normalized(light.direction));
    const Vec3 right = rotation * Axes::Right, up = rotation * Axes::Up, ahead = rotation * Axes::Forward;
    const Vec3 focus = Focus(camera, light, settings.distance);
    const Vec2 texelSize(2 * halfWidth / resolution, 2 * halfHeight / resolution);
    const auto snap = [](float value, float step) { return std::round(value / step) * step; };
    // Steps of whole texels, so that a kept area still lands on the texel grid.
    const Vec2 step =
        cached ? glm::max(glm::round(Vec2(settings.distance * KeptAreaStep) / texelSize), Vec2(1)) * texelSize
               : texelSize;
    const float along = glm::dot(focus, ahead);
    const bool closeFit = !cached && settings.projection == ShadowProjection::CloseFit;
    const Vec3 center = closeFit
                            ? focus
                            : right * snap(glm::dot(focus, right), step.x) + up * snap(glm::dot(focus, up), step.y) +
                                  ahead * (cached ? snap(along, step.x) : along);
    const Mat4 view = glm::inverse(ComposeMatrix(center, rotation, Vec3(1)));
    map.matrix =
        glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, -2 * settings.distance, 2 * settings.distance) *
        view;
    map.texel = std::max(texelSize.x, texelSize.y);

    const Frustum frustum = Frustum::FromMatrix(map.matrix);
    std::vector<const RenderItem*> still, moving;
    TexelArea movingReach;
    uint64_t key = Mix(1469598103934665603ull, glm::value_ptr(map.matrix), sizeof(Mat4));
    for (const RenderItem& item : items) {
        if (!CastsShadow(item, light)) continue;
        const GpuMesh* mesh = FindMesh(item.mesh);
        if (!mesh || mesh->parts.empty()) continue;
        const Bounds bounds = mesh->bounds.Transformed(item.world);
        if (!frustum.Intersects(bounds)) continue;
        if (cached && item.isStatic) {
            still.push_back(&item);
            key = Mix(key, &item.mesh, sizeof item.mesh);
            key = Mix(key, &item.subMesh, sizeof item.subMesh);
            key = Mix(key, glm::value_ptr(item.world), sizeof(Mat4));
        } else {
            moving.push_back(&item);
            if (cached) Include(movingReach, Reach(bounds, map.matrix, resolution));
        }
    }

    RenderState casterState;
    casterState.depthCompare = CompareFunction::Less;
    casterState.colorWrite = false;
    const auto drawCasters = [&](const std::vector<const RenderItem*>& casters) {
        glUseProgram(shadowCaster.id);
        boundProgram = shadowCaster.id;
        glUniformMatrix4fv(shadowCaster.Location(EngineUniform::ViewProjection), 1, GL_FALSE,
                           glm::value_ptr(map.matrix));
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.6f, 2);
        for (const RenderItem* item : casters) {
            const GpuMesh& mesh = *FindMesh(item->mesh);
            ApplyState(casterState, glm::determinant(Mat3(item->world)) < 0);
            glUniformMatrix4fv(shadowCaster.Location(EngineUniform::Model), 1, GL_FALSE, glm::value_ptr(item->world));
            const MeshData::SubMesh part = mesh.parts[Clamp(item->subMesh, 0, static_cast<int>(mesh.parts.size()) - 1)];
            glBindVertexArray(mesh.vertexArray);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(size_t(part.firstIndex) * sizeof(uint32_t)));
            ++stats->shadowDraws;
            stats->triangles += static_cast<int>(part.indexCount / 3);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        ForgetState();
    };
    const auto begin = [&](GLuint framebuffer, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, resolution, resolution);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        ForgetState();
        if (clear) {
            glClearDepthf(1);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(ClearBorder, ClearBorder, resolution - 2 * ClearBorder, resolution - 2 * ClearBorder);
    };

    if (!cached) {
        begin(map.framebuffer, true);
        drawCasters(moving);
        map.liveFollowsCache = false;
        map.sampled = map.texture;
        return &map;
    }
    if (!map.cacheValid || key != map.cacheKey) {
        begin(map.cacheFramebuffer, true);
        drawCasters(still);
        map.cacheKey = key;
        map.cacheValid = true;
        map.liveFollowsCache = false;
    }
    if (moving.empty()) {
        map.sampled = map.cacheTexture;
        return &map;
    }
    // The live map is the kept one with the moving casters drawn over it. Copying the whole map each frame cost as
    // much as drawing without shadows, so only the texels the moving casters covered last time are put back, and
    // this time's are drawn within their own reach.
    CopyKept(map, map.liveFollowsCache ? map.liveChanged : TexelArea{Vec2Int(0), Vec2Int(resolution)});
    map.liveFollowsCache = true;
    map.liveChanged = movingReach;
    begin(map.framebuffer, false);
    const Vec2Int reachSize = movingReach.max - movingReach.min;
    glScissor(movingReach.min.x, movingReach.min.y, reachSize.x, reachSize.y);
    drawCasters(moving);
    map.sampled = map.texture;
    return &map;
}
