// Poses in a hierarchy: what the transform accessors read back, re-parenting, and the degenerate cases.
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

namespace {

class TransformTest : public WorldTest {};

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 written;
        Vec3 read;
    };
    // Angles wrap by whole turns into 0 to 360: -90 reads as 270, 450 as 90 and -1 as 359. The
    // mixed case 10, 20, 30 also fixes the order in which the axes are applied.
    for (const Case& c : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{0, 450, 0}, {0, 90, 0}}, Case{{-30, 0, 0}, {330, 0, 0}},
                          Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, 0, -1}, {0, 0, 359}}}) {
        SceneObject& object = GetWorld().CreateObject("o");
        object.SetLocalEulerAngles(c.written);
        ExpectNear(object.LocalEulerAngles(), c.read, 1e-3f);
    }
}

TEST_F(TransformTest, APositiveTurnAboutYGoesRight) {
    SceneObject& object = GetWorld().CreateObject("o");
    object.SetEulerAngles({0, 90, 0});
    ExpectNear(object.Forward(), Axes::Right);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& parent = GetWorld().CreateObject("parent");
    // Offset, turn and scale are all set, so leaving any of them out of the conversion changes the
    // result.
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = GetWorld().CreateObject("child");
    child.SetPosition({1, 2, 3});

    child.SetParent(&parent);
    ExpectNear(child.Position(), {1, 2, 3});
    ExpectNear(parent.TransformPoint(child.LocalPosition()), {1, 2, 3});

    // Detaching keeps the world pose, so the local position is (1, 2, 3) again before the second
    // way of attaching is tried.
    child.SetParent(nullptr);
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {1, 2, 3});
    // With the local pose kept, the child jumps: (1, 2, 3) doubled is (2, 4, 6), turned 90 degrees
    // about Y it is (6, 4, -2), and moved by 10 it ends at (16, 4, -2).
    ExpectNear(child.Position(), parent.TransformPoint({1, 2, 3}));
    EXPECT_EQ(child.Path(), "parent/child");
    EXPECT_EQ(parent.FindChild("child"), &child);
}

TEST_F(TransformTest, MovingAParentMovesItsChildrenAndTheirVersion) {
    SceneObject& parent = GetWorld().CreateObject("parent");
    SceneObject& child = GetWorld().CreateObject("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    const uint64_t before = child.PoseVersion();
    parent.SetPosition({5, 0, 0});
    // Only a difference is checked: a version tells that the pose changed, not by how many steps.
    EXPECT_NE(child.PoseVersion(), before);
    ExpectNear(child.Position(), {5, 0, 1});
}

TEST_F(TransformTest, ZeroAndNegativeScalesNeverGiveNaN) {
    // A zero scale has no inverse, so a world position under such a parent has no exact local one.
    // The checks ask only for finite numbers, not for particular values.
    for (const Vec3& scale : {Vec3(0), Vec3(0, 1, 1), Vec3(-1, 1, 1), Vec3(-2, -2, -2)}) {
        SceneObject& parent = GetWorld().CreateObject("parent");
        parent.SetLocalScale(scale);
        parent.SetEulerAngles({0, 30, 0});
        SceneObject& child = GetWorld().CreateObject("child", &parent);
        child.SetPosition({1, 2, 3});
        EXPECT_TRUE(IsFinite(child.Position()));
        EXPECT_TRUE(IsFinite(child.LocalPosition()));
        EXPECT_TRUE(IsFinite(child.EulerAngles()));
        EXPECT_TRUE(IsFinite(parent.InverseTransformPoint({4, 5, 6})));
        // Detaching has to work out a local pose from the world pose under the degenerate parent,
        // another place where a division by zero could slip in.
        child.SetParent(nullptr);
        EXPECT_TRUE(IsFinite(child.LossyScale()));
    }
}

TEST_F(TransformTest, LookRotationAndSlerpSurviveZeroAndParallelVectors) {
    // A zero forward, a forward along up, one against it, and a zero up: in each the cross product
    // of the two is zero and gives no sideways axis.
    for (const auto& [forward, up] : {std::pair{Vec3(0), Axes::Up}, std::pair{Axes::Up, Axes::Up},
                                      std::pair{-Axes::Up, Axes::Up}, std::pair{Axes::Forward, Vec3(0)}}) {
        const Quat look = LookRotation(forward, up);
        EXPECT_TRUE(std::isfinite(look.w) && std::isfinite(look.x) && std::isfinite(look.y));
        // A zero forward has no direction to compare with; in the other cases the look must still
        // point along forward, whatever becomes of up.
        if (glm::length(forward) > 0) ExpectNear(look * Axes::Forward, Normalized(forward));
    }
    const Quat turned = AngleAxis(180, Axes::Up);
    const Quat halfway = Slerp(NoRotation, turned, 0.5f);
    // Half of 180 degrees can go either way round, so the angle is checked and not the side.
    // Opposite vectors have the same problem, hence only the finite check below.
    EXPECT_NEAR(Angle(NoRotation, halfway), 90, 1e-2f);
    EXPECT_TRUE(IsFinite(Slerp(Axes::Forward, -Axes::Forward, 0.5f)));
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4, -0.5 to 0. Rounding away from
    // zero would give 3, 4 and -1.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-0.5), 0);
}

// These classes are neither described nor registered, so Add and the lookups must work from the
// C++ types alone.
class Part : public Component {};
class Wheel : public Part {};
struct Steerable {
    virtual ~Steerable() = default;
};
class FrontWheel : public Wheel, public Steerable {};

TEST_F(TransformTest, ComponentsAreFoundByClassBaseOrInterfaceUpAndDownTheTree) {
    SceneObject& car = GetWorld().CreateObject("car");
    SceneObject& axle = GetWorld().CreateObject("axle", &car);
    SceneObject& wheel = GetWorld().CreateObject("wheel", &axle);
    FrontWheel* front = wheel.Add<FrontWheel>();
    Part* body = car.Add<Part>();

    EXPECT_EQ(wheel.Find<Steerable>(), front);
    EXPECT_EQ(wheel.FindInParents<Part>(), front) << "self first";
    // The axle has no component of its own, so the search goes on to the car.
    EXPECT_EQ(axle.FindInParents<Part>(), body);
    EXPECT_EQ(car.FindInChildren<Wheel>(), front);
    EXPECT_EQ(car.FindAllInChildren<Part>().size(), 2u);

    // Switches off the wheel below it as well. Searches then pass over the wheel unless called
    // with true, and from the wheel itself they go up to the car, which is still active.
    axle.SetActive(false);
    EXPECT_EQ(car.FindInChildren<Wheel>(), nullptr);
    EXPECT_EQ(car.FindInChildren<Wheel>(true), front);
    EXPECT_EQ(wheel.FindInParents<Part>(), body) << "inactive objects are skipped";
    EXPECT_EQ(wheel.FindInParents<Part>(true), front);
    EXPECT_EQ(wheel.Find<Wheel>(), front) << "on the object itself, activity does not matter";
}

}  // namespace
