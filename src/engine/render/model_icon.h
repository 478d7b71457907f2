// Pictures of models for the interface (a vehicle in the garage list): the model is framed by a camera and drawn at
// once into a render target, lit by the world's sun with a shadow map pinned to the model. The target's colour
// texture is the icon; where nothing was drawn it keeps the background, transparent by default.
#pragma once

#include "engine/render/framing.h"
#include "engine/render/gpu_handles.h"

class Model;
class RenderSystem;

struct IconStyle {
    Framing framing;
    Color background = Colors::Clear;
};

/// Draws into `target`, or into a new target of `size` when it is empty, and returns it. Not during the render
/// system's own drawing.
RenderTargetHandle DrawModelIcon(RenderSystem& system, const Model& model, Vec2Int size, const IconStyle& style = {},
                                 RenderTargetHandle target = {});
