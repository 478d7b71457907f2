/*
 * Copies one renderer's material list to others. Collecting only fills the two fields, so the
 * targets' look changes when Apply runs after it.
 */
#include "presentation/dressing/material_setter.h"

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Game {

void MaterialSetter::Describe(Fields<MaterialSetter>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mainRenderer", &MaterialSetter::mainRenderer);
    fields.Optional("targetRenderers", &MaterialSetter::targetRenderers);
}

// An object without a renderer loses its main reference but keeps its old targets, and Apply then
// returns early because the main one is unset.
void MaterialSetter::CollectRenderers() {
    MeshRenderer* own = Host().Find<MeshRenderer>();
    mainRenderer = own;
    if (!own) return;
    targetRenderers.clear();
    for (MeshRenderer* renderer : Host().FindAllInChildren<MeshRenderer>(true))
        if (renderer != own) targetRenderers.emplace_back(renderer);
}

void MaterialSetter::Apply() {
    const MeshRenderer* main = mainRenderer.Get();
    if (!main || targetRenderers.empty()) return;
    for (const Ref<MeshRenderer>& target : targetRenderers)
        if (MeshRenderer* renderer = target.Get()) renderer->SetMaterials(main->materials);
}

}  // namespace Game
