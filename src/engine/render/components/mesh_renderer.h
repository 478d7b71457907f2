// Draws a model, or a mesh made at run time, at its object's pose, on its object's layer. Each sub-mesh takes the
// material of the same place in `materials`, else the model's, else plain matte; materials beyond the sub-meshes
// draw the last sub-mesh again (an outline, a highlight over it), or the model's whole sub-mesh when it has one.
//
// Renderers register with the render system while enabled. A moving renderer's place is taken again only when its
// object's pose version changes. Static renderers are merged into a few large meshes when the set of them changes,
// and cost nothing per frame after that.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_item.h"
#include "engine/scene/component.h"

class MaterialAsset;
class Model;
class Renderer;
class RenderSystem;

class MeshRenderer final : public Component {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    MeshRenderer();
    ~MeshRenderer() override;

    Ref<Model> model;
    std::vector<Ref<MaterialAsset>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Never moves: merged with other static renderers into few draws. Set it in code with SetStatic.
    bool isStatic = false;

    void SetStatic(bool still);

    /// A mesh made at run time, drawn in place of the model; `worldSpace` ignores the object's pose.
    void SetMesh(MeshData mesh, bool worldSpace = false);
    void ClearMesh();
    /// Null without a run-time mesh.
    const MeshData* RuntimeMesh() const { return _runtime ? &*_runtime : nullptr; }

    /// Replaces `materials`; nothing changes when the list is the same.
    void SetMaterials(std::vector<Ref<MaterialAsset>> list);
    /// The material that draws item `index`, shared with whoever else uses it.
    const Material* GetMaterial(int index) const;
    /// The materials its items draw with as the lists stand now, shared with whoever else uses them.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials();
    /// Replaces the material of item `index` for this renderer only; beyond the list it adds items.
    void SetSharedMaterial(int index, std::shared_ptr<Material> material);
    /// This renderer's own copy of item `index`'s material, made on first use; changes to it touch no one else.
    Material& OwnMaterial(int index);
    int ItemCount() const { return static_cast<int>(_items.size()); }
    /// Appends a material after every item drawn now.
    void AddMaterial(std::shared_ptr<Material> material);
    /// Takes the first item drawn with this material out of the list, and the later ones move up; false when no
    /// item is.
    bool RemoveMaterial(const Material& material);
    /// Whether an item is drawn with this very material, as the lists stand now.
    bool HasMaterial(const Material& material) const;

    /// Per-draw overrides of the materials' properties. A static renderer with any is drawn on its own.
    PropertyBlock& Properties();
    const PropertyBlock& Properties() const { return _properties; }

    /// The drawn mesh's box in the world; empty with nothing to draw.
    Bounds WorldBounds() const;
    /// Tells the renderer that its materials list changed at run time.
    void MarkChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHostMoved() override;

private:
    friend class RenderSystem;

    const MeshData* DrawnMesh() const;
    Mat4 DrawnMatrix() const;
    /// The items the lists and the drawn mesh's sub-meshes make, whether built yet or not.
    int ListedItemCount() const;
    /// Brings the items up to date with the model, materials and pose.
    void Prepare(RenderSystem& system);
    void Rebuild(RenderSystem& system);
    void Submit(Renderer& renderer) const;

    std::optional<MeshData> _runtime;
    bool _runtimeInWorld = false;
    bool _runtimeChanged = false;
    MeshHandle _runtimeHandle;
    std::vector<std::shared_ptr<Material>> _overrides;
    std::vector<bool> _owned;  // the override is this renderer's own copy
    std::vector<std::shared_ptr<Material>> _materials;
    PropertyBlock _properties;
    std::vector<RenderItem> _items;
    bool _stale = true;
    Ref<Model> _builtModel;
    uint64_t _builtModelVersion = 0;
    uint64_t _poseVersion = 0;
    // Where the render system keeps it.
    RenderSystem* _system = nullptr;
    bool _registeredStatic = false;
    bool _drawnAlone = false;  // static, but left out of the batch
    bool _batched = false;     // in the static batch as last built
    bool _unsettled = false;   // static, yet it moved or came and went after being batched: drawn alone from then on
    size_t _slot = 0;
};

/// The object's renderer, for components that make meshes at run time: one made if there is none, casting no
/// shadows.
MeshRenderer& RendererOf(SceneObject& object);
