#include "engine/ui/ui_draw_list.h"

#include <deque>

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

}  // namespace

struct UiDrawList::Pass {
    UiResources* resources = nullptr;
    Renderer* renderer = nullptr;
    Mat4 viewProjection{1};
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
        RenderItem item;
        item.mesh = resources->Quad();
        item.material = &material;
        item.properties = &block;
        item.world = objectToWorld * ComposeMatrix(Vec3(center + areaMin, 0), NoRotation, Vec3(areaMax - areaMin, 1));
        items.push_back(item);
    }
};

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
    pass.items.clear();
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
    const UiMaterialKey key = pass.Key(shape.texture ? UiDrawKind::TexturedShape : UiDrawKind::Shape, _overlay);
    const Material& used = material ? pass.resources->Adapted(*material, key) : pass.resources->MaterialFor(key);
    pass.AddShapeItem(objectToWorld, shape, used, _alpha);
}

void UiDrawList::AddText(const Mat4& objectToWorld, MeshHandle mesh, int subMesh, TextureHandle atlas,
                         const UiTextStyle& style, float spread) {
    Pass& pass = *_pass;
    if (!pass.renderer || !mesh) return;
    PropertyBlock& block = pass.NextBlock();
    block.SetTexture("mainTexture", atlas);
    block.SetVector("tint", AsVector(style.tint, _alpha));
    block.SetVector("outlineColor", AsVector(style.outlineColor, 1));
    block.SetVector("field", {spread, style.thicken, style.outlineWidth, style.softness});
    block.SetFloat("silhouette", style.silhouette ? 1.0f : 0.0f);
    RenderItem item;
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.material = &pass.resources->MaterialFor(pass.Key(UiDrawKind::Text, _overlay));
    item.properties = &block;
    item.world = objectToWorld;
    pass.items.push_back(item);
}

void UiDrawList::AddModel(const Mat4& world, MeshHandle mesh, int subMesh, const Material& material, float depth,
                          const Color& tint) {
    Pass& pass = *_pass;
    if (!pass.renderer || !mesh) return;
    PropertyBlock& block = pass.NextBlock();
    const MaterialValue* own = material.Properties().Find("color");
    const Color base = own && std::holds_alternative<Color>(*own) ? std::get<Color>(*own) : Colors::White;
    block.SetColor("color", base * tint);
    RenderItem item;
    item.properties = &block;
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.material = &pass.resources->Adapted(material, pass.Key(UiDrawKind::Model, _overlay));
    item.world = world;
    if (_overlay) {
        // The overlay camera looks along +z: each model moves nearer than everything drawn before it.
        const float halfDepth = depth * 0.5f + ModelGap;
        pass.depthCursor -= halfDepth;
        item.world = ComposeMatrix(Vec3(0, 0, pass.depthCursor), NoRotation, Vec3(1)) * item.world;
        pass.depthCursor -= halfDepth;
    }
    pass.items.push_back(item);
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
    pass.AddShapeItem(objectToWorld, shape, pass.resources->MaterialFor(pass.Key(UiDrawKind::MaskPush, _overlay)), 1);
}

void UiDrawList::PopMask() {
    Pass& pass = *_pass;
    if (pass.masks.empty()) return;
    if (pass.renderer) {
        const auto& [objectToWorld, shape] = pass.masks.back();
        pass.AddShapeItem(objectToWorld, shape, pass.resources->MaterialFor(pass.Key(UiDrawKind::MaskPop, _overlay)),
                          1);
    }
    pass.masks.pop_back();
}

void UiDrawList::DrawAll() {
    Pass& pass = *_pass;
    if (!pass.renderer || pass.items.empty()) return;
    if (pass.usedMasks) {
        // Whatever an earlier camera left in the stencil must not leak into the masks: clear the whole viewport,
        // given straight in clip space.
        UiShape everything;
        everything.rect = {Vec2(-1), Vec2(1)};
        const Material& clear = pass.resources->MaterialFor({UiDrawKind::StencilClear, false, 0});
        const size_t at = pass.items.size();
        pass.AddShapeItem(glm::inverse(pass.viewProjection), everything, clear, 1);
        std::rotate(pass.items.begin(), pass.items.begin() + static_cast<std::ptrdiff_t>(at), pass.items.end());
    }
    for (const RenderItem& item : pass.items) pass.renderer->DrawNow(item);
}
