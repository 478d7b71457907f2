// How a material's draws meet what is already in the target: depth, stencil, blending, culling, colour writes.
// Values follow the usual GPU meanings; the renderer applies only what changed since the previous draw.
#pragma once

#include <cstdint>

#include "engine/content/named_enum.h"

template <class T>
class Fields;

NAMED_ENUM(CompareFunction, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);
NAMED_ENUM(StencilOperation, Keep, Zero, Replace, Increment, Decrement, Invert);
NAMED_ENUM(CullMode, Back, Front, Off);
NAMED_ENUM(BlendMode, Opaque,
           /// Straight alpha: source * a + destination * (1 - a).
           Alpha, Additive, Premultiplied);

struct StencilState {
    static void Describe(Fields<StencilState>& fields);

    bool enabled = false;
    uint8_t reference = 0;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;
    CompareFunction compare = CompareFunction::Always;
    StencilOperation pass = StencilOperation::Keep;
    StencilOperation fail = StencilOperation::Keep;
    StencilOperation depthFail = StencilOperation::Keep;

    bool operator==(const StencilState&) const = default;
};

struct RenderState {
    static void Describe(Fields<RenderState>& fields);

    bool depthTest = true;
    bool depthWrite = true;
    CompareFunction depthCompare = CompareFunction::LessEqual;
    CullMode cull = CullMode::Back;
    BlendMode blend = BlendMode::Opaque;
    bool colorWrite = true;
    /// Pulls the surface towards the camera by this many depth units, for decals on the ground.
    float depthOffset = 0;
    StencilState stencil;

    bool operator==(const RenderState&) const = default;
};

/// Draw order of materials, lowest first; the order holds for opaque and translucent draws alike. Within one queue
/// value, draws up to AlphaTest go front to back, later ones back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Opaque = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue
