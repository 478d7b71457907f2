// A profile turned about the y axis: wheels, lamps, pots, cones, platforms. Profile points are (radius, height)
// in metres. Smooth shading blends normals between profile edges that turn gently; otherwise each band is flat.
#pragma once

#include <vector>

#include "engine/render/shapes/mesh_builder.h"

struct LatheShape {
    std::vector<Vec2> profile;  // (radius, y), m
    int segments = 24;
    bool smooth = true;
    Color color;

    void Build(MeshBuilder& builder) const;
};
