/*
 * Keeps the materials, font atlases, quad and mesh slots that the interface needs on one renderer.
 * Bind comes first in a frame: it frees what was released since the last one or, on another
 * renderer, starts over under a new generation number. Materials are made on first use, one per
 * key, with the depth, blend and stencil state that the key implies. Mesh slots carry the
 * generation they were filled in, which tells a live handle from a stale one.
 */
#include "engine/ui/ui_resources.h"

#include "engine/render/renderer.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_shaders.h"

namespace {

// Shared by all instances, so no two binds to a new renderer get the same number. 0 is left for a
// UiResources not bound yet.
uint64_t nextGeneration = 1;

}  // namespace

bool UiResources::Bind(Renderer& renderer) {
    if (_renderer == &renderer) {
        for (MeshHandle mesh : _released) renderer.Destroy(mesh);
        _released.clear();
        return false;
    }
    _released.clear();
    _renderer = &renderer;
    // From here on Holds fails for slots filled earlier, and Upload makes their meshes anew.
    _generation = nextGeneration++;
    _materials.clear();
    _adapted.clear();
    _atlases.clear();
    renderer.RegisterShader(ShapeShaderName, ShapeShader());
    renderer.RegisterShader(TextShaderName, TextShader());
    MeshData quad;
    // A unit square, which the shape shader stretches to the piece's `area`.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        quad.AddVertex(Vec3(corner, 0), Axes::Forward * -1.0f, Colors::White, corner);
    quad.AddTriangle(0, 2, 1);
    quad.AddTriangle(0, 3, 2);
    _quad = renderer.CreateMesh(quad);
    return true;
}

void UiResources::ApplyState(RenderState& state, const UiMaterialKey& key) {
    const bool model = key.kind == UiDrawKind::Model;
    state.depthTest = key.inWorld || model;
    // Blended meshes (particle quads) keep the depth they test against unwritten, so that their soft edges do
    // not cut the quads behind them.
    state.depthWrite = model && state.blend == BlendMode::Opaque;
    if (!model) state.cull = CullMode::Off;
    if (!model) state.blend = BlendMode::Alpha;
    state.colorWrite = true;
    StencilState& stencil = state.stencil;
    // The stencil holds how many masks cover a pixel. A push at level 2 passes where it is 1 and
    // raises it to 2, so an inner mask stays within the outer one; the pop lowers 2 to 1 again.
    stencil = {};
    const auto level = static_cast<uint8_t>(std::clamp(key.level, 0, 255));
    switch (key.kind) {
        case UiDrawKind::MaskPush:
            stencil = {true, static_cast<uint8_t>(level - 1), 0xFF,
                       0xFF, CompareFunction::Equal,          StencilOperation::Increment};
            state.colorWrite = false;
            break;
        case UiDrawKind::MaskPop:
            stencil = {true, level, 0xFF, 0xFF, CompareFunction::Equal, StencilOperation::Decrement};
            state.colorWrite = false;
            break;
        case UiDrawKind::StencilClear:
            stencil = {true, 0, 0xFF, 0xFF, CompareFunction::Always, StencilOperation::Replace};
            state.colorWrite = false;
            state.depthTest = false;
            break;
        default:
            // Draws where all masks around it overlap; the zero write mask leaves the count alone.
            if (level > 0) stencil = {true, level, 0xFF, 0x00, CompareFunction::Equal};
            break;
    }
}

const Material& UiResources::MaterialFor(const UiMaterialKey& key) {
    std::unique_ptr<Material>& slot = _materials[key];
    if (!slot) {
        slot = std::make_unique<Material>(std::string(key.kind == UiDrawKind::Text ? TextShaderName : ShapeShaderName));
        if (key.kind == UiDrawKind::TexturedShape) slot->EnableKeyword("TEXTURED");
        if (key.batched && key.kind != UiDrawKind::StencilClear) slot->EnableKeyword("BATCHED");
        // A stencil is all or nothing, so a mask's soft edge is cut at half coverage.
        if (key.kind == UiDrawKind::MaskPush || key.kind == UiDrawKind::MaskPop)
            slot->Properties().SetFloat("clip", 0.5f);
        ApplyState(slot->State(), key);
        slot->SetQueue(RenderQueue::Transparent);
    }
    return *slot;
}

// Copies the whole material again on each call, so later changes to `own` show. A second call with
// the same pair overwrites the copy the first one returned.
const Material& UiResources::Adapted(const Material& own, const UiMaterialKey& key) {
    std::unique_ptr<Material>& slot = _adapted[{&own, key}];
    if (!slot) slot = std::make_unique<Material>();
    *slot = own;
    ApplyState(slot->State(), key);
    return *slot;
}

TextureHandle UiResources::Atlas(Font& font) {
    AtlasCopy& atlas = _atlases[&font];
    if (atlas.texture && atlas.version == font.AtlasVersion()) return atlas.texture;
    if (atlas.texture) {
        // New letters only add rows to the atlas: copy those, not the whole image.
        const auto [first, end] = font.AtlasRowsSince(atlas.version);
        _renderer->UpdateTexture(atlas.texture, font.AtlasImage(), first, end - first);
    } else {
        atlas.texture = _renderer->CreateTexture(font.AtlasImage(), true);
    }
    atlas.version = font.AtlasVersion();
    return atlas.texture;
}

MeshHandle UiResources::Upload(UiMeshSlot& slot, const MeshData& data) {
    if (!_renderer) return {};
    if (Holds(slot)) {
        _renderer->UpdateMesh(slot.mesh, data);
    } else {
        // A stale handle in the slot is overwritten without being freed, as it belongs to a former
        // renderer.
        slot.mesh = _renderer->CreateMesh(data);
        slot.generation = _generation;
    }
    return slot.mesh;
}

// The slot ends up empty either way, so releasing it twice does nothing more.
void UiResources::Release(UiMeshSlot& slot) {
    if (Holds(slot)) _released.push_back(slot.mesh);
    slot = {};
}
