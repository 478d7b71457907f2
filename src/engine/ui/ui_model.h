// A lit 3D model in the interface, fitted into its rectangle: stars, coins and vehicle pictures between the layers
// of a screen. On an overlay canvas it is drawn in its place in the canvas' order, in depth of its own, so that what
// the canvas draws before it stays behind and what it draws after covers it; on camera and world canvases it
// simply stands in the scene. It turns by its object's rotation and `rotation`, about its bounds' centre, and its
// largest side takes `fill` of the rectangle's smaller side. The colour tints it; canvas-group alpha does not fade
// it, though a group faded out to nothing hides it. The mesh is a `Model` asset, drawn with its materials, or one given
// from code with materials in sub-mesh order (matte for those left out). A material set with `SetMaterial` draws every
// part in their place: a greyed picture is the same model under a material with "_GrayscaleFactor".
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_list.h"

struct MeshData;
class Model;

class UiModel : public Graphic {
public:
    static void Describe(Fields<UiModel>& fields);

    Ref<Model> model;
    Vec3 rotation{0};  // Euler degrees
    float fill = 0.9f;

    /// In place of a model.
    void SetMesh(std::shared_ptr<const MeshData> mesh, std::vector<std::shared_ptr<Material>> materials = {});
    /// Draws every part with this material; none gives the parts their own back.
    void SetMaterial(std::shared_ptr<Material> material) { _override = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return _override; }
    void Draw(UiDrawList& list, const UiRect& rect) override;

protected:
    void OnDestroy() override;

private:
    void DrawMesh(UiDrawList& list, const UiRect& rect, MeshHandle mesh, const Bounds& bounds, int subMeshes,
                  const std::function<const Material&(int)>& materialOf);

    std::shared_ptr<const MeshData> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    std::shared_ptr<Material> _override;
    UiMeshSlot _slot;
    bool _uploaded = false;
};
