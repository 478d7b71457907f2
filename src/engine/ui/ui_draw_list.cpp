#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_resources.h"

namespace {

Vec4 AsVector(const Color& color, float alpha) {
    return {color.r, color.g, color.b, color.a * alpha};
}

// Room around a shape for its antialiased or blurred edge, in its own units.
constexpr float EdgeRoom = 2;

// Models on overlays are stacked in depth, each in front of the one before, this far apart at least.
constexpr float ModelGap = 1;

// A batched shape's vertex: aPosition placed, aNormal the gradient's direction and 1 for a textured shape, and the
// extras below; a batched letter's: aPosition placed, aNormal the silhouette switch and 2, colour as laid out, and
// extras uv, tint, outline colour and field.
enum ShapeExtra { LocalAndUv, ShapeSize, TopColor, BottomColor, BorderColor, Params, ExtraCount };

// A point in clip space, without the divide; a rectangle of the screen in normalised coordinates.
struct ScreenArea {
    Vec2 min{INFINITY};
    Vec2 max{-INFINITY};

    static ScreenArea Everything() { return {Vec2(-INFINITY), Vec2(INFINITY)}; }
    bool Overlaps(const ScreenArea& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

ScreenArea Project(const Mat4& viewProjection, const Bounds& bounds) {
    if (bounds.IsEmpty()) return {};
    ScreenArea area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // Behind the eye the divide turns the picture round: take it as covering everything.
        if (clip.w <= 1e-6f) return ScreenArea::Everything();
        const Vec2 at = Vec2(clip) / clip.w;
        area.min = glm::min(area.min, at);
        area.max = glm::max(area.max, at);
    }
    return area;
}

bool IsAffine(const Mat4& matrix) {
    return matrix[0][3] == 0 && matrix[1][3] == 0 && matrix[2][3] == 0 && matrix[3][3] == 1;
}

}  // namespace

struct UiDrawList::Pass {
    /// One draw as asked for: either geometry in `geometry` drawn with others of its material and texture, or an
    /// item of its own (a graphic's own material, a model, the stencil's clearing).
    struct Piece {
        const Material* material = nullptr;
        TextureHandle texture;
        bool batched = false;
        ScreenArea area;
        uint32_t firstIndex = 0, indexCount = 0;
        RenderItem item;
        int depth = 0;
        size_t key = 0;
    };

    UiResources* resources = nullptr;
    Renderer* renderer = nullptr;
    Mat4 viewProjection{1};
    std::vector<Piece> pieces;
    MeshData geometry;
    MeshData batch;
    UiMeshSlot batchSlot;
    std::vector<RenderItem> items;
    std::deque<PropertyBlock> blocks;  // addresses must hold until the frame is drawn
    size_t usedBlocks = 0;
    std::vector<std::pair<Mat4, UiShape>> masks;
    bool usedMasks = false;
    float depthCursor = 0;

    PropertyBlock& NextBlock() {
        if (usedBlocks == blocks.size()) blocks.emplace_back();
        PropertyBlock& block = blocks[usedBlocks++];
        block.Clear();
        return block;
    }

    UiMaterialKey Key(UiDrawKind kind, bool overlay) const { return {kind, !overlay, static_cast<int>(masks.size())}; }

    void AddVertex(const Vec3& position, const Vec3& normal, const Color& color, const Vec2& uv,
                   std::initializer_list<Vec4> extras) {
        geometry.AddVertex(position, normal, color, uv);
        geometry.extras.insert(geometry.extras.end(), extras);
        geometry.extras.resize(geometry.positions.size() * ExtraCount);
    }

    /// The shape as a quad of its own, its parameters in a property block: for materials that are not the
    /// interface's own, whose shaders read uniforms.
    void AddShapeItem(const Mat4& objectToWorld, const UiShape& shape, const Material& material, float alpha) {
        const Vec2 half = shape.rect.Size() * 0.5f, center = shape.rect.Center();
        const float room = shape.softness + EdgeRoom;
        const Vec2 areaMin = -half - Vec2(room), areaMax = half + Vec2(room);
        PropertyBlock& block = NextBlock();
        block.SetVector("shape", {half, shape.cornerRadius, shape.softness});
        block.SetVector("area", {areaMin, areaMax});
        block.SetVector("colorTop", AsVector(shape.top, alpha));
        block.SetVector("colorBottom", AsVector(shape.bottom, alpha));
        block.SetVector("gradient", {Normalized(shape.gradientDirection), 0, 0});
        block.SetVector("borderColor", AsVector(shape.borderColor, alpha));
        block.SetVector("params", {shape.borderWidth, float(static_cast<int>(shape.fill)), Clamp01(shape.fillAmount),
                                   float(shape.fillOrigin)});
        block.SetVector("uvRect", shape.uvRect);
        if (shape.texture) block.SetTexture("mainTexture", shape.texture);
        Piece piece;
        piece.material = &material;
        piece.item.mesh = resources->Quad();
        piece.item.material = &material;
        piece.item.properties = &block;
        piece.item.world =
            objectToWorld * ComposeMatrix(Vec3(center + areaMin, 0), NoRotation, Vec3(areaMax - areaMin, 1));
        piece.area = IsAffine(objectToWorld)
                         ? Project(viewProjection, Bounds{Vec3(0), Vec3(1, 1, 0)}.Transformed(piece.item.world))
                         : ScreenArea::Everything();
        pieces.push_back(piece);
    }

    /// The shape placed into the shared geometry, for the interface's own materials.
    void AddBatchedShape(const Mat4& objectToWorld, const UiShape& shape, const Material& material, float alpha) {
        const Vec2 half = shape.rect.Size() * 0.5f, center = shape.rect.Center();
        const float room = shape.softness + EdgeRoom;
        const Vec2 areaMin = -half - Vec2(room), areaMax = half + Vec2(room);
        const Vec4 size{half, shape.cornerRadius, shape.softness};
        const Vec4 top = AsVector(shape.top, alpha), bottom = AsVector(shape.bottom, alpha);
        const Vec4 border = AsVector(shape.borderColor, alpha);
        const Vec4 params{shape.borderWidth, float(static_cast<int>(shape.fill)), Clamp01(shape.fillAmount),
                          float(shape.fillOrigin)};
        const Vec3 gradient(Normalized(shape.gradientDirection), shape.texture ? 1.0f : 0.0f);
        const Vec4& uvRect = shape.uvRect;
        const auto first = static_cast<uint32_t>(geometry.VertexCount());
        Bounds placed;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 local = glm::mix(areaMin, areaMax, corner);
            const Vec2 t = local / glm::max(half, Vec2(1e-4f)) * 0.5f + 0.5f;
            const Vec2 uv = glm::mix(Vec2(uvRect.x, uvRect.y), Vec2(uvRect.z, uvRect.w), Vec2(t.x, 1 - t.y));
            const Vec3 position(objectToWorld * Vec4(center + local, 0, 1));
            placed.Include(position);
            AddVertex(position, gradient, Colors::White, {}, {Vec4(local, uv), size, top, bottom, border, params});
        }
        Piece piece;
        piece.material = &material;
        piece.texture = shape.texture;
        piece.batched = true;
        piece.area = Project(viewProjection, placed);
        piece.firstIndex = static_cast<uint32_t>(geometry.indices.size());
        piece.indexCount = 6;
        geometry.AddTriangle(first, first + 2, first + 1);
        geometry.AddTriangle(first, first + 3, first + 2);
        pieces.push_back(piece);
    }

    /// Orders the pieces so that those of one material and texture come together wherever nothing drawn between
    /// them overlaps, builds one sub-mesh per run of them and draws it all.
    void Draw();
};

void UiDrawList::Pass::Draw() {
    // A piece goes after every earlier one it overlaps; one level further when they cannot share a draw. Pieces on
    // one level that cannot share a draw do not overlap, so grouping a level by material keeps the picture.
    // A key is a material and texture; a piece drawn on its own has a key of its own, with no material, so that
    // none matches it. A shape without a texture samples none, so it may join a run of any texture.
    std::vector<std::pair<const Material*, uint32_t>> keys;
    std::vector<int> deepest;  // per key, the deepest earlier piece of it that the current one overlaps
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        deepest.assign(keys.size(), -1);
        for (size_t j = 0; j < i; ++j)
            if (pieces[j].area.Overlaps(piece.area))
                deepest[pieces[j].key] = std::max(deepest[pieces[j].key], pieces[j].depth);
        const auto depthAs = [&](size_t key) {
            int depth = 0;
            for (size_t other = 0; other < deepest.size(); ++other)
                if (deepest[other] >= 0) depth = std::max(depth, deepest[other] + (other == key ? 0 : 1));
            return depth;
        };
        const std::pair<const Material*, uint32_t> own{piece.batched ? piece.material : nullptr, piece.texture.id};
        piece.key = keys.size();
        piece.depth = depthAs(piece.key);
        for (size_t key = 0; piece.batched && key < keys.size(); ++key) {
            const bool fits = keys[key] == own || (!piece.texture && keys[key].first == piece.material);
            if (!fits) continue;
            const int depth = depthAs(key);
            if (keys[key] == own ? depth <= piece.depth : depth < piece.depth) {
                piece.key = key;
                piece.depth = depth;
            }
        }
        if (piece.key == keys.size()) keys.push_back(own);
    }
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Piece &first = pieces[a], &second = pieces[b];
        return first.depth != second.depth ? first.depth < second.depth : first.key < second.key;
    });

    batch.positions = geometry.positions;
    batch.normals = geometry.normals;
    batch.colors = geometry.colors;
    batch.uvs = geometry.uvs;
    batch.extras = geometry.extras;
    batch.extraCount = ExtraCount;
    batch.indices.clear();
    batch.subMeshes.clear();
    items.clear();
    for (size_t at = 0; at < order.size();) {
        const Piece& piece = pieces[order[at]];
        if (!piece.batched) {
            items.push_back(piece.item);
            ++at;
            continue;
        }
        batch.BeginSubMesh();
        for (; at < order.size() && pieces[order[at]].batched && pieces[order[at]].key == piece.key; ++at) {
            const Piece& run = pieces[order[at]];
            batch.indices.insert(batch.indices.end(), geometry.indices.begin() + run.firstIndex,
                                 geometry.indices.begin() + run.firstIndex + run.indexCount);
        }
        batch.subMeshes.back().indexCount =
            static_cast<uint32_t>(batch.indices.size()) - batch.subMeshes.back().firstIndex;
        RenderItem item;
        item.subMesh = static_cast<int>(batch.subMeshes.size()) - 1;
        item.material = piece.material;
        if (piece.texture) {
            PropertyBlock& block = NextBlock();
            block.SetTexture("mainTexture", piece.texture);
            item.properties = &block;
        }
        items.push_back(item);
    }
    if (!batch.subMeshes.empty()) {
        const MeshHandle mesh = resources->Upload(batchSlot, batch);
        for (RenderItem& item : items)
            if (!item.mesh) item.mesh = mesh;
    }
    for (const RenderItem& item : items) renderer->DrawNow(item);
}

UiDrawList::UiDrawList() : _pass(std::make_unique<Pass>()) {}

UiDrawList::~UiDrawList() = default;

Renderer* UiDrawList::GetRenderer() const {
    return _pass->renderer;
}

void UiDrawList::Begin(UiResources* resources, Renderer* renderer, bool overlay, const Mat4& viewProjection) {
    Pass& pass = *_pass;
    pass.resources = resources;
    pass.renderer = renderer;
    pass.viewProjection = viewProjection;
    pass.pieces.clear();
    pass.geometry = {};
    pass.geometry.extraCount = ExtraCount;
    pass.usedBlocks = 0;
    pass.masks.clear();
    pass.usedMasks = false;
    pass.depthCursor = 0;
    _overlay = overlay;
    _alpha = 1;
}

void UiDrawList::AddShape(const Mat4& objectToWorld, const UiShape& shape, const Material* material) {
    Pass& pass = *_pass;
    if (!pass.renderer) return;
    if (material) {
        const UiMaterialKey key = pass.Key(shape.texture ? UiDrawKind::TexturedShape : UiDrawKind::Shape, _overlay);
        return pass.AddShapeItem(objectToWorld, shape, pass.resources->Adapted(*material, key), _alpha);
    }
    pass.AddBatchedShape(objectToWorld, shape, pass.resources->MaterialFor(pass.Key(UiDrawKind::Shape, _overlay)),
                         _alpha);
}

void UiDrawList::AddText(const Mat4& objectToWorld, const MeshData& letters, int subMesh, TextureHandle atlas,
                         const UiTextStyle& style, float spread) {
    Pass& pass = *_pass;
    if (!pass.renderer || letters.indices.empty()) return;
    const MeshData::SubMesh part = letters.GetSubMesh(subMesh);
    if (part.indexCount == 0) return;
    const Vec4 tint = AsVector(style.tint, _alpha), outline = AsVector(style.outlineColor, 1);
    const Vec4 field{spread, style.thicken, style.outlineWidth, style.softness};
    const Vec3 silhouette(style.silhouette ? 1.0f : 0.0f, 0, 2);
    MeshData& geometry = pass.geometry;
    Pass::Piece piece;
    piece.material = &pass.resources->MaterialFor(pass.Key(UiDrawKind::Shape, _overlay));
    piece.texture = atlas;
    piece.batched = true;
    piece.firstIndex = static_cast<uint32_t>(geometry.indices.size());
    piece.indexCount = part.indexCount;
    // The sub-mesh's vertices lie between its lowest and highest index; another font's letters in between come
    // along unused.
    uint32_t low = UINT32_MAX, high = 0;
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
        low = std::min(low, letters.indices[i]);
        high = std::max(high, letters.indices[i]);
    }
    const auto base = static_cast<uint32_t>(geometry.VertexCount());
    Bounds placed;
    for (uint32_t v = low; v <= high; ++v) {
        const Vec3 position(objectToWorld * Vec4(letters.positions[v], 1));
        placed.Include(position);
        pass.AddVertex(position, silhouette, letters.colors[v], letters.uvs[v],
                       {Vec4(0, 0, letters.uvs[v]), tint, outline, field});
    }
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
        geometry.indices.push_back(base + letters.indices[i] - low);
    piece.area = Project(pass.viewProjection, placed);
    pass.pieces.push_back(piece);
}

void UiDrawList::AddModel(const Mat4& world, MeshHandle mesh, int subMeshes,
                          const std::function<const Material&(int)>& materialOf, float depth, const Color& tint) {
    Pass& pass = *_pass;
    if (!pass.renderer || !mesh) return;
    Mat4 placed = world;
    if (_overlay) {
        // The overlay camera looks along +z: the model moves nearer than everything drawn before it, all its parts
        // together, or each part would stand in front of the one before.
        const float halfDepth = depth * 0.5f + ModelGap;
        pass.depthCursor -= halfDepth;
        placed = ComposeMatrix(Vec3(0, 0, pass.depthCursor), NoRotation, Vec3(1)) * world;
        pass.depthCursor -= halfDepth;
    }
    const ScreenArea area = Project(pass.viewProjection, pass.renderer->MeshBounds(mesh).Transformed(placed));
    for (int part = 0; part < subMeshes; ++part) {
        const Material& material = materialOf(part);
        PropertyBlock& block = pass.NextBlock();
        const MaterialValue* own = material.Properties().Find("color");
        const Color base = own && std::holds_alternative<Color>(*own) ? std::get<Color>(*own) : Colors::White;
        block.SetColor("color", base * tint);
        Pass::Piece piece;
        RenderItem& item = piece.item;
        item.properties = &block;
        item.mesh = mesh;
        item.subMesh = part;
        item.material = &pass.resources->Adapted(material, pass.Key(UiDrawKind::Model, _overlay));
        item.world = placed;
        piece.material = item.material;
        piece.area = area;
        pass.pieces.push_back(piece);
    }
}

TextureHandle UiDrawList::FontAtlas(Font& font) {
    return _pass->renderer ? _pass->resources->Atlas(font) : TextureHandle{};
}

bool UiDrawList::Holds(const UiMeshSlot& slot) const {
    return _pass->renderer && _pass->resources->Holds(slot);
}

MeshHandle UiDrawList::Upload(UiMeshSlot& slot, const MeshData& data) {
    return _pass->renderer ? _pass->resources->Upload(slot, data) : MeshHandle{};
}

void UiDrawList::PushMask(const Mat4& objectToWorld, const UiShape& shape) {
    Pass& pass = *_pass;
    pass.masks.emplace_back(objectToWorld, shape);
    if (!pass.renderer) return;
    pass.usedMasks = true;
    pass.AddBatchedShape(objectToWorld, shape, pass.resources->MaterialFor(pass.Key(UiDrawKind::MaskPush, _overlay)),
                         1);
}

void UiDrawList::PopMask() {
    Pass& pass = *_pass;
    if (pass.masks.empty()) return;
    if (pass.renderer) {
        const auto& [objectToWorld, shape] = pass.masks.back();
        pass.AddBatchedShape(objectToWorld, shape, pass.resources->MaterialFor(pass.Key(UiDrawKind::MaskPop, _overlay)),
                             1);
    }
    pass.masks.pop_back();
}

void UiDrawList::DrawAll() {
    Pass& pass = *_pass;
    if (!pass.renderer || pass.pieces.empty()) return;
    if (pass.usedMasks) {
        // Whatever an earlier camera left in the stencil must not leak into the masks: clear the whole viewport,
        // given straight in clip space, before anything else.
        UiShape everything;
        everything.rect = {Vec2(-1), Vec2(1)};
        const Material& clear = pass.resources->MaterialFor({UiDrawKind::StencilClear, false, 0});
        pass.AddShapeItem(glm::inverse(pass.viewProjection), everything, clear, 1);
        std::rotate(pass.pieces.begin(), pass.pieces.end() - 1, pass.pieces.end());
    }
    pass.Draw();
}
