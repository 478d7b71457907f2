// The mass distribution of a collider's shape at unit mass and uniform density, in the shape's own frame. Bodies sum
// these, weighted by volume, for their centre of mass and inertia.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider_shape.h"

struct ShapeMass {
    float volume = 0;  // m³; 0 for triangle meshes, which add no mass
    Vec3 centroid{0};  // m
    Mat3 inertia{0};   // kg m² per kg, about the centroid
};

ShapeMass MassOf(const ColliderShape& shape);

/// Of the closed convex hull of `points`.
ShapeMass HullMass(const std::vector<Vec3>& points);
