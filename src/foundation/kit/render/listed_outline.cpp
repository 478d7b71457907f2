/*
 * Drives an outline through two observed properties. A change of width marks the materials for
 * writing and decides whether they should be on; that second property then adds them to the listed
 * renderers or removes them. Derived classes call `Initialize` from their `OnEnable` and
 * afterwards only set these properties. The actual writing waits for `OnFrame`, so several changes
 * in one frame cost one write.
 */
#include "foundation/kit/render/listed_outline.h"

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/render/sub_mesh_controller.h"

namespace OutlineSystem {

void ListedOutline::Describe(Fields<ListedOutline>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mode", &ListedOutline::mode);
    fields.Optional("color", &ListedOutline::color);
    fields.Optional("width", &ListedOutline::width);
    fields.Optional("renderers", &ListedOutline::renderers);
}

ListedOutline::ListedOutline() = default;
ListedOutline::~ListedOutline() = default;

void ListedOutline::SetColor(Color value) {
    const Color difference = value - color;
    const float squared = difference.r * difference.r + difference.g * difference.g + difference.b * difference.b +
                          difference.a * difference.a;
    // The limit is a squared distance, so it stands for a difference of 0.00001. One channel
    // moving by 1/255 gives about 0.000015 squared, well above it, and is written.
    if (squared < 1e-10f) return;
    color = value;
    MarkForUpdate();
}

void ListedOutline::Initialize() {
    if (_isInitialized) return;
    OutlineManager& manager = OutlineManager::Instance();
    // The materials are made before the watches, whose callbacks put them on the renderers. They
    // belong to this component alone, so its colour and width do not affect other outlines.
    _maskMaterial = manager.CreateMaskMaterial();
    _fillMaterial = manager.CreateFillMaterial();
    _useMaterialsWatch = Observe(_useMaterials, [this](bool on) { on ? AddMaterials() : RemoveMaterials(); });
    _widthWatch = Observe(_currentWidth, [this](float value) {
        MarkForUpdate();
        // A width set while the component is disabled is kept but puts no materials on; the next
        // `OnEnable` looks at the width again.
        _useMaterials.Set(value > 0 && IsActiveAndEnabled());
    });
    for (const Ref<MeshRenderer>& listed : renderers) {
        // Renderers without a model still take the materials; there is only nothing of theirs to prepare.
        if (MeshRenderer* renderer = listed.Get(); renderer && renderer->model) {
            SubMeshController::TryAddSubMesh(*renderer);
            manager.ProcessMesh(*renderer);
        }
    }
    _isInitialized = true;
}

void ListedOutline::AddMaterials() {
    for (const Ref<MeshRenderer>& listed : renderers) {
        if (MeshRenderer* renderer = listed.Get()) {
            renderer->AddMaterial(_maskMaterial);
            renderer->AddMaterial(_fillMaterial);
        }
    }
}

void ListedOutline::RemoveMaterials() {
    for (const Ref<MeshRenderer>& listed : renderers) {
        if (MeshRenderer* renderer = listed.Get()) {
            // The checks cover a call when the materials do not exist, before `Initialize` has
            // made them or after `OnDestroy` has let them go.
            if (_maskMaterial) renderer->RemoveMaterial(*_maskMaterial);
            if (_fillMaterial) renderer->RemoveMaterial(*_fillMaterial);
        }
    }
}

void ListedOutline::OnFrame() {
    // A mark set before initialisation is not lost: the flag stays up until there are materials to
    // write.
    if (!_isInitialized || !_needsUpdate) return;
    OutlineManager::Instance().UpdateMaterials(*this);
    _needsUpdate = false;
}

void ListedOutline::OnDisable() {
    // The width is left alone, so that enabling again can tell whether the outline was showing.
    _useMaterials.Set(false);
}

void ListedOutline::OnDestroy() {
    // The watches go first, so that no later change of a property can call back once the materials
    // are released.
    _useMaterialsWatch.Cancel();
    _widthWatch.Cancel();
    _maskMaterial.reset();
    _fillMaterial.reset();
}

}  // namespace OutlineSystem
