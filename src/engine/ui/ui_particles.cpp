#include "engine/ui/ui_particles.h"

#include "engine/render/assets/material_asset.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_draw_list.h"

void DrawParticles(UiDrawList& list, const ParticleSystem& system, UiMeshSlot& slot, const Quat& view,
                   MeshData& scratch) {
    if (!list.GetRenderer() || system.Particles().empty()) return;
    scratch = {};
    system.BuildMesh(scratch, view);
    if (scratch.indices.empty()) return;
    const MeshHandle mesh = list.Upload(slot, scratch);
    const Mat4 world = system.simulationSpace == ParticleSpace::Local ? system.Host().LocalToWorld() : Mat4(1);
    static const Material matte;
    MaterialAsset* asset = system.ShownMaterial();
    const Material& material = asset ? *asset->Shared() : matte;
    const float depth = scratch.ComputeBounds().Transformed(world).Size().z;
    list.AddModel(
        world, mesh, 1, [&](int) -> const Material& { return material; }, depth, Colors::White.WithAlpha(list.Alpha()));
}
