/*
 * Plays particles when a trailer is coupled or uncoupled and flashes an outline over its
 * renderers. Each flash makes its own material copy, stamps it with the current time, appends it
 * to the renderers' material lists and leaves a timer to undo this. The timer takes the copy off
 * the renderers before destroying it, so none is left with a dead material.
 */
#include "vehicles/machinery/trailer_handler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"

namespace Game::Vehicle {

namespace {

constexpr const char* TimeOffset = "_TimeOffset";

// Each flash writes its own start time, so it works on a copy; writing to the source would change
// the shared asset and restart any flash still running.
MaterialAsset& CopyOf(World& world, const MaterialAsset& source) {
    MaterialAsset& copy = world.Assets().Create<MaterialAsset>(source.Name() + " (copy)");
    copy.kind = source.kind;
    copy.color = source.color;
    copy.floats = source.floats;
    copy.colors = source.colors;
    copy.vectors = source.vectors;
    copy.keywords = source.keywords;
    copy.queue = source.queue;
    copy.state = source.state;
    return copy;
}

/// Past every sub-mesh, so that it draws the last one again on top.
void LayOver(MeshRenderer& renderer, MaterialAsset& overlay) {
    std::vector<Ref<MaterialAsset>> list = renderer.materials;
    const Model* model = renderer.model.Get();
    const size_t subMeshes = model ? static_cast<size_t>(model->SubMeshCount()) : 0;
    // Empty places fill the list up to the sub-mesh count, so the overlay never lands on a
    // sub-mesh of its own. With 3 sub-meshes and 1 material the list grows to 3, and the overlay
    // goes in at index 3.
    if (list.size() < subMeshes) list.resize(subMeshes);
    list.emplace_back(&overlay);
    renderer.SetMaterials(std::move(list));
}

void TakeOff(MeshRenderer& renderer, const MaterialAsset& overlay, size_t lengthBefore) {
    std::vector<Ref<MaterialAsset>> list = renderer.materials;
    auto found =
        std::find_if(list.begin(), list.end(), [&](const Ref<MaterialAsset>& item) { return item == &overlay; });
    // Searched by identity, since the list may have changed during the flash; if the overlay is
    // already gone, nothing is erased. In the example of 3 sub-meshes and 1 material, the erase
    // leaves 3 places and the loop below trims them to 1. It stops at the first filled place, so a
    // material added meanwhile stays.
    if (found != list.end()) list.erase(found);
    // The empty places it needed to stand past the sub-meshes go too.
    while (list.size() > lengthBefore && !list.back()) list.pop_back();
    renderer.SetMaterials(std::move(list));
}

}  // namespace

void TrailerHandler::Describe(Fields<TrailerHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("couplingFx", &TrailerHandler::couplingFx);
    fields.Optional("unCouplingFx", &TrailerHandler::unCouplingFx);
    fields.Optional("trailerRenderer", &TrailerHandler::trailerRenderer);
    fields.Optional("outlineMaterial", &TrailerHandler::outlineMaterial);
}

void TrailerHandler::ShowCoupling() {
    if (ParticleSystem* effect = couplingFx.Get()) effect->Play(true);
    ShowOutline();
}

void TrailerHandler::ShowUnCoupling() {
    if (ParticleSystem* effect = unCouplingFx.Get()) effect->Play(true);
    ShowOutline();
}

void TrailerHandler::ShowOutline() {
    const MaterialAsset* source = outlineMaterial.Get();
    if (!source) return;
    MaterialAsset& copy = CopyOf(GetWorld(), *source);
    copy.floats[TimeOffset] = static_cast<float>(GetWorld().Time().time);
    copy.Apply();
    Ref<MaterialAsset> flash = &copy;
    std::vector<std::pair<Ref<MeshRenderer>, size_t>> flashed;
    for (const Ref<MeshRenderer>& entry : trailerRenderer) {
        MeshRenderer* renderer = entry.Get();
        if (!renderer) continue;
        // The length has to be noted before LayOver, which adds the padding and the overlay that
        // TakeOff must remove again.
        flashed.emplace_back(renderer, renderer->materials.size());
        LayOver(*renderer, copy);
    }
    // One timer for every renderer, so that the copy is taken off all of them before it is destroyed, once.
    After(OutlineDuration, [this, flash, flashed] {
        // The copy and the renderers are held as Refs, because any of them may be destroyed within
        // the second; those that are gone are skipped.
        MaterialAsset* overlay = flash.Get();
        if (!overlay) return;
        for (const auto& [entry, lengthBefore] : flashed) {
            if (MeshRenderer* renderer = entry.Get()) TakeOff(*renderer, *overlay, lengthBefore);
        }
        GetWorld().Destroy(overlay);
    }).Release();
}

}  // namespace Game::Vehicle
