// Merges the sub-meshes of things that never move into a few large meshes in world space, one per material, layer
// and shadow casting and receiving within each cell of a ground grid, so that a town is a handful of draws yet parts of
// it are still culled. Built once (when a level loads); the items it yields are submitted every frame.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

class StaticBatch {
public:
    struct Part {
        const MeshData* mesh = nullptr;
        int subMesh = 0;
        Mat4 world{1};
        const Material* material = nullptr;
        int layer = 0;
        bool castsShadows = true;
        bool receivesShadows = true;
    };

    float cellSize = 32;  // m, side of a grid cell on x and z; one cell is centred on the origin

    void Add(const Part& part) { _parts.push_back(part); }
    /// Uploads the merged meshes, replacing any built before.
    void Build(Renderer& renderer);
    /// What to submit each frame; the materials must outlive them.
    const std::vector<RenderItem>& Items() const { return _items; }
    void Destroy(Renderer& renderer);

private:
    std::vector<Part> _parts;
    std::vector<MeshHandle> _meshes;
    std::vector<RenderItem> _items;
};
