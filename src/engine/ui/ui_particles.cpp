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
    // Emptied in place, so that it keeps its room from frame to frame.
    scratch.positions.clear();
    scratch.normals.clear();
    scratch.colors.clear();
    scratch.uvs.clear();
    scratch.indices.clear();
    scratch.extras.clear();
    scratch.subMeshes.clear();
    system.BuildMesh(scratch, view);
    if (scratch.indices.empty()) return;
    const MeshHandle mesh = list.Upload(slot, scratch);
    Mat4 world = system.simulationSpace == ParticleSpace::Local ? system.Host().LocalToWorld() : Mat4(1);
    const Bounds placed = scratch.ComputeBounds().Transformed(world);
    // An overlay's slice of depth is taken about z = 0, where models stand: particles that drifted along the view
    // are brought back to it, which an overlay's straight-on camera does not show.
    if (list.IsOverlay()) world = ComposeMatrix(Vec3(0, 0, -placed.Center().z), NoRotation, Vec3(1)) * world;
    static const Material matte;
    MaterialAsset* asset = system.ShownMaterial();
    const Material& material = asset ? *asset->Shared() : matte;
    const float depth = placed.Size().z;
    list.AddModel(
        world, mesh, 1, [&](int) -> const Material& { return material; }, depth, Colors::White.WithAlpha(list.Alpha()));
}
