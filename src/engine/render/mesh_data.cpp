/*
 * Builds and combines triangle meshes held as parallel per-vertex lists and one index list cut
 * into sub-meshes. Vertices enter through AddVertex, which keeps the lists level, and triangles
 * through AddTriangle, which grows the last sub-mesh with the indices. Both append methods rest on
 * these two and renumber the indices they copy. An empty sub-mesh list stands for one run of all
 * indices, so it is handled apart throughout. Problem checks the lengths and ranges that the other
 * methods take for granted.
 */
#include "engine/render/mesh_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <tuple>

// The index is clamped at both ends, so -1 gives the first sub-mesh.
MeshData::SubMesh MeshData::GetSubMesh(int index) const {
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return subMeshes[Clamp(index, 0, static_cast<int>(subMeshes.size()) - 1)];
}

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Include(position);
    return bounds;
}

uint32_t MeshData::AddVertex(const Vec3& position, const Vec3& normal, const Color& color, const Vec2& uv) {
    const size_t count = positions.size();
    // Positions may have been written directly, without attributes. After three bare positions,
    // each list is first filled to three defaults, so the new vertex sits at index 3 in all of
    // them.
    normals.resize(count, Axes::Up);
    colors.resize(count, Colors::White);
    uvs.resize(count, Vec2(0));
    positions.push_back(position);
    normals.push_back(normal);
    colors.push_back(color);
    uvs.push_back(uv);
    return static_cast<uint32_t>(count);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    // The last sub-mesh runs to the end of the indices at all times, not only once another begins.
    if (!subMeshes.empty()) subMeshes.back().indexCount += 3;
}

void MeshData::BeginSubMesh() {
    const auto end = static_cast<uint32_t>(indices.size());
    // Counted afresh from the indices, which takes in those written directly rather than through
    // AddTriangle.
    if (!subMeshes.empty()) subMeshes.back().indexCount = end - subMeshes.back().firstIndex;
    // Indices written before the first explicit sub-mesh form one of their own.
    if (subMeshes.empty() && end > 0) subMeshes.push_back({0, end});
    // Six loose indices and no sub-meshes thus become {0, 6} and {6, 0}; the new run grows as
    // triangles are added.
    subMeshes.push_back({end, 0});
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    // Taken before any vertex is added: it is the offset from the other mesh's indices to their
    // new places.
    const auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals square to their surface under uneven scale: with x
    // doubled, (1, 1, 0) turns to (0.5, 1, 0) before it is made unit length. The transform must be
    // invertible.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    // A negative determinant means the transform mirrors, which reverses the winding; swapping two
    // corners below turns it back.
    const bool mirrored = glm::determinant(Mat3(transform)) < 0;
    for (size_t i = 0; i < other.positions.size(); ++i) {
        const Vec3 normal = i < other.normals.size() ? Normalized(normalMatrix * other.normals[i]) : Axes::Up;
        AddVertex(Vec3(transform * Vec4(other.positions[i], 1)), normal,
                  i < other.colors.size() ? other.colors[i] : Colors::White,
                  i < other.uvs.size() ? other.uvs[i] : Vec2(0));
    }
    for (int s = 0; s < other.SubMeshCount(); ++s) {
        const SubMesh part = other.GetSubMesh(s);
        // Two meshes without a split merge into one plain run. Otherwise each part opens its own
        // sub-mesh, and loose indices already here are wrapped first: loose triangles plus a mesh
        // of two parts give three sub-meshes.
        if (other.SubMeshCount() > 1 || !subMeshes.empty()) BeginSubMesh();
        for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            const uint32_t a = base + other.indices[i], b = base + other.indices[i + 1],
                           c = base + other.indices[i + 2];
            mirrored ? AddTriangle(a, c, b) : AddTriangle(a, b, c);
        }
    }
    if (!subMeshes.empty())
        subMeshes.back().indexCount = static_cast<uint32_t>(indices.size()) - subMeshes.back().firstIndex;
}

// Unlike Append, this fills in no missing attributes: each vertex used must have its normal,
// colour and uv in the other mesh.
void MeshData::AppendSubMesh(const MeshData& other, int subMesh, const Mat4& transform) {
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    const bool mirrored = glm::determinant(Mat3(transform)) < 0;
    const SubMesh part = other.GetSubMesh(subMesh);
    // New index for each old one, with UINT32_MAX for not copied yet. A vertex is added at first
    // use and shared after: into an empty mesh, indices 5, 7, 9, 9, 7, 8 become 0, 1, 2, 2, 1, 3.
    std::vector<uint32_t> remap(other.positions.size(), UINT32_MAX);
    const auto vertex = [&](uint32_t index) {
        if (remap[index] == UINT32_MAX)
            remap[index] =
                AddVertex(Vec3(transform * Vec4(other.positions[index], 1)),
                          Normalized(normalMatrix * other.normals[index]), other.colors[index], other.uvs[index]);
        return remap[index];
    };
    for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
        const uint32_t a = vertex(other.indices[i]), b = vertex(other.indices[i + 1]), c = vertex(other.indices[i + 2]);
        mirrored ? AddTriangle(a, c, b) : AddTriangle(a, b, c);
    }
    if (!subMeshes.empty())
        subMeshes.back().indexCount = static_cast<uint32_t>(indices.size()) - subMeshes.back().firstIndex;
}

std::vector<Vec3> MeshData::SmoothNormals() const {
    std::vector<Vec3> smoothed(normals.begin(), normals.end());
    smoothed.resize(positions.size(), Axes::Up);
    // Sorting by position puts the vertices of one place side by side, in an order that depends on nothing else.
    std::vector<uint32_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto key = [this](uint32_t i) { return std::tie(positions[i].x, positions[i].y, positions[i].z); };
    // The stable sort leaves vertices at one place in index order, so their normals are summed in
    // the same order each time.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    // Each pass handles one run of equal positions, from first up to but not including end.
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && positions[order[end]] == positions[order[first]]) ++end;
        if (end - first > 1) {
            Vec3 sum(0);
            for (size_t i = first; i < end; ++i) sum += smoothed[order[i]];
            const float length = glm::length(sum);
            // At a cube's corner the three face normals sum to (1, 1, 1), length 1.732, giving
            // 0.577 on each axis. Opposite normals sum to about zero, where dividing would give no
            // usable direction.
            const Vec3 shared = length > 1e-5f ? sum / length : Vec3(0);
            for (size_t i = first; i < end; ++i) smoothed[order[i]] = shared;
        }
        first = end;
    }
    return smoothed;
}

// Reports the first problem found, and the order matters: the later checks compare against a
// vertex count that the first has shown to fit all attribute lists.
std::string MeshData::Problem() const {
    const size_t count = positions.size();
    if (normals.size() != count || colors.size() != count || uvs.size() != count)
        return fmt::format("attribute lists differ in length ({} positions, {} normals, {} colours, {} uvs)", count,
                           normals.size(), colors.size(), uvs.size());
    if (extraCount < 0 || extraCount > MaxExtras || extras.size() != count * size_t(std::max(extraCount, 0)))
        return fmt::format("{} extra vectors do not give {} to each of {} vertices", extras.size(), extraCount, count);
    if (indices.size() % 3) return fmt::format("{} indices do not make whole triangles", indices.size());
    for (uint32_t index : indices)
        if (index >= count) return fmt::format("index {} is beyond the {} vertices", index, count);
    for (const SubMesh& part : subMeshes)
        if (part.firstIndex + part.indexCount > indices.size() || part.indexCount % 3)
            return fmt::format("sub-mesh at {} with {} indices does not fit", part.firstIndex, part.indexCount);
    return {};
}
