// A synthetic load for measuring the renderer: a grid town of the look's budgets (about 31,000 triangles of
// buildings, trees and parked cars), a 5,000-triangle truck that moves, and an 8,000-triangle dashboard drawn by
// its own camera 1000 m away. It is a fixed measuring load, not a level; levels are designer data.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"

class BenchScene {
public:
    explicit BenchScene(Renderer& renderer);
    ~BenchScene();

    /// Submits cameras, lights and items for one frame; `time` in seconds moves the truck.
    void Submit(Renderer& renderer, float time, const RenderSettings& settings) const;
    int Triangles() const { return _triangles; }

private:
    struct Moving {
        MeshHandle mesh;
        int subMesh;
        const Material* material;
    };

    Material _matte, _gloss, _glass{std::string(Material::Glass)}, _blob = Material::Translucent();
    Material _dashMatte, _dashGloss;
    StaticBatch _town;
    std::vector<MeshHandle> _meshes;
    std::vector<Moving> _truck, _dashboard;
    MeshHandle _truckBlob;
    int _triangles = 0;
};
