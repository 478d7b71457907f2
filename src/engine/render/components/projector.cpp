#include "engine/render/components/projector.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/shape_texture.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/render_system.h"

namespace {

/// A surface steeper than this (the cosine of its slope to the projector) gets nothing: the picture would smear
/// down the sides of a box.
constexpr float LeastFacing = 0.3f;
/// Pieces sit this far towards the projector, so that the depth offset need not bridge the whole gap far away.
constexpr float Lift = 0.003f;

/// A polygon cut from one triangle; each of the six planes adds at most one corner.
struct Piece {
    std::array<Vec3, 9> corners;
    int count = 0;
};

/// Keeps the part of `piece` where `Side(point)` is at most `limit`.
template <class Side>
void KeepBelow(Piece& piece, float limit, Side side) {
    Piece kept;
    for (int i = 0; i < piece.count; ++i) {
        const Vec3& a = piece.corners[i];
        const Vec3& b = piece.corners[(i + 1) % piece.count];
        const float da = side(a) - limit, db = side(b) - limit;
        if (da <= 0) kept.corners[kept.count++] = a;
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.corners[kept.count++] = a + (b - a) * (da / (da - db));
    }
    piece = kept;
}

Bounds Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

/// The projector's box in its own space: x across, y up the picture, z away from the projector.
struct Volume {
    Vec3 half{0};  // x and y; z unused
    float nearPlane = 0, farPlane = 0;

    Bounds Box() const { return {{-half.x, -half.y, nearPlane}, {half.x, half.y, farPlane}}; }

    void Clip(Piece& piece) const {
        KeepBelow(piece, half.x, [](const Vec3& p) { return p.x; });
        if (piece.count) KeepBelow(piece, half.x, [](const Vec3& p) { return -p.x; });
        if (piece.count) KeepBelow(piece, half.y, [](const Vec3& p) { return p.y; });
        if (piece.count) KeepBelow(piece, half.y, [](const Vec3& p) { return -p.y; });
        if (piece.count) KeepBelow(piece, farPlane, [](const Vec3& p) { return p.z; });
        if (piece.count) KeepBelow(piece, -nearPlane, [](const Vec3& p) { return -p.z; });
    }

    /// Top left of the picture at the box's top left corner, looking along +z with y up.
    Vec2 Uv(const Vec3& p) const { return {p.x / (2 * half.x) + 0.5f, 0.5f - p.y / (2 * half.y)}; }
};

}  // namespace

void Projector::Describe(Fields<Projector>& fields) {
    fields.Inherit<Component>();
    fields.Optional("orthographicSize", &Projector::orthographicSize);
    fields.Optional("aspectRatio", &Projector::aspectRatio);
    fields.Optional("nearPlane", &Projector::nearPlane);
    fields.Optional("farPlane", &Projector::farPlane);
    fields.Optional("ignoreLayers", &Projector::ignoreLayers);
    fields.Optional("material", &Projector::material);
    fields.Optional("texture", &Projector::texture);
}

Projector::Projector() = default;

Projector::~Projector() = default;

void Projector::SetMaterial(std::shared_ptr<Material> own) {
    _own = std::move(own);
}

Material* Projector::GetMaterial() const {
    if (_own) return _own.get();
    if (MaterialAsset* asset = material.Get()) return asset->Shared().get();
    return nullptr;
}

void Projector::OnEnable() {
    GetWorld().System<RenderSystem>().Add(*this);
}

void Projector::OnDisable() {
    if (_system) _system->Remove(*this);
    _mesh = MeshData{};
}

void Projector::Forget() {
    _handle = {};
    _lastReceivers.clear();
    _lastShape = Vec4(0);
}

void Projector::Draw(RenderSystem& system, const std::vector<MeshRenderer*>& moving,
                     const std::vector<MeshRenderer*>& still) {
    const Vec4 shape{orthographicSize * aspectRatio, orthographicSize, nearPlane, farPlane};
    const Pose pose = Host().GetPose();
    _receivers.clear();
    if (shape.x > 0 && shape.y > 0 && shape.w > shape.z) {
        uint32_t ignored = 0;
        for (const std::string& layer : ignoreLayers) ignored |= 1u << GetWorld().LayerIndex(layer);
        Bounds box;
        for (float x : {-shape.x, shape.x})
            for (float y : {-shape.y, shape.y})
                for (float z : {shape.z, shape.w}) box.Include(pose.position + pose.rotation * Vec3(x, y, z));
        Gather(moving, ignored, box);
        Gather(still, ignored, box);
    }
    if (_receivers != _lastReceivers || Host().PoseVersion() != _lastPose || shape != _lastShape) {
        std::swap(_receivers, _lastReceivers);
        _lastPose = Host().PoseVersion();
        _lastShape = shape;
        Cut(system);
    }
    Material* drawn = GetMaterial();
    if (!drawn || _mesh.indices.empty()) return;
    _item.mesh = _handle;
    _item.material = drawn;
    _item.layer = Host().Layer();
    _item.castsShadows = false;
    _item.receivesShadows = false;
    _item.properties = nullptr;
    if (const ShapeTexture* picture = texture.Get(); picture && !drawn->Properties().Find("_ShadowTex")) {
        _picture.SetTexture("_ShadowTex", system.TextureFor(*picture));
        _item.properties = &_picture;
    }
    system.GetRenderer().Submit(_item);
}

void Projector::Gather(const std::vector<MeshRenderer*>& renderers, uint32_t ignored, const Bounds& box) {
    for (const MeshRenderer* renderer : renderers) {
        // Meshes made at run time (particles, strips) are effects of their own, not surfaces.
        const Model* model = renderer->RuntimeMesh() ? nullptr : renderer->model.Get();
        if (!model || (ignored & (1u << (renderer->Host().Layer() & 31)))) continue;
        if (!renderer->WorldBounds().Overlaps(box)) continue;
        _receivers.push_back({renderer, model->Version(), renderer->Host().PoseVersion()});
    }
}

void Projector::Cut(RenderSystem& system) {
    _mesh.positions.clear();
    _mesh.normals.clear();
    _mesh.colors.clear();
    _mesh.uvs.clear();
    _mesh.indices.clear();
    const Pose pose = Host().GetPose();
    const Mat4 fromProjector = ComposeMatrix(pose.position, pose.rotation, Vec3(1));
    const Mat4 toProjector = glm::inverse(fromProjector);
    const Volume volume{{_lastShape.x, _lastShape.y, 0}, _lastShape.z, _lastShape.w};
    const Vec3 normal = pose.rotation * -Axes::Forward;
    for (const Receiver& receiver : _lastReceivers) {
        const MeshRenderer& renderer = *receiver.renderer;
        const MeshData& mesh = renderer.model->Mesh();
        const Mat4 toLocal = toProjector * renderer.Host().LocalToWorld();
        const float winding = glm::determinant(Mat3(toLocal)) < 0 ? -1.0f : 1.0f;
        // Most of a large receiver lies outside the box: its triangles are first tested in the mesh's own space,
        // against the box's bounds there, and only those that may touch it are turned.
        const Bounds reach = volume.Box().Transformed(glm::inverse(toLocal));
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            // Glass and translucent blobs lie over other surfaces, which take the picture themselves.
            const Material* material = renderer.GetMaterial(subMesh);
            if (material && material->Queue() > RenderQueue::AlphaTest) continue;
            const MeshData::SubMesh part = mesh.GetSubMesh(subMesh);
            for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
                const Vec3& ma = mesh.positions[mesh.indices[i]];
                const Vec3& mb = mesh.positions[mesh.indices[i + 1]];
                const Vec3& mc = mesh.positions[mesh.indices[i + 2]];
                if (!reach.Overlaps(Triangle(ma, mb, mc))) continue;
                const Vec3 a = Vec3(toLocal * Vec4(ma, 1));
                const Vec3 b = Vec3(toLocal * Vec4(mb, 1));
                const Vec3 c = Vec3(toLocal * Vec4(mc, 1));
                if (!volume.Box().Overlaps(Triangle(a, b, c))) continue;
                const Vec3 face = glm::cross(b - a, c - a) * winding;
                const float length = glm::length(face);
                if (length <= 0 || -face.z < LeastFacing * length) continue;
                Piece piece{{a, b, c}, 3};
                volume.Clip(piece);
                if (piece.count < 3) continue;
                const uint32_t first = static_cast<uint32_t>(_mesh.positions.size());
                for (int k = 0; k < piece.count; ++k) {
                    const Vec3& p = piece.corners[k];
                    const Vec3 lifted = Vec3(fromProjector * Vec4(p.x, p.y, p.z - Lift, 1));
                    _mesh.AddVertex(lifted, normal, Colors::White, volume.Uv(p));
                }
                for (int k = 1; k + 1 < piece.count; ++k) _mesh.AddTriangle(first, first + k, first + k + 1);
            }
        }
    }
    if (_mesh.indices.empty()) return;
    Renderer& drawer = system.GetRenderer();
    if (_handle)
        drawer.UpdateMesh(_handle, _mesh);
    else
        _handle = drawer.CreateMesh(_mesh);
}
