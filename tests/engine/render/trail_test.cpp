// A trail: points laid behind a moving object, gone once older than the trail's time, and a ribbon between them that
// narrows and fades towards the oldest.
#include <gtest/gtest.h>

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/trail.h"
#include "support/world_test.h"

namespace {

TEST(TrailMesh, NarrowsAndFadesFromTheObjectToTheOldestPoint) {
    const std::deque<TrailPoint> points{{{0, 0, 0}, 0}, {{0, 0, -1}, 0.5f}, {{0, 0, -2}, 1}};
    const MeshData mesh = BuildTrail(points, {.time = 1, .startWidth = 0.4f, .endWidth = 0, .color = Colors::White});
    EXPECT_EQ(mesh.VertexCount(), 6u);
    const Bounds bounds = mesh.ComputeBounds();
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 0.4f, 1e-5f) << "widest at the object, across the way it runs";
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 0, 1e-6f) << "flat";
    EXPECT_EQ(BuildTrail({{{0, 0, 0}, 0}}, TrailStyle{}).VertexCount(), 0u);
}

class TrailTest : public WorldTest {};

TEST_F(TrailTest, KeepsWhereItsObjectWasForItsTimeAndRunsOutWhenItStands) {
    SceneObject& car = GetWorld().CreateObject("Car");
    auto* trail = car.Add<Trail>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int frame = 0; frame < 60; ++frame) {
        car.SetPosition({0, 0, frame * 0.2f});  // 12 m/s
        Step();
    }
    const auto& points = trail->Points();
    EXPECT_LT(glm::distance(points.front().position, car.Position()), 0.5f);
    // Half a second at 12 m/s is 6 m of trail, laid every 0.6 m (every third frame).
    EXPECT_NEAR(points.front().position.z - points.back().position.z, 6, 0.7f);
    EXPECT_GE(points.size(), 9u);
    EXPECT_LE(points.size(), 11u);
    ASSERT_NE(RendererOf(car).RuntimeMesh(), nullptr);
    EXPECT_NEAR(RendererOf(car).RuntimeMesh()->ComputeBounds().max.z, car.Position().z, 1e-4f)
        << "the ribbon reaches the object";

    trail->time = 0.2f;
    Step();
    EXPECT_NEAR(points.front().position.z - points.back().position.z, 12 * 0.2f, 0.7f) << "a shorter time, at once";
    Step(40);
    EXPECT_LE(points.size(), 1u) << "a standing object leaves nothing new";
    EXPECT_EQ(RendererOf(car).RuntimeMesh(), nullptr);
}

}  // namespace
