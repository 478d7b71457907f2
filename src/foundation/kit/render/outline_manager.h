// The outlines' settings, content/settings/outline_manager: how long a switch takes and along which curve, and the
// colours that cargo and towed cars wear at rest and when the player may act on them. It also does the work every
// outline shares: it makes their materials (copies of materials/outline_mask and materials/outline_fill), prepares
// each model once for the level (smoothed normals for the fill to push the mesh out along) and writes an outline's
// colour, depth tests and width into its materials. The level manager calls `Release` when it unloads a level, so
// that models shared with the next one are prepared afresh.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/render_state.h"
#include "engine/tween/curve.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/render/outline_types.h"

class Material;
class MeshRenderer;
class Model;

namespace OutlineSystem {

class OutlineManager final : public AssetSingleton<OutlineManager> {
public:
    static constexpr const char* MaskMaterialPath = "materials/outline_mask";
    static constexpr const char* FillMaterialPath = "materials/outline_fill";
    static constexpr const char* ColorProperty = "_OutlineColor";
    static constexpr const char* WidthProperty = "_OutlineWidth";

    static void Describe(Fields<OutlineManager>& fields);

    float switchDuration = 0.5f;  // s of a show or hide
    /// Width share over the switch's share of its time.
    Curve switchCurve = Curve::Linear();
    Color cargoItemDefaultColor = Colors::White;
    Color cargoItemActiveColor{0, 1, 0, 1};
    Color towItemDefaultColor = Colors::White;
    Color towItemActiveColor{0, 1, 0, 1};

    float SwitchDuration() const { return switchDuration; }
    const Curve& SwitchCurve() const { return switchCurve; }
    Color CargoItemDefaultColor() const { return cargoItemDefaultColor; }
    Color CargoItemActiveColor() const { return cargoItemActiveColor; }
    Color TowItemDefaultColor() const { return towItemDefaultColor; }
    Color TowItemActiveColor() const { return towItemActiveColor; }

    /// A new copy of the shared material, this outline's own.
    std::shared_ptr<Material> CreateMaskMaterial() const;
    std::shared_ptr<Material> CreateFillMaterial() const;
    /// True for the materials that outlines put on renderers: code that copies a renderer's materials (to draw it in
    /// another queue, say) must leave these alone, or the outline could never take them off again.
    static bool IsOutlineMaterial(const Material& material);

    /// The mask's and the fill's depth tests for a mode.
    static std::pair<CompareFunction, CompareFunction> DepthTests(Mode mode);

    /// Prepares the renderer's model, once until `Release`; a renderer without a model is passed over.
    void ProcessMesh(MeshRenderer& renderer);
    /// Marks the model as prepared; false when it already was.
    bool AddUnprocessedMesh(Model& model);
    /// Whether the model was prepared since the last `Release`.
    bool IsProcessed(const Model& model) const;
    /// Writes colour, depth tests and width into the outline's materials.
    void UpdateMaterials(const IOutline& outline) const;
    /// Takes back every preparation, so that each model is prepared again on its next use.
    void Release();

private:
    std::vector<Ref<Model>> _processedMeshes;
    /// Prepared models whose smoothed normals this manager wrote.
    std::vector<Ref<Model>> _uv3Meshes;
};

}  // namespace OutlineSystem
