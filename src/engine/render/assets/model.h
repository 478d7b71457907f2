// A model: designer data that lists shapes (model_shape.h), meshed once on first use and shared by everything that
// draws it. Colours are per vertex; a shape's `subMesh` puts it into a sub-mesh of its own, so that it can take
// another material (glass, a translucent contact shadow). `materials` are what a renderer draws the sub-meshes with
// unless it names its own. Metres, in the model's own space.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/asset.h"

class MaterialAsset;
class ModelShape;

class Model final : public Asset {
public:
    static void Describe(Fields<Model>& fields);

    Model();
    ~Model() override;

    std::vector<std::unique_ptr<ModelShape>> shapes;
    /// One a sub-mesh, in order; those left out are drawn matte.
    std::vector<Ref<MaterialAsset>> materials;

    /// Meshed on first use; the same data until `Rebuild`.
    const MeshData& Mesh() const;
    Bounds GetBounds() const;
    int SubMeshCount() const { return Mesh().SubMeshCount(); }
    /// After the shapes were changed at run time: the next use meshes them again.
    void Rebuild();
    /// Changes with every `Rebuild`, so that uploaded copies know they are stale.
    uint64_t Version() const { return _version; }

private:
    mutable std::optional<MeshData> _mesh;
    mutable Bounds _bounds;
    uint64_t _version = 1;
};
