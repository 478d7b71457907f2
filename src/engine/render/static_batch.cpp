#include "engine/render/static_batch.h"

#include <map>
#include <tuple>

void StaticBatch::Build(Renderer& renderer) {
    Destroy(renderer);
    // Groups keep the order in which they first appear, so the draws come out the same every run. Each is merged and
    // uploaded on its own, so that no more than one merged copy is held at a time.
    std::vector<std::vector<const Part*>> groups;
    std::map<std::tuple<const Material*, int, bool, bool, int, int>, size_t> index;
    for (const Part& part : _parts) {
        if (!part.mesh || !part.material) continue;
        const Vec3 center = part.mesh->ComputeBounds().Transformed(part.world).Center();
        const auto key = std::make_tuple(part.material, part.layer, part.castsShadows, part.receivesShadows,
                                         RoundToInt(center.x / cellSize), RoundToInt(center.z / cellSize));
        auto [found, added] = index.try_emplace(key, groups.size());
        if (added) groups.emplace_back();
        groups[found->second].push_back(&part);
    }
    for (const std::vector<const Part*>& group : groups) {
        MeshData data;
        for (const Part* part : group) data.AppendSubMesh(*part->mesh, part->subMesh, part->world);
        const MeshHandle mesh = renderer.CreateMesh(data);
        _meshes.push_back(mesh);
        const Part& first = *group.front();
        RenderItem item;
        item.mesh = mesh;
        item.material = first.material;
        item.layer = first.layer;
        item.castsShadows = first.castsShadows;
        item.receivesShadows = first.receivesShadows;
        item.isStatic = true;
        _items.push_back(item);
    }
}

void StaticBatch::Destroy(Renderer& renderer) {
    for (MeshHandle mesh : _meshes) renderer.Destroy(mesh);
    _meshes.clear();
    _items.clear();
}
