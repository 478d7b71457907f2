#include "engine/render/assets/model.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model_shape.h"

void Model::Describe(Fields<Model>& fields) {
    fields.Inherit<Asset>();
    fields.Required("shapes", &Model::shapes);
    fields.Optional("materials", &Model::materials);
}

Model::Model() = default;
Model::~Model() = default;

const MeshData& Model::Mesh() const {
    if (_mesh) return *_mesh;
    // Data cannot ask for others; code that does gets the nearest.
    const auto subMeshOf = [](const ModelShape& shape) {
        return Clamp(shape.subMesh.value, 0, SubMeshIndex::MaxSubMeshes - 1);
    };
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
    if (!data.subMeshes.empty())
        data.subMeshes.back().indexCount =
            static_cast<uint32_t>(data.indices.size()) - data.subMeshes.back().firstIndex;
    _bounds = data.ComputeBounds();
    return data;
}

Bounds Model::GetBounds() const {
    Mesh();
    return _bounds;
}

void Model::Rebuild() {
    _mesh.reset();
    ++_version;
}
