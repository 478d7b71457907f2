/*
 * Makes outline materials, prepares models for the rim and pushes an outline's current settings
 * into its materials. Two lists hold the state between calls: one has the models marked as
 * prepared, the other those whose normals were written here. `ProcessMesh` fills both,
 * `AddUnprocessedMesh` only the first, and `Release` reads both before emptying them.
 */
#include "foundation/kit/render/outline_manager.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"

namespace OutlineSystem {

namespace {

// Cloning lets each outline change colour, width and depth test without touching the shared asset.
// If no asset loads, a default-constructed material stands in, so the caller still gets an object.
std::shared_ptr<Material> CopyOf(const char* path) {
    MaterialAsset* asset = World::Current().Assets().Load<MaterialAsset>(path);
    return asset ? asset->Shared()->Clone() : std::make_shared<Material>();
}

bool Contains(const std::vector<Ref<Model>>& models, const Model& model) {
    // The cast is there only to build a `Ref` for the comparison; the model itself is not changed.
    return std::find(models.begin(), models.end(), Ref<Model>(const_cast<Model*>(&model))) != models.end();
}

}  // namespace

void OutlineManager::Describe(Fields<OutlineManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("switchDuration", &OutlineManager::switchDuration);
    fields.Optional("switchCurve", &OutlineManager::switchCurve);
    fields.Optional("cargoItemDefaultColor", &OutlineManager::cargoItemDefaultColor);
    fields.Optional("cargoItemActiveColor", &OutlineManager::cargoItemActiveColor);
    fields.Optional("towItemDefaultColor", &OutlineManager::towItemDefaultColor);
    fields.Optional("towItemActiveColor", &OutlineManager::towItemActiveColor);
}

std::shared_ptr<Material> OutlineManager::CreateMaskMaterial() const {
    return CopyOf(MaskMaterialPath);
}

std::shared_ptr<Material> OutlineManager::CreateFillMaterial() const {
    return CopyOf(FillMaterialPath);
}

bool OutlineManager::IsOutlineMaterial(const Material& material) {
    // Compares shaders rather than material pointers, because each outline holds its own clones.
    return material.Shader() == Material::OutlineMask || material.Shader() == Material::OutlineFill;
}

// The mask's test comes first, the fill's second. For `SilhouetteOnly` the mask passes only where
// the object is seen, so its hidden pixels stay unmarked and the fill, passing on `Greater`,
// colours them.
std::pair<CompareFunction, CompareFunction> OutlineManager::DepthTests(Mode mode) {
    using enum CompareFunction;
    switch (mode) {
        case Mode::OutlineAll: return {Always, Always};
        case Mode::OutlineVisible: return {Always, LessEqual};
        case Mode::OutlineHidden: return {Always, Greater};
        case Mode::OutlineAndSilhouette: return {LessEqual, Always};
        case Mode::SilhouetteOnly: return {LessEqual, Greater};
    }
    // Reached only by a value outside the enum, which is treated like `OutlineVisible`.
    return {Always, LessEqual};
}

bool OutlineManager::AddUnprocessedMesh(Model& model) {
    if (Contains(_processedMeshes, model)) return false;
    _processedMeshes.emplace_back(&model);
    return true;
}

void OutlineManager::ProcessMesh(MeshRenderer& renderer) {
    Model* model = renderer.model.Get();
    // Marking happens in the same test, so a second renderer sharing the model stops here. A model
    // already marked through `AddUnprocessedMesh` also stops here and gets no normals until
    // `Release` clears the mark.
    if (!model || !AddUnprocessedMesh(*model)) return;
    model->SetOutlineNormals(model->Mesh().SmoothNormals());
    _uv3Meshes.emplace_back(model);
}

bool OutlineManager::IsProcessed(const Model& model) const {
    return Contains(_processedMeshes, model);
}

// The values are copied into the materials, so a later change of mode, colour or width shows only
// after another call. Either material may be null and is then skipped.
void OutlineManager::UpdateMaterials(const IOutline& outline) const {
    Material* mask = outline.MaskMaterial();
    Material* fill = outline.FillMaterial();
    const auto [maskTest, fillTest] = DepthTests(outline.GetMode());
    if (fill) {
        fill->Properties().SetColor(ColorProperty, outline.GetColor());
        fill->State().depthCompare = fillTest;
        fill->Properties().SetFloat(WidthProperty, outline.Width());
    }
    if (mask) mask->State().depthCompare = maskTest;
}

void OutlineManager::Release() {
    // Models that were only marked keep their normals, since this manager did not write them;
    // references that now give null are skipped.
    for (const Ref<Model>& model : _processedMeshes)
        if (Model* live = model.Get(); live && Contains(_uv3Meshes, *live)) live->SetOutlineNormals({});
    _processedMeshes.clear();
    _uv3Meshes.clear();
}

}  // namespace OutlineSystem
