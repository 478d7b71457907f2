// Inside the interface only: what it keeps on the renderer it draws with. A different renderer means the handles
// are stale, so they are forgotten (not freed: the old renderer may be gone) and made again.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/gpu_handles.h"
#include "engine/render/material.h"
#include "engine/ui/ui_draw_list.h"

class Font;
class Renderer;
struct MeshData;
struct UiMeshSlot;

/// What a draw is, for picking its material.
enum class UiDrawKind { Shape, TexturedShape, Text, MaskPush, MaskPop, StencilClear, Model };

struct UiMaterialKey {
    UiDrawKind kind = UiDrawKind::Shape;
    /// Drawn by a scene camera: tested against the world's depth.
    bool inWorld = false;
    /// How many masks are around the draw.
    int level = 0;
    /// Drawn through the draw list's shared geometry, its parameters per vertex; else fed uniforms.
    bool batched = true;

    auto operator<=>(const UiMaterialKey&) const = default;
};

class UiResources {
public:
    /// True when the renderer is new to the interface.
    bool Bind(Renderer& renderer);
    Renderer* GetRenderer() const { return _renderer; }
    uint64_t Generation() const { return _generation; }

    MeshHandle Quad() const { return _quad; }
    const Material& MaterialFor(const UiMaterialKey& key);
    /// A copy of a graphic's or model's own material with the state the key asks for, refreshed on every call.
    const Material& Adapted(const Material& own, const UiMaterialKey& key);
    TextureHandle Atlas(Font& font);

    /// Uploads a component's mesh into its slot, making the mesh if the slot has none on this renderer.
    MeshHandle Upload(UiMeshSlot& slot, const MeshData& data);
    bool Holds(const UiMeshSlot& slot) const { return _renderer && slot.mesh && slot.generation == _generation; }
    /// Frees the slot's mesh at the next bind to the same renderer: the renderer may be gone by now.
    void Release(UiMeshSlot& slot);

private:
    static void ApplyState(RenderState& state, const UiMaterialKey& key);

    Renderer* _renderer = nullptr;
    uint64_t _generation = 0;
    MeshHandle _quad;
    std::vector<MeshHandle> _released;
    std::map<UiMaterialKey, std::unique_ptr<Material>> _materials;
    std::map<std::pair<const Material*, UiMaterialKey>, std::unique_ptr<Material>> _adapted;
    struct AtlasCopy {
        TextureHandle texture;
        uint64_t version = 0;
    };
    std::map<const Font*, AtlasCopy> _atlases;
};
