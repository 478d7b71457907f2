// A round bar along a polyline: rails, pipes, handles, exhaust stacks. Its frame is carried along the path without
// twisting; open ends are capped. Metres.
#pragma once

#include <vector>

#include "engine/render/shapes/mesh_builder.h"

struct TubeShape {
    std::vector<Vec3> path;
    float radius = 0.05f;  // m
    int sides = 6;
    bool closed = false;
    Color color;

    void Build(MeshBuilder& builder) const;
};
