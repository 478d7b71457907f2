// A path placed in the scene answers in world space, moving, turning and scaling with its object.
#include <gtest/gtest.h>

#include "engine/path/scene_path.h"
#include "support/world_test.h"

namespace {

class ScenePathTest : public WorldTest {};

TEST_F(ScenePathTest, AnswersInWorldSpaceThroughItsObjectsPose) {
    SceneObject& road = GetWorld().CreateObject("Road");
    road.SetPose({100, 0, 50}, FromEuler({0, 90, 0}));  // local +z runs along world +x
    road.SetLocalScale(Vec3(2));
    auto* path = road.Add<ScenePath>();
    path->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 10}};

    EXPECT_NEAR(path->Length(), 20, 0.01f);
    EXPECT_NEAR(glm::distance(path->Start(), Vec3(100, 0, 50)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(path->End(), Vec3(120, 0, 50)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(path->PointAt(5), Vec3(105, 0, 50)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(path->DirectionAt(5), Vec3(1, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(path->ClosestDistance({110, 3, 47}), 10, 0.05f);
    EXPECT_NEAR(path->ClosestTime({110, 3, 47}), 0.5f, 0.005f);
    EXPECT_NEAR(glm::distance(path->ClosestPoint({130, 0, 50}), path->End()), 0, 1e-3f);

    // A segment added while playing, given in world space, carries the path on round a corner.
    path->AppendSegment({124, 0, 50}, {126, 0, 52}, {126, 0, 56});
    EXPECT_EQ(path->points.size(), 7u);
    EXPECT_NEAR(glm::distance(path->End(), Vec3(126, 0, 56)), 0, 1e-3f);
    EXPECT_GT(path->Length(), 26);
    EXPECT_NEAR(glm::distance(path->DirectionAt(path->Length()), Vec3(0, 0, 1)), 0, 1e-3f);
}

}  // namespace
