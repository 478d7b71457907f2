// A mesh as the CPU holds it: triangles with a position, normal, colour and uv per vertex, split into sub-meshes
// that each take their own material. Units are metres. Front faces wind so that cross(b - a, c - a) points out of
// the surface. The renderer uploads a copy (Renderer::CreateMesh / UpdateMesh); changing this afterwards changes
// nothing on screen until it is uploaded again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct MeshData {
    /// A run of `indices`.
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    /// Vectors beyond the attributes above, `extraCount` a vertex (at most MaxExtras), for shaders that read
    /// aExtra0, aExtra1 ...: e.g. the parameters of a batched shape. The append methods leave them alone.
    static constexpr int MaxExtras = 6;
    int extraCount = 0;
    std::vector<Vec4> extras;
    /// Empty means one sub-mesh of all indices.
    std::vector<SubMesh> subMeshes;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    /// Clamped to the last sub-mesh.
    SubMesh GetSubMesh(int index) const;
    Bounds ComputeBounds() const;

    /// Appends a vertex and returns its index; missing attribute lists are filled so all stay the same length.
    uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Color& color, const Vec2& uv = Vec2(0));
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Starts a new sub-mesh at the current end of the indices.
    void BeginSubMesh();
    /// Appends all of `other`, moved by `transform`; sub-meshes are kept. A mirroring transform keeps faces facing
    /// out.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1));
    /// Appends one sub-mesh of `other` and only the vertices it uses, moved by `transform`, into the current
    /// sub-mesh.
    void AppendSubMesh(const MeshData& other, int subMesh, const Mat4& transform);

    /// Per vertex: the sum of the normals of every vertex at exactly its position, made unit length (zero where they
    /// cancel out). Where faces meet at a hard edge, each face's vertex keeps the face's normal; this one is shared,
    /// so a surface pushed out along it stays closed. A vertex alone at its position keeps its own normal.
    std::vector<Vec3> SmoothNormals() const;

    /// Empty when consistent, else what is wrong (attribute lists of unequal length, indices out of range).
    std::string Problem() const;
};
