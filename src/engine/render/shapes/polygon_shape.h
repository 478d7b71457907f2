// A flat polygon in the x-y plane facing -z (towards a camera that looks along +z): signs, markings, icons.
// Turn it with the builder's transform to lay it elsewhere. Metres.
#pragma once

#include <vector>

#include "engine/render/shapes/mesh_builder.h"

struct PolygonShape {
    std::vector<Vec2> points;  // either winding, no self-crossing
    Vec3 center{0};
    Color color;

    void Build(MeshBuilder& builder) const;
};
