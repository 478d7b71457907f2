/*
 * Draws one index from the world's random generator on creation and replaces the renderer's
 * material list with that single entry.
 */
#include "presentation/dressing/material_randomizer.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Game {

void MaterialRandomizer::Describe(Fields<MaterialRandomizer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("materials", &MaterialRandomizer::materials);
}

void MaterialRandomizer::OnCreate() {
    MeshRenderer* renderer = Host().Find<MeshRenderer>();
    // An empty list has to stop here, since even index 0 would lie outside it.
    if (!renderer || materials.empty()) return;
    const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(materials.size()));
    renderer->SetMaterials({materials[static_cast<size_t>(pick)]});
}

}  // namespace Game
