// A side profile extruded across x: the outline of a body, cabin or panel seen from the side, given as points
// (forward along z, up along y) each with its own corner radius. The extrusion's edges may be bevelled, and its
// width may taper with height (cabins narrow towards the roof). Normals are smooth across rounded corners and
// bevels, flat elsewhere. Metres.
#pragma once

#include <vector>

#include "engine/render/shapes/mesh_builder.h"

struct ProfileShape {
    /// x: forward (z), y: up, z: corner radius.
    std::vector<Vec3> points;
    float width = 1;   // m across x
    float offset = 0;  // m, centre of the extrusion on x
    float bevel = 0;   // m
    float taper = 0;   // share of the width lost per metre of height above the lowest point
    int cornerSegments = 3;
    Color color;

    void Build(MeshBuilder& builder) const;
};

/// The outline with each rounded corner replaced by `segments` + 1 points.
std::vector<Vec2> RoundCorners(const std::vector<Vec3>& points, int segments);
