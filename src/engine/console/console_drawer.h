// Inside the console only: the panel's frames drawn through the renderer. Each frame the panel's draw lists become
// one mesh with a sub-mesh per draw command, and a camera ordered after the interface's draws them in its hook, each
// command scissored to its clip rectangle, with alpha blending and no depth. The font atlas is the one texture; it is
// uploaded when the renderer or the atlas is new. A different renderer means the handles are stale, so they are
// forgotten (not freed: the old renderer may be gone) and made again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/game_viewport.h"
#include "engine/render/gpu_handles.h"
#include "engine/render/material.h"

class ConsolePanel;
class Renderer;

class ConsoleDrawer {
public:
    ConsoleDrawer();
    ~ConsoleDrawer();

    /// Adds this frame's camera for the panel's last frame; call before the renderer's EndFrame.
    void Submit(Renderer& renderer, const ConsolePanel& panel, Vec2Int screen);
    /// Frees the atlas' texture, once its panel is gone.
    void DropAtlas(Renderer& renderer);

private:
    struct Command {
        int subMesh = 0;
        PixelRect clip;
    };

    void Bind(Renderer& renderer);
    void Draw(Renderer& renderer);

    Renderer* _renderer = nullptr;
    MeshHandle _mesh;
    TextureHandle _atlas;
    const ConsolePanel* _atlasPanel = nullptr;
    uint64_t _atlasVersion = 0;
    std::unique_ptr<Material> _material;
    PropertyBlock _properties;
    std::vector<Command> _commands;
};
