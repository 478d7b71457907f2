// The kit's general arithmetic, geometry, throws and sectors.
#include "foundation/kit/utilities/common_utility.h"
#include "engine/content/type_registry.h"
#include "foundation/kit/utilities/ballistics.h"
#include "foundation/kit/utilities/geometry.h"
#include "foundation/kit/utilities/sector.h"
#include "support/game_test.h"

using namespace CommonUtility;

namespace {

// Pins down the numeric and geometric helpers by worked values, and the helpers that list and
// destroy children by a small tree of objects. The inputs sit on edges where a rewrite would slip:
// whole multiples, negative numbers, points on a border, lines that only touch. Results of longer
// calculations are checked by what they must achieve, such as a throw's landing point, and random
// points by the test for lying inside. Crate is an empty component that marks objects for the
// typed helpers.
class Crate : public Component {
public:
    static void Describe(Fields<Crate>& fields) { fields.Inherit<Component>(); }
};

class CommonUtilityTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<Crate>("Crate");
    }
    void SetUp() override { GetWorld(); }
};

/// A unit cube from the origin, its triangles wound so that their normals point out.
const std::vector<Vec3> CubeVertices{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
// Two triangles to a face, three indices each. The first, 0 2 1, lies in the face z = 0 and its
// normal is (1, 1, 0) x (1, 0, 0) = (0, 0, -1), away from the cube. Swapping two indices would
// turn it inwards.
const std::vector<int> CubeTriangles{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                     3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};

TEST_F(CommonUtilityTest, WholeStepsDigitsAndTimerTexts) {
    // Rounding down cuts towards zero and rounding up adds one coefficient to that: 11 by 5 gives
    // 10 and 15, -7 gives -5 and 0. So a whole multiple still moves up, 10 to 15. A coefficient of
    // 0 gives 0 instead of a division by zero.
    for (const auto& [value, coefficient, up, down] : std::vector<std::tuple<int, int, int, int>>{
             {10, 5, 15, 10}, {11, 5, 15, 10}, {-7, 5, 0, -5}, {7, 0, 0, 0}, {INT32_MIN, -1, INT32_MIN, INT32_MIN}}) {
        EXPECT_EQ(RoundUp(value, coefficient), up) << value;
        EXPECT_EQ(RoundDown(value, coefficient), down) << value << ", and the lowest int by -1 does not trap";
    }
    EXPECT_FLOAT_EQ(RoundUp(7.5f, 2.0f), 8);
    EXPECT_FLOAT_EQ(RoundDown(7.5f, 2.0f), 6);
    // Counts digits: 8 is 1000 in base 2, so 4. Zero has none, and base 1 gives 0, as dividing by
    // 1 would never come to an end.
    for (const auto& [value, base, digits] :
         std::vector<std::tuple<int, int, int>>{{999, 10, 3}, {1000, 10, 4}, {8, 2, 4}, {0, 10, 0}, {5, 1, 0}}) {
        EXPECT_EQ(GetCapacity(value, base), digits) << value << " in base " << base;
    }
    EXPECT_TRUE(IsEven(-4));
    // In C++ the remainder of -3 by 2 is -1, so a test for a remainder of 1 would take it for
    // even.
    EXPECT_FALSE(IsEven(-3));
    // True asks for minutes, 125 = 2 * 60 + 5, and drops them when there are none, leaving two
    // digits with the fraction cut off. False writes everything below the hour as seconds.
    EXPECT_EQ(GetTimeString(125, true), "2:05");
    EXPECT_EQ(GetTimeString(125, false), "125s");
    EXPECT_EQ(GetTimeString(9.7, true), "09");
    EXPECT_EQ(GetTimeString(3600 + 65, false), "65s") << "hours are not counted";
}

TEST_F(CommonUtilityTest, PointsAgainstLinesTrianglesSectorsAndMeshes) {
    // The line runs up the y axis, so greater x is its right side. Reversing its two points would
    // swap the sides.
    const Line line{{0, 0}, {0, 10}};
    EXPECT_EQ(GetSideOfLine(line, {0.005f, 5}), LineSide::ON) << "0.05 of the line's length off it";
    EXPECT_EQ(GetSideOfLine(line, {1, 5}), LineSide::RIGHT);
    EXPECT_EQ(GetSideOfLine(line, {-1, 5}), LineSide::LEFT);

    EXPECT_TRUE(IsPointInsideTriangle({0, 0}, {2, 0}, {0, 2}, {1, 1})) << "on an edge";
    // The slanted edge is x + y = 2. The point before lies on it and counts as inside; this one
    // sums to 2.1.
    EXPECT_FALSE(IsPointInsideTriangle({0, 0}, {2, 0}, {0, 2}, {1.1f, 1}));
    EXPECT_FLOAT_EQ(PolyArea(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 4);
    // The flat angle is signed, and a clockwise turn is negative.
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vec2(1, 0), Vec2(0, -1)), -90);
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vec3(0, 0, 1), Vec3(1, 0, 0)), 90);

    EXPECT_TRUE(IsPointInsideSector2D({0, 0}, {0, 0}, {1, 0}, 10, 5, 0)) << "the centre counts as straight ahead";
    // The 40 degrees are the whole opening, 20 to each side. This point is 18.4 degrees off and
    // 3.16 away, between the radii 1 and 5; the next, at 34 degrees, would pass if 40 were meant
    // for each side.
    EXPECT_TRUE(IsPointInsideSector2D({3, 1}, {0, 0}, {1, 0}, 40, 5, 1));
    EXPECT_FALSE(IsPointInsideSector2D({3, 2}, {0, 0}, {1, 0}, 40, 5, 1)) << "34 degrees off";
    EXPECT_FALSE(IsPointInsideSector2D({0.5f, 0}, {0, 0}, {1, 0}, 40, 5, 1)) << "nearer than the least radius";
    EXPECT_FALSE(IsPointInsideSector3D({0, 0, 5}, {0, 0, 0}, {0, 0, 1}, 40, 5, 0)) << "the radius is outside";

    const std::optional<Vec3> hit =
        IntersectLineTriangle({0.2f, 0.2f, -1}, {0.2f, 0.2f, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(hit);
    // The share of the way along the line, not a coordinate: from z = -1 to 1 the plane z = 0 is
    // met halfway, while the point's own x is 0.2.
    EXPECT_FLOAT_EQ(hit->x, 0.5f);
    EXPECT_FALSE(IntersectLineTriangle({0.8f, 0.8f, -1}, {0.8f, 0.8f, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));

    std::vector<Vec3> hits;
    // The point's coordinates all differ, so a line along an axis misses the diagonal shared by a
    // face's two triangles and does not hit both.
    EXPECT_TRUE(IsPointInsideMesh(CubeVertices, CubeTriangles, {0.5f, 0.4f, 0.3f}, 5, hits));
    EXPECT_EQ(hits.size(), 6u);
    EXPECT_FALSE(IsPointInsideMesh(CubeVertices, CubeTriangles, {2, 0.4f, 0.3f}, 5, hits));
    EXPECT_TRUE(IsPointInsideConvexMesh(CubeVertices, CubeTriangles, {0.5f, 0.4f, 0.3f}));
    EXPECT_FALSE(IsPointInsideConvexMesh(CubeVertices, CubeTriangles, {0.5f, 1.4f, 0.3f}));

    const std::optional<Vec2> crossing = IntersectionLineSegmentAndLineSegment({0, 0}, {4, 4}, {0, 4}, {4, 0});
    ASSERT_TRUE(crossing);
    EXPECT_FLOAT_EQ(crossing->x, 2);
    EXPECT_FALSE(IntersectionLineSegmentAndLineSegment({0, 0}, {1, 1}, {0, 4}, {4, 0})) << "too short to reach";
    EXPECT_TRUE(IntersectionLineAndLineSegment({0, 0}, {1, 1}, {0, 4}, {4, 0})) << "the line goes on";
    // The segment ends at (2, 2), exactly on the line, and touching does not count as crossing.
    EXPECT_FALSE(IntersectionLineAndLineSegment({0, 0}, {1, 1}, {0, 4}, {2, 2})) << "an end on the line";
}

TEST_F(CommonUtilityTest, AThrowAtItsAngleComesDownOnTheTarget) {
    EXPECT_FALSE(GetSolutions(1, 0, 1));
    // The greater root comes first: (3 + 1) / 2 = 2, then (3 - 1) / 2 = 1. The case above has a
    // negative discriminant and so no roots.
    EXPECT_EQ(GetSolutions(1, -3, 2), (std::pair{2.0f, 1.0f}));

    const Vec3 fire{0, 2, 0};
    // 50 away over the ground, by 30 and 40, and 2 lower than the start, so the flight is not
    // symmetric.
    const Vec3 target{30, 0, 40};
    const float gravity = 9.81f;
    const std::optional<Vec3> velocity = TryCalculateParabolaFromAngle(fire, target, 30, gravity);
    ASSERT_TRUE(velocity);
    EXPECT_NEAR(glm::degrees(std::atan2(velocity->y, glm::length(Vec2(velocity->x, velocity->z)))), 30, 1e-3);
    const float speed = glm::length(*velocity);
    const float time = CalculateParabolaFlightTime(fire, target, speed, 30, gravity);
    // The flight is worked out again from start, velocity and time, so an error in either helper
    // shows as a miss.
    const Vec3 landing = fire + *velocity * time + Vec3(0, -0.5f * gravity * time * time, 0);
    EXPECT_NEAR(glm::distance(landing, target), 0, 1e-2);
    // At 10 degrees even a straight line is only about 1.8 up after 10 across, far short of 50.
    EXPECT_FALSE(TryCalculateParabolaFromAngle({0, 0, 0}, {10, 50, 0}, 10, gravity)) << "too flat to climb so high";

    const Vec3 moving{0, 0, 20};
    const Vec3 aim = CalculateLinearLeadingTargetPoint({0, 0, 0}, moving, {5, 0, 0}, 10, 0, 8);
    // The aim point is right when the shot at speed 10 and the target at speed 5 need the same
    // time to reach it, about 2.3 here.
    EXPECT_NEAR(glm::length(aim) / 10, glm::distance(aim, moving) / 5, 1e-3) << "shot and target arrive together";
}

TEST_F(CommonUtilityTest, RandomPointsOfASectorLieInsideIt) {
    const Sector sector{60, 5, 1};
    for (int i = 0; i < 200; ++i) {
        // Off the origin and with a tilted direction, so that a helper that forgets either one is
        // caught.
        const Vec3 position{1, 2, 3};
        const Vec3 direction = Normalized(Vec3(1, 0.5f, -1));
        ASSERT_TRUE(sector.IsPointInside3D(sector.GetRandomPoint3D(position, direction), position, direction));
        const Vec3 flat = sector.GetRandomPoint2D(position, {1, 0, 0}, {0, 0, 1});
        ASSERT_FLOAT_EQ(flat.z, 3) << "stays in its plane";
        ASSERT_TRUE(sector.IsPointInside2D(flat, position, {1, 0, 0}));
    }
}

TEST_F(CommonUtilityTest, ChildrenAreListedAndDestroyedOneLevelDown) {
    SceneObject& rack = GetWorld().CreateObject("rack");
    SceneObject& shelf = GetWorld().CreateObject("shelf", &rack);
    SceneObject& box = GetWorld().CreateObject("box", &shelf);
    Crate* onShelf = shelf.Add<Crate>();
    box.Add<Crate>();
    // The box's crate is two levels down and is not listed.
    EXPECT_EQ(GetFirstLevelChildren<Crate>(rack, false), std::vector<Crate*>{onShelf});
    // The typed form takes the object itself as well: the shelf carries a Crate and goes, and the
    // box with it. The form without a type, used below on the rack, takes children whatever they
    // carry.
    DestroyAllChildren<Crate>(shelf);
    EXPECT_TRUE(shelf.IsDestroying() && box.IsDestroying());
    EXPECT_FALSE(rack.IsDestroying());
    SceneObject& other = GetWorld().CreateObject("other", &rack);
    DestroyAllChildren(rack);
    EXPECT_TRUE(other.IsDestroying());
}

}  // namespace
