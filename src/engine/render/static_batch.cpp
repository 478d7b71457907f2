#include "engine/render/static_batch.h"

#include <map>
#include <tuple>

void StaticBatch::Build(Renderer& renderer) {
    Destroy(renderer);
    struct Group {
        MeshData data;
        const Part* first = nullptr;
    };
    // Groups keep the order in which they first appear, so the draws come out the same every run.
    std::vector<Group> groups;
    std::map<std::tuple<const Material*, int, bool, bool, int, int>, size_t> index;
    for (const Part& part : _parts) {
        if (!part.mesh || !part.material) continue;
        const Vec3 center = part.mesh->ComputeBounds().Transformed(part.world).Center();
        const auto key = std::make_tuple(part.material, part.layer, part.castsShadows, part.receivesShadows,
                                         RoundToInt(center.x / cellSize), RoundToInt(center.z / cellSize));
        auto [found, added] = index.try_emplace(key, groups.size());
        if (added) groups.push_back({{}, &part});
        groups[found->second].data.AppendSubMesh(*part.mesh, part.subMesh, part.world);
    }
    for (const Group& group : groups) {
        const MeshHandle mesh = renderer.CreateMesh(group.data);
        _meshes.push_back(mesh);
        RenderItem item;
        item.mesh = mesh;
        item.material = group.first->material;
        item.layer = group.first->layer;
        item.castsShadows = group.first->castsShadows;
        item.receivesShadows = group.first->receivesShadows;
        item.isStatic = true;
        _items.push_back(item);
    }
}

void StaticBatch::Destroy(Renderer& renderer) {
    for (MeshHandle mesh : _meshes) renderer.Destroy(mesh);
    _meshes.clear();
    _items.clear();
}
