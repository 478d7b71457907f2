// A model: designer data that lists shapes (model_shape.h), meshed once on first use and shared by everything that
// draws it. Colours are per vertex; a shape's `subMesh` puts it into a sub-mesh of its own, so that it can take
// another material (glass, a translucent contact shadow). `materials` are what a renderer draws the sub-meshes with
// unless it names its own. Metres, in the model's own space.
//
// Code may derive from the designed mesh at run time without changing it: one more sub-mesh of every triangle, for a
// material that draws the whole model over its parts (an outline), and a normal per vertex for the outline pass to
// push the surface out along. The GPU draws the designed mesh with these (`DrawnMesh`); `Mesh`, the bounds and the
// sub-mesh count stay as designed.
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
    /// Changes with every `Rebuild` and every derivation, so that uploaded copies know they are stale.
    uint64_t Version() const { return _version; }

    /// The sub-mesh of all designed triangles in order, after the designed ones. Only a model of two or more
    /// sub-meshes takes it; with one, that one already covers everything.
    bool HasWholeSubMesh() const { return _wholeSubMesh; }
    void SetWholeSubMesh(bool on);
    /// The sub-mesh that materials beyond the designed sub-meshes draw: the whole one if there is one, else the last.
    int OverlaySubMesh() const { return _wholeSubMesh ? SubMeshCount() : SubMeshCount() - 1; }
    /// One a vertex, drawn as the mesh's first extra vector; empty for none. A list of another length than the
    /// vertices is not drawn.
    const std::vector<Vec3>& OutlineNormals() const { return _outlineNormals; }
    void SetOutlineNormals(std::vector<Vec3> normals);
    /// What the GPU draws: the designed mesh with what was derived from it.
    const MeshData& DrawnMesh() const;

private:
    void Derived();

    mutable std::optional<MeshData> _mesh;
    mutable std::optional<MeshData> _drawn;
    bool _wholeSubMesh = false;
    std::vector<Vec3> _outlineNormals;
    mutable Bounds _bounds;
    uint64_t _version = 1;
};
