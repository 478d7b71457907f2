/*
 * Builds each kind of shape into plain mesh data and checks its geometry by arithmetic, with no
 * window or renderer. Mesh() runs a shape through a MeshBuilder and hands back the data, and
 * Measure() reduces that to whether the surface is closed and what volume it holds. The tests
 * compare these, or the raw positions, normals and indices, with values worked out by hand from
 * the shape's dimensions.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/shapes/blob_shape.h"
#include "engine/render/shapes/box_shape.h"
#include "engine/render/shapes/icosphere_shape.h"
#include "engine/render/shapes/lathe_shape.h"
#include "engine/render/shapes/polygon_shape.h"
#include "engine/render/shapes/profile_shape.h"
#include "engine/render/shapes/tube_shape.h"

namespace {

// Positions rounded to a tenth of a millimetre, so that vertices split for their normals still meet.
using Point = std::tuple<int, int, int>;
// Scales to tenths of a millimetre, so 0.5 and 0.500001 both become 5000 and count as one point.
Point Quantise(const Vec3& v) {
    return {RoundToInt(v.x * 1e4), RoundToInt(v.y * 1e4), RoundToInt(v.z * 1e4)};
}

struct Solid {
    bool closed = true;  // every edge is met once from each side: no holes, one winding throughout
    float volume = 0;    // positive when the faces point outwards
};

// Finds the volume and the closedness in one pass over the triangles. An empty mesh comes out
// closed with a volume of 0, so callers must check for triangles separately.
Solid Measure(const MeshData& mesh) {
    std::map<std::pair<Point, Point>, int> edges;
    Solid solid;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
        // surface the parts outside the solid cancel, so the solid may stand anywhere.
        solid.volume += glm::dot(a, glm::cross(b, c)) / 6;
        for (auto [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
            // An edge walked from P to Q counts +1 for (P, Q) and -1 for (Q, P). A neighbour with
            // the same winding walks it from Q to P and brings both to 0; a hole or a flipped
            // neighbour leaves a remainder.
            ++edges[{Quantise(from), Quantise(to)}];
            --edges[{Quantise(to), Quantise(from)}];
        }
    }
    for (const auto& [edge, balance] : edges) solid.closed &= balance == 0;
    return solid;
}

// Every shape here passes through this, so a mesh that reports a problem fails its test whatever
// else is checked. The failure is not fatal, and the data is still returned.
template <class Shape>
MeshData Mesh(const Shape& shape, const Mat4& transform = Mat4(1)) {
    MeshData data;
    MeshBuilder builder(data);
    builder.SetTransform(transform);
    shape.Build(builder);
    EXPECT_EQ(data.Problem(), "");
    return data;
}

const Color Paint = Color::FromHex(0xEE3B3B);
// Shared by two tests. The taper test relies on its width of 1.8 and its narrowing of 0.1 per
// metre of height.
const ProfileShape Cabin{
    {{0, 0, 0}, {2.4f, 0, 0}, {2.2f, 1.4f, 0.2f}, {0.3f, 1.5f, 0.3f}}, 1.8f, 0, 0.12f, 0.1f, 3, Paint};

// Mirroring reverses the winding of every triangle. A volume that is still positive under a scale
// of -1 shows that the winding was turned back.
TEST(Shapes, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const std::vector<std::pair<std::string, MeshData>> solids = {
        {"box", Mesh(BoxShape{{0, 0, 0}, {2, 1, 3}, 0, Paint})},
        {"bevelled box", Mesh(BoxShape{{1, 2, 3}, {2, 1, 3}, 0.14f, Paint})},
        {"profile", Mesh(Cabin)},
        {"lathe", Mesh(LatheShape{{{0, 0}, {0.4f, 0}, {0.45f, 0.1f}, {0.45f, 0.3f}, {0, 0.35f}}, 16, true, Paint})},
        {"tube", Mesh(TubeShape{{{0, 0, 0}, {0, 1, 0}, {1, 1.5f, 0.5f}, {1, 1.5f, 2}}, 0.06f, 6, false, Paint})},
        {"closed tube", Mesh(TubeShape{{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, 0.1f, 8, true, Paint})},
        {"icosphere", Mesh(IcosphereShape{{0, 1, 0}, {1, 0.8f, 1}, 2, 0, 0, Paint})},
        {"lumpy icosphere", Mesh(IcosphereShape{{0, 1, 0}, {1, 0.8f, 1}, 1, 0.12f, 7, Paint, Colors::White})},
        {"mirrored bevelled box",
         Mesh(BoxShape{{1, 2, 3}, {2, 1, 3}, 0.14f, Paint}, ComposeMatrix(Vec3(0), NoRotation, {-1, 1, 1}))},
        {"mirrored profile", Mesh(Cabin, ComposeMatrix({3, 0, 0}, FromEuler({0, 30, 0}), {1, 1, -1}))},
    };
    for (const auto& [name, mesh] : solids) {
        const Solid solid = Measure(mesh);
        EXPECT_TRUE(solid.closed) << name;
        EXPECT_GT(solid.volume, 0) << name;
        EXPECT_GT(mesh.TriangleCount(), 0u) << name;
    }
}

TEST(Shapes, BevelsRoundOnlyTheEdgesAndKeepFacesFlat) {
    const MeshData plain = Mesh(BoxShape{{0, 0, 0}, {2, 1, 3}, 0, Paint});
    const MeshData bevelled = Mesh(BoxShape{{0, 0, 0}, {2, 1, 3}, 0.14f, Paint});
    EXPECT_NEAR(Measure(plain).volume, 6, 1e-4f);
    // Each of the 24 m of edges loses a bevel-sized triangular prism; the corners give a little back.
    const float b = 0.14f;
    // With b = 0.14 the edges take 24 * b * b / 2 = 0.2352 and the corners return about 0.0146,
    // which leaves about 5.779 of the plain box's 6.
    EXPECT_NEAR(Measure(bevelled).volume, 6 - 12 * b * b + 16.0f / 3 * b * b * b, 1e-3f);
    // On the top face every normal points straight up; the ones on its rim lean only in the bevel's direction.
    int top = 0;
    for (size_t i = 0; i < bevelled.positions.size(); ++i) {
        const Vec3 p = bevelled.positions[i], n = bevelled.normals[i];
        if (std::abs(p.y - 0.5f) > 1e-5f) continue;
        EXPECT_EQ(n, Axes::Up) << p.x << " " << p.z;
        ++top;
    }
    // Without this the loop above would pass even if no vertex lay on the top face.
    EXPECT_GE(top, 4);
    for (size_t i = 0; i < bevelled.normals.size(); ++i) {
        const Vec3 n = bevelled.normals[i];
        // Counts the axes along which the normal has any length; exactly one means that it points
        // straight along an axis.
        const int axes = (std::abs(n.x) > 1e-6f) + (std::abs(n.y) > 1e-6f) + (std::abs(n.z) > 1e-6f);
        EXPECT_EQ(axes, 1) << "vertex normals are face normals; blending happens across the bevel";
    }
}

TEST(Shapes, TaperNarrowsTheProfileWithHeight) {
    ProfileShape cabin = Cabin;
    // A bevel would pull vertices in from the sides, and the width formula below would no longer
    // hold for them.
    cabin.bevel = 0;
    const MeshData mesh = Mesh(cabin);
    EXPECT_NEAR(mesh.ComputeBounds().Size().x, 1.8f, 1e-4f);
    // Both sides follow one line: 1.8 wide at y = 0, and 1.8 * 0.85 = 1.53 at the top point, where
    // y = 1.5.
    for (const Vec3& p : mesh.positions) EXPECT_NEAR(std::abs(p.x) * 2, 1.8f * (1 - 0.1f * p.y), 1e-4f) << p.y;
}

TEST(Shapes, FlatPolygonsAndBlobsFaceTheirWay) {
    const MeshData letter = Mesh(PolygonShape{{{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.4f}, {0, 1}}, Vec3(0), Paint});
    // The outline has five points and a notch at (0.5, 0.4). Cutting it up without adding points
    // gives 5 - 2 = 3 triangles.
    EXPECT_EQ(letter.TriangleCount(), 3u);
    for (size_t i = 0; i + 2 < letter.indices.size(); i += 3) {
        const Vec3 a = letter.positions[letter.indices[i]], b = letter.positions[letter.indices[i + 1]],
                   c = letter.positions[letter.indices[i + 2]];
        EXPECT_LT(glm::cross(b - a, c - a).z, 0) << "faces a camera looking along +z";
    }
    const MeshData blob = Mesh(BlobShape{2, 4, 0.5f, 0.4f});
    // Each starts at the far end of the alpha range, so the first colour replaces it.
    float darkest = 0, lightest = 1;
    for (const Color& color : blob.colors) {
        darkest = std::max(darkest, color.a);
        lightest = std::min(lightest, color.a);
    }
    EXPECT_FLOAT_EQ(darkest, 0.4f);
    EXPECT_FLOAT_EQ(lightest, 0);
    // The 3 is the shape's 2 plus 0.5 on either side.
    EXPECT_NEAR(blob.ComputeBounds().Size().x, 3, 1e-4f);
}

// The first sub-mesh needs no BeginSubMesh; the call closes it and opens the second. The ranges
// must follow one another without a gap and together cover all the indices.
TEST(Shapes, EachSubMeshHoldsTheTrianglesBuiltSinceItBegan) {
    MeshData data;
    MeshBuilder builder(data);
    BoxShape{}.Build(builder);
    builder.BeginSubMesh();
    IcosphereShape{}.Build(builder);
    ASSERT_EQ(data.SubMeshCount(), 2);
    const MeshData::SubMesh box = data.GetSubMesh(0), ball = data.GetSubMesh(1);
    EXPECT_EQ(box.firstIndex, 0u);
    EXPECT_EQ(ball.firstIndex, box.indexCount);
    // The last one reaches the end without another beginning after it.
    EXPECT_EQ(ball.firstIndex + ball.indexCount, data.indices.size());
    EXPECT_GT(ball.indexCount, 0u);
}

}  // namespace
