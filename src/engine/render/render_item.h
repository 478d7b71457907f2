// One draw the renderer is asked for: a sub-mesh of an uploaded mesh, with a material, placed in the world. The
// material and property block are read when the frame is drawn, so they must live until then.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/gpu_handles.h"

class Material;
class PropertyBlock;

struct RenderItem {
    MeshHandle mesh;
    int subMesh = 0;
    const Material* material = nullptr;
    Mat4 world{1};
    /// Overrides some of the material's properties for this draw only.
    const PropertyBlock* properties = nullptr;
    int layer = 0;  // 0 to 31
    bool castsShadows = true;
    /// False draws it lit as if no shadow fell on it.
    bool receivesShadows = true;
    /// Does not move: its shadow may be drawn once into a kept map.
    bool isStatic = false;
};
