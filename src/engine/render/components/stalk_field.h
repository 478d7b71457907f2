// A crop of stalks standing on a paint mask, batched into one mesh on the mask's object: a clump of two crossed,
// tapering blades with a tassel at the top and an ear halfway, every `spacing` metres (shifted by up to `jitter` of a
// spacing), wherever the mask stands at or below its threshold when the field is built. It is built again whenever
// the mask's shape changes (a stamp), never for strokes.
//
// The "stalks" shader does the rest on the GPU, per stalk: it reads the mask under each stalk's foot (through
// "_otherMatrix", world to mask texture space, and "_NoGrassTex"), leaves it standing where the value is low, bends it
// over where the value is in between (the soft rim of a stroke, which the texture's filtering makes) and sinks it to
// `stubble` of its height where the value is high, colouring it like straw. "_HeightFactor" (1 standing, 0 down)
// lowers everything still standing to stubble at once. The stalk's height share is read between the world heights
// "_bottom" and "_top".
#pragma once

#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;
class PaintMask;

struct StalkStyle {
    float spacing = 0.6f;     // m between clumps
    float jitter = 0.35f;     // share of a spacing
    Vec2 height{1.6f, 2.0f};  // m, each clump's drawn between these
    float width = 0.22f;      // m of a blade at its foot
    Color stalkColor = Color::FromHex(0x9DB040);
    Color topColor = Color::FromHex(0xE2C55A);
    Color earColor = Color::FromHex(0xF2B632);
};

class StalkField final : public Component {
public:
    static void Describe(Fields<StalkField>& fields);

    Ref<PaintMask> mask;  // on this object when empty
    float spacing = 0.6f;
    float jitter = 0.35f;
    Vec2 height{1.6f, 2.0f};
    float width = 0.22f;
    Color stalkColor = Color::FromHex(0x9DB040);
    Color topColor = Color::FromHex(0xE2C55A);
    Color earColor = Color::FromHex(0xF2B632);
    Ref<MaterialAsset> material;

    StalkStyle Style() const;
    int StalkCount() const { return _stalks; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Build();

    MeshRenderer* _renderer = nullptr;
    uint64_t _builtVersion = ~uint64_t(0);
    int _stalks = 0;
};

/// The clumps over `mask`'s plane, in its object's space, where the mask stands at or below its threshold. Each
/// vertex carries its clump's foot in extra 0 and a lean direction (radians) in its u.
MeshData BuildStalks(const PaintMask& mask, const StalkStyle& style, int* stalks = nullptr);
