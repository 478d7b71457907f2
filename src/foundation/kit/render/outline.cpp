/*
 * Outlines all renderers found below the object at creation. `OnCreate` gathers them, prepares
 * their models and makes the two materials, which `OnEnable` and `OnDisable` then add and remove.
 * Setters only raise a flag; the next `OnFrame` or a direct `ForceUpdate` writes the values to the
 * materials.
 */
#include "foundation/kit/render/outline.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/render/sub_mesh_controller.h"

void ListVector3::Describe(Fields<ListVector3>& fields) {
    fields.Optional("data", &ListVector3::data);
}

void Outline::Describe(Fields<Outline>& fields) {
    fields.Inherit<Component>();
    fields.Optional("outlineMode", &Outline::outlineMode);
    fields.Optional("outlineColor", &Outline::outlineColor);
    fields.Optional("outlineWidth", &Outline::outlineWidth);
    fields.Optional("precomputeOutline", &Outline::precomputeOutline);
    fields.Optional("bakeKeys", &Outline::bakeKeys);
    fields.Optional("bakeValues", &Outline::bakeValues);
}

Outline::Outline() = default;
Outline::~Outline() = default;

void Outline::SetMode(OutlineSystem::Mode value) {
    outlineMode = value;
    _needsUpdate = true;
}

void Outline::SetColor(Color value) {
    outlineColor = value;
    _needsUpdate = true;
}

// Assigning the public field directly raises no flag, so the materials would keep the old value
// until something else causes a write. A width of 0 does not take the materials off.
void Outline::SetWidth(float value) {
    outlineWidth = value;
    _needsUpdate = true;
}

void Outline::OnCreate() {
    // The list is filled only here; renderers added below the object later get no outline.
    for (MeshRenderer* renderer : Host().FindAllInChildren<MeshRenderer>()) _renderers.emplace_back(renderer);
    for (const Ref<MeshRenderer>& renderer : _renderers)
        if (renderer) SubMeshController::TryAddSubMesh(*renderer);
    OutlineSystem::OutlineManager& manager = OutlineSystem::OutlineManager::Instance();
    _maskMaterial = manager.CreateMaskMaterial();
    _fillMaterial = manager.CreateFillMaterial();
    PrepareMeshes();
    // New materials do not yet hold this component's mode, colour and width, so the first frame
    // must write them even if no setter is called.
    _needsUpdate = true;
}

void Outline::PrepareMeshes() {
    OutlineSystem::OutlineManager& manager = OutlineSystem::OutlineManager::Instance();
    for (const Ref<MeshRenderer>& listed : _renderers) {
        MeshRenderer* renderer = listed.Get();
        Model* model = renderer ? renderer->model.Get() : nullptr;
        // Normals belong to the model, not the renderer. The manager accepts a model only if it
        // has not been processed, so renderers that share one cause a single calculation.
        if (!model || !manager.AddUnprocessedMesh(*model)) continue;
        const auto baked = std::find(bakeKeys.begin(), bakeKeys.end(), renderer->model);
        const size_t index = static_cast<size_t>(baked - bakeKeys.begin());
        // The second test covers lists of unequal length: with 3 keys and 2 value lists, the third
        // key has index 2, finds no values and falls back to normals worked out from the mesh.
        if (baked != bakeKeys.end() && index < bakeValues.size())
            model->SetOutlineNormals(bakeValues[index].data);
        else
            model->SetOutlineNormals(model->Mesh().SmoothNormals());
    }
}

void Outline::OnEnable() {
    for (const Ref<MeshRenderer>& listed : _renderers) {
        if (MeshRenderer* renderer = listed.Get()) {
            renderer->AddMaterial(_maskMaterial);
            renderer->AddMaterial(_fillMaterial);
        }
    }
}

void Outline::OnDisable() {
    for (const Ref<MeshRenderer>& listed : _renderers) {
        if (MeshRenderer* renderer = listed.Get()) {
            // Both materials exist by now, having been made in `OnCreate`; they are released only
            // in `OnDestroy`, so the same pair serves every enable and disable.
            renderer->RemoveMaterial(*_maskMaterial);
            renderer->RemoveMaterial(*_fillMaterial);
        }
    }
}

void Outline::OnFrame() {
    if (_needsUpdate) ForceUpdate();
}

void Outline::ForceUpdate() {
    // Clearing the flag here also spares a second write in `OnFrame` after a direct call.
    _needsUpdate = false;
    OutlineSystem::OutlineManager::Instance().UpdateMaterials(*this);
}

void Outline::OnDestroy() {
    _maskMaterial.reset();
    _fillMaterial.reset();
}
