/*
 * Turns a component's text fields into a letter layout, the layout into a mesh, and the mesh into
 * one render item per font. Enabling joins the interface system's list and disabling leaves it,
 * while the mesh is kept until the component is destroyed.
 */
#include "engine/ui/world_text.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_system.h"

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<Component>();
    fields.Optional("text", &WorldText::text);
    fields.Optional("font", &WorldText::font);
    fields.Optional("fontSize", &WorldText::fontSize);
    fields.Optional("color", &WorldText::color);
    fields.Optional("align", &WorldText::align);
    fields.Optional("boxSize", &WorldText::boxSize);
    fields.Optional("thicken", &WorldText::thicken);
    fields.Optional("outlineWidth", &WorldText::outlineWidth);
    fields.Optional("outlineColor", &WorldText::outlineColor);
}

const TextLayout& WorldText::Layout() {
    TextFormat format;
    format.font = font;
    format.size = fontSize;
    format.align = align;
    format.color = color;
    format.wrap = boxSize.x > 0;
    // Without a width or height the box is unbounded that way, and the text centres on the object.
    const Vec2 half = glm::max(boxSize, Vec2(0)) * 0.5f;
    // A `boxSize` of (4, 0) gives a half of (2, 0) and the pairs (-2, 0) and (2, -1): -1 lies
    // below the start of 0, which marks the height as open. Negative sizes are clamped and act as
    // 0.
    const Rect box{-half, {boxSize.x > 0 ? half.x : -1, boxSize.y > 0 ? half.y : -1}};
    return _block.Update(text, format, box, GetWorld().System<UiSystem>().Fonts());
}

void WorldText::Submit(Renderer& renderer, UiResources& resources) {
    // Comes first, because the staleness check and the mesh below rely on the block being up to
    // date.
    const TextLayout& layout = Layout();
    if (layout.letters.empty()) return;
    // Unchanged text is still uploaded again when these resources do not hold its mesh.
    if (_block.MeshStale() || !resources.Holds(_block.slot)) {
        MeshData mesh;
        _block.BuildMesh(mesh, _block.meshFonts);
        resources.Upload(_block.slot, mesh);
        _block.MarkMeshBuilt();
    }
    const UiTextStyle style = FaceStyle({thicken, outlineWidth, outlineColor}, layout.size, Colors::White);
    const Material& material = resources.MaterialFor({UiDrawKind::Text, true, 0, false});
    // Sized before the loop because items point into this vector; growing it inside would move
    // blocks that earlier items refer to.
    _properties.resize(_block.meshFonts.size());
    for (size_t i = 0; i < _block.meshFonts.size(); ++i) {
        PropertyBlock& block = _properties[i];
        block.SetTexture("mainTexture", resources.Atlas(*_block.meshFonts[i]));
        block.SetColor("tint", style.tint);
        block.SetColor("outlineColor", style.outlineColor);
        block.SetVector("field", {float(Font::Spread), style.thicken, style.outlineWidth, 0});
        block.SetFloat("silhouette", 0);
        RenderItem item;
        item.mesh = _block.slot.mesh;
        // Submesh i uses the atlas of `meshFonts[i]`, so two fonts give two items sharing one
        // mesh.
        item.subMesh = static_cast<int>(i);
        item.material = &material;
        item.properties = &block;
        item.world = Host().LocalToWorld();
        item.layer = Host().Layer();
        item.castsShadows = false;
        renderer.Submit(item);
    }
}

void WorldText::OnEnable() {
    GetWorld().System<UiSystem>().Add(*this);
}

void WorldText::OnDisable() {
    // Looked up by pointer, so a world without the system is skipped.
    if (UiSystem* system = GetWorld().FindSystem<UiSystem>()) system->Remove(*this);
}

void WorldText::OnDestroy() {
    if (UiSystem* system = GetWorld().FindSystem<UiSystem>()) system->Release(_block.slot);
}
