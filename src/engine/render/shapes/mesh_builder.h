// Collects triangles into a MeshData under a current transform, the way shape descriptions are meshed. Each
// triangle is turned to agree with its vertex normals, so that shapes need not track winding and mirroring
// transforms come out right. Identical vertices are shared. Units are metres.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

struct ShapeVertex {
    Vec3 position{0};
    Vec3 normal = Axes::Up;
    Color color;
};

class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& target) : _target(target) {}

    const Mat4& Transform() const { return _transform; }
    void SetTransform(const Mat4& transform) { _transform = transform; }

    /// Skips triangles too small to see.
    void Triangle(ShapeVertex a, ShapeVertex b, ShapeVertex c);
    void Quad(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c, const ShapeVertex& d);
    /// Starts a new sub-mesh, for a shape that takes another material.
    void BeginSubMesh() { _target.BeginSubMesh(); }

private:
    uint32_t Index(const ShapeVertex& vertex);

    MeshData& _target;
    Mat4 _transform{1};
    std::unordered_map<std::string, uint32_t> _shared;
};

/// Triangles of a simple polygon (either winding) by ear clipping, as index triples into `points`.
std::vector<int> TriangulatePolygon(std::vector<Vec2> points);
/// Area with sign: positive when counter-clockwise in x-right, y-up terms.
float SignedArea(const std::vector<Vec2>& points);
