// The geometry of a collider, in metres, in the collider's own frame. Boxes, spheres and convex meshes are centred
// on that frame as given; a capsule stands along its y axis. A triangle mesh is static scenery only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };

    /// Vertices and triangle indices. Shared so that many colliders can use one model's data.
    struct Mesh {
        std::vector<Vec3> vertices;
        std::vector<uint32_t> indices;  // three per triangle
    };

    Kind kind = Kind::Box;
    Vec3 size{1};                      // Box: full extents
    float radius = 0.5f;               // Sphere, Capsule
    float height = 2;                  // Capsule: from tip to tip, at least 2 * radius
    std::shared_ptr<const Mesh> mesh;  // ConvexMesh (vertices only) and TriangleMesh

    static ColliderShape Box(const Vec3& size) { return {Kind::Box, size}; }
    static ColliderShape Sphere(float radius) { return {Kind::Sphere, Vec3(1), radius}; }
    static ColliderShape Capsule(float radius, float height) { return {Kind::Capsule, Vec3(1), radius, height}; }
    static ColliderShape Convex(std::shared_ptr<const Mesh> mesh) {
        return {Kind::ConvexMesh, Vec3(1), 0.5f, 2, std::move(mesh)};
    }
    static ColliderShape Triangles(std::shared_ptr<const Mesh> mesh) {
        return {Kind::TriangleMesh, Vec3(1), 0.5f, 2, std::move(mesh)};
    }
};
