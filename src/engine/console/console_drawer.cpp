/*
 * Turns the panel's ImGui draw data into one mesh and draws it last in the frame. Submit uploads
 * the atlas if needed, merges the draw lists, fills the command list and adds a camera; that
 * camera's hook calls Draw later, while the renderer draws. The mesh, the commands and the
 * properties are therefore members that must stay untouched between the two, and the drawer must
 * outlive the hook.
 */
#include "engine/console/console_drawer.h"

#include <imgui.h>

#include <cmath>

#include "engine/console/console_panel.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr const char* ShaderName = "console";

// Vertices are in game-viewport pixels, origin top left, y down; `screen` holds the viewport's size.
constexpr const char* Vertex = R"(
uniform vec4 screen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / screen.x * 2.0 - 1.0, 1.0 - aPosition.y / screen.y * 2.0, 0.0, 1.0);
}
)";

// The atlas is white where letters are, with their coverage in alpha, and has a white pixel for filled shapes.
constexpr const char* Fragment = R"(
uniform sampler2D mainTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(mainTexture, vUv);
}
)";

// The library's own shift constants give the channel order, so a change of its packing needs no
// change here. A channel of 255 becomes 1.0.
Color FromPacked(ImU32 packed) {
    const auto channel = [packed](int shift) { return float((packed >> shift) & 0xFF) / 255.0f; };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

// Rounds outward, so that pixels partly inside the clip stay visible: x from 10.4 to 20.2 becomes
// left 10 and width 11.
PixelRect ClipOf(const ImVec4& clip) {
    const int left = static_cast<int>(std::floor(clip.x)), top = static_cast<int>(std::floor(clip.y));
    return {left, top, static_cast<int>(std::ceil(clip.z)) - left, static_cast<int>(std::ceil(clip.w)) - top};
}

}  // namespace

ConsoleDrawer::ConsoleDrawer() = default;

ConsoleDrawer::~ConsoleDrawer() = default;

// Does its work only when the renderer differs from the last one. The old handles belong to the
// old renderer, so they are reset before anything can use them with the new one.
void ConsoleDrawer::Bind(Renderer& renderer) {
    if (_renderer == &renderer) return;
    _renderer = &renderer;
    _mesh = {};
    _atlas = {};
    _atlasPanel = nullptr;
    renderer.RegisterShader(ShaderName, {Vertex, Fragment});
    _material = std::make_unique<Material>(ShaderName);
    RenderState& state = _material->State();
    state.depthTest = false;
    state.depthWrite = false;
    state.cull = CullMode::Off;
    state.blend = BlendMode::Alpha;
    _material->SetQueue(RenderQueue::Overlay);
}

// Forgetting the panel's address matters as much as freeing the texture: a later panel could be
// allocated at the same address and be taken for the old one.
void ConsoleDrawer::DropAtlas(Renderer& renderer) {
    if (_renderer == &renderer && _atlas) renderer.Destroy(_atlas);
    _atlas = {};
    _atlasPanel = nullptr;
}

void ConsoleDrawer::Submit(Renderer& renderer, const ConsolePanel& panel, Vec2Int screen) {
    const ImDrawData* data = panel.DrawData();
    if (!data || data->TotalVtxCount == 0) return;
    Bind(renderer);
    // Versions are counted by each panel for itself, so the number alone cannot tell two panels'
    // atlases apart; the panel is compared as well.
    if (!_atlas || _atlasPanel != &panel || _atlasVersion != panel.AtlasVersion()) {
        if (_atlas) renderer.Destroy(_atlas);
        _atlas = renderer.CreateTexture(panel.Atlas(), true);
        _atlasPanel = &panel;
        _atlasVersion = panel.AtlasVersion();
    }

    // The lists' 16-bit indices count from each list's first vertex; the one mesh counts from its own.
    MeshData mesh;
    // Clearing keeps the vector's capacity for the next frame. Positions in this list are what
    // Draw will go through, in the order the library asked for, which decides what covers what.
    _commands.clear();
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawn = *data->CmdLists[list];
        // Both offsets are taken before the list's own data is added. If the first list has 100
        // vertices, index 3 of the second becomes 103.
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        const auto firstIndex = static_cast<uint32_t>(mesh.indices.size());
        for (const ImDrawVert& vertex : drawn.VtxBuffer)
            mesh.AddVertex({vertex.pos.x, vertex.pos.y, 0}, Axes::Forward * -1.0f, FromPacked(vertex.col),
                           {vertex.uv.x, vertex.uv.y});
        for (const ImDrawIdx index : drawn.IdxBuffer) mesh.indices.push_back(base + index);
        for (const ImDrawCmd& command : drawn.CmdBuffer) {
            // The panel sets no callbacks of its own.
            if (command.UserCallback || command.ElemCount == 0) continue;
            const PixelRect clip = ClipOf(command.ClipRect);
            if (clip.width <= 0 || clip.height <= 0) continue;
            // The sub-mesh's number is read before the push below, so it is the index that push
            // will fill. Skipped commands get neither entry, though their vertices and indices
            // stay in the mesh.
            _commands.push_back({static_cast<int>(mesh.subMeshes.size()), clip});
            mesh.subMeshes.push_back({firstIndex + command.IdxOffset, command.ElemCount});
        }
    }
    // With everything clipped away there is nothing to draw, so no camera is added.
    if (_commands.empty()) return;
    if (_mesh)
        renderer.UpdateMesh(_mesh, mesh);
    else
        _mesh = renderer.CreateMesh(mesh);
    _properties.SetTexture("mainTexture", _atlas);
    _properties.SetVector("screen", {float(screen.x), float(screen.y), 0, 0});

    CameraView view;
    view.orthographic = true;
    view.order = UiSystem::OverlayOrder + 1;
    // An empty mask selects no layers of the scene; the panel comes from the hook alone. The
    // camera clears nothing, so the finished picture stays beneath it.
    view.layerMask = 0;
    view.clear = CameraClear::Nothing;
    view.settings.fog = false;
    view.settings.antiAliasing = AntiAliasing::None;
    view.settings.shadows.quality = ShadowQuality::Off;
    view.afterDraw = [this](Renderer& drawing) { Draw(drawing); };
    renderer.AddCamera(view);
}

void ConsoleDrawer::Draw(Renderer& renderer) {
    RenderItem item;
    item.mesh = _mesh;
    item.material = _material.get();
    item.properties = &_properties;
    item.castsShadows = false;
    item.receivesShadows = false;
    for (const Command& command : _commands) {
        renderer.SetClipRect(command.clip);
        item.subMesh = command.subMesh;
        renderer.DrawNow(item);
    }
    // The clip rectangle is renderer state, so it is lifted here lest it cut what is drawn next.
    renderer.SetClipRect(std::nullopt);
}
