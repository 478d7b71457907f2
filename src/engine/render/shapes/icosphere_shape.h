// A subdivided icosahedron scaled to an ellipsoid: foliage, boulders, round lamps. With jitter the surface is
// lumpy and faceted (foliage); without, smooth. A top colour shades it from `color` at the bottom to `top` at the
// top ("lighter on top"). Metres.
#pragma once

#include <optional>

#include "engine/render/shapes/mesh_builder.h"

struct IcosphereShape {
    Vec3 center{0};
    Vec3 radius{0.5f};     // m per axis
    int subdivisions = 1;  // each one makes four times the triangles; 20 at 0
    float jitter = 0;      // share of the radius the surface wanders by
    uint32_t seed = 0;     // picks the lumps, so that two trees differ
    Color color;
    std::optional<Color> top;

    void Build(MeshBuilder& builder) const;
};
