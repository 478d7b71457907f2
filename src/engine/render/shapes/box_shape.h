// A box with rounded-off edges. The faces stay flat; only the bevel strips and corners blend the normals of the
// faces they join, so the light rolls over the edges. Sizes in metres.
#pragma once

#include "engine/render/shapes/mesh_builder.h"

struct BoxShape {
    Vec3 center{0};
    Vec3 size{1};
    float bevel = 0;  // m, at most 95% of the smallest half size
    Color color;

    void Build(MeshBuilder& builder) const;
};
