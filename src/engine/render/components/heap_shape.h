// A heap of loose stuff whose shape follows one weight, like a blend shape: at `weight` 100 it is empty (nothing is
// drawn), at 0 it is full, a mound over a `size` metres footprint (local x and z, centred, its foot at y 0) reaching
// `height` metres at its crest and `edgeHeight` at its rim. In between it rises from a thin layer to the full mound.
// Its mesh goes to a MeshRenderer on the same object (made if there is none), rebuilt only when the weight has moved
// by `WeightStep` since the last build, or reached either end: a heap tweened over a second is built a few times,
// not every frame, in steps too small to see.
#pragma once

#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;

struct HeapStyle {
    Vec2 size{2, 2};          // m
    float height = 1;         // m at the crest when full
    float edgeHeight = 0.3f;  // m at the rim when full
    int divisions = 12;       // grid cells along each side
    Color color = Color::FromHex(0xFFC72E);
};

class HeapShape final : public Component {
public:
    static void Describe(Fields<HeapShape>& fields);

    Vec2 size{2, 2};
    float height = 1;
    float edgeHeight = 0.3f;
    int divisions = 12;
    Color color = Color::FromHex(0xFFC72E);
    Ref<MaterialAsset> material;

    static constexpr float WeightStep = 0.5f;

    /// 100 empty, 0 full, clamped to that range.
    float Weight() const { return _weight; }
    void SetWeight(float weight);
    HeapStyle Style() const { return {size, height, edgeHeight, divisions, color}; }

protected:
    void OnCreate() override;

private:
    void Build();

    MeshRenderer* _renderer = nullptr;
    float _weight = 100;
    float _builtWeight = 100;
};

/// The heap's surface for a fill share (0 empty to 1 full), facing up; empty at 0.
MeshData BuildHeap(const HeapStyle& style, float fill);
