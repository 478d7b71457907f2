/*
 * Builds a mesh from the shapes on first use and caches it with its bounds. `DrawnMesh` returns
 * that mesh itself, or a cached copy extended with the whole sub-mesh and outline normals. Changes
 * go through `Derived`, which drops the copy and raises the version.
 */
#include "engine/render/assets/model.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model_shape.h"

void Model::Describe(Fields<Model>& fields) {
    fields.Inherit<Asset>();
    fields.Required("shapes", &Model::shapes);
    fields.Optional("materials", &Model::materials);
}

// Defined here, where `ModelShape` is complete, as destroying the `unique_ptr` list requires.
Model::Model() = default;
Model::~Model() = default;

const MeshData& Model::Mesh() const {
    if (_mesh) return *_mesh;
    // Data cannot ask for others; code that does gets the nearest.
    const auto subMeshOf = [](const ModelShape& shape) {
        return Clamp(shape.subMesh.value, 0, SubMeshIndex::MaxSubMeshes - 1);
    };
    // The highest index used decides: shapes in 0 and 2 give three sub-meshes, the middle one
    // empty, so materials keep their positions.
    int subMeshes = 1;
    for (const auto& shape : shapes)
        if (shape) subMeshes = std::max(subMeshes, subMeshOf(*shape) + 1);
    MeshData& data = _mesh.emplace();
    MeshBuilder builder(data);
    for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
        if (subMeshes > 1) builder.BeginSubMesh();
        for (const auto& shape : shapes) {
            if (!shape || subMeshOf(*shape) != subMesh) continue;
            builder.SetTransform(shape->Placement());
            shape->Build(builder);
        }
    }
    // The last sub-mesh ends where the indices end: 900 indices with a first index of 600 leave
    // 300.
    if (!data.subMeshes.empty())
        data.subMeshes.back().indexCount =
            static_cast<uint32_t>(data.indices.size()) - data.subMeshes.back().firstIndex;
    _bounds = data.ComputeBounds();
    return data;
}

Bounds Model::GetBounds() const {
    // Called for its side effect of filling `_bounds`.
    Mesh();
    return _bounds;
}

void Model::Rebuild() {
    // Ends the life of the data that earlier `Mesh` references point to.
    _mesh.reset();
    Derived();
}

void Model::SetWholeSubMesh(bool on) {
    on = on && SubMeshCount() > 1;
    if (on == _wholeSubMesh) return;
    _wholeSubMesh = on;
    Derived();
}

void Model::SetOutlineNormals(std::vector<Vec3> normals) {
    if (normals.empty() && _outlineNormals.empty()) return;
    _outlineNormals = std::move(normals);
    Derived();
}

void Model::Derived() {
    _drawn.reset();
    ++_version;
}

const MeshData& Model::DrawnMesh() const {
    const MeshData& designed = Mesh();
    const bool normals = !_outlineNormals.empty() && _outlineNormals.size() == designed.VertexCount();
    if (!_wholeSubMesh && !normals) return designed;
    if (_drawn) return *_drawn;
    MeshData& drawn = _drawn.emplace(designed);
    // Covers the existing indices again without copying them, and lands at the position
    // `OverlaySubMesh` returns.
    if (_wholeSubMesh) drawn.subMeshes.push_back({0, static_cast<uint32_t>(drawn.indices.size())});
    // Shapes write no extra vectors of their own, so the normals are the first.
    if (normals) {
        drawn.extraCount = 1;
        drawn.extras.reserve(_outlineNormals.size());
        for (const Vec3& normal : _outlineNormals) drawn.extras.emplace_back(normal, 0);
    }
    return drawn;
}
