// The truck crane's geometry: how far it may reach, where the stick sends the hook, the inner circle it slides
// round, and a boom that stretches its middle sections half and half to keep its tip on the hook.
#include "vehicles/crane/car_crane_boom.h"
#include "engine/scene/scene_object.h"
#include "support/world_test.h"

namespace {

using namespace Game::CraneSystem;

class CarCraneGeometry : public WorldTest {};

TEST_F(CarCraneGeometry, TheRangeReachesBeyondTheFarthestCargoOrDestination) {
    struct Case {
        const char* what;
        float destination;
        float range;
    };
    for (const Case& c : {Case{"a nearer destination", 10, 13.5f}, Case{"a farther destination", 14, 16.5f},
                          Case{"a destination as far as the cargo", 12, 13.5f}}) {
        SCOPED_TRACE(c.what);
        const Vec3 turntable{1, 2, 1};
        // Heights do not count: only the distance over the ground.
        const Vec3 items[] = {{1, 0, 5}, {13, 7, 1}};
        const Vec3 destinations[] = {{1 - c.destination, -3, 1}};
        EXPECT_FLOAT_EQ(MaxCraneRange(turntable, 5, items, destinations), c.range);
    }
    EXPECT_FLOAT_EQ(MaxCraneRange(Vec3(0), 5, {}, {}), 6.5f) << "the inner circle alone";
}

TEST_F(CarCraneGeometry, PushingUpSendsTheHookAwayFromTheCameraWhicheverWayItLooks) {
    for (float heading : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(heading);
        const Quat camera = AngleAxis(heading, Axes::Up) * AngleAxis(50, Axes::Right);  // looking down at the crane
        const Vec3 away = Normalized(ProjectOnPlane(camera * Axes::Forward, Axes::Up));
        const Vec3 right = camera * Axes::Right;
        EXPECT_LT(glm::distance(StickDirection({0, 1}, right), away), 1e-5f);
        EXPECT_LT(glm::distance(StickDirection({0.5f, 0}, right), Normalized(ProjectOnPlane(right, Axes::Up))), 1e-5f)
            << "half a push gives the same direction; the speed comes from the push";
    }
    EXPECT_EQ(StickDirection({0, 0}, Axes::Right), Vec3(0));
}

TEST_F(CarCraneGeometry, AHookInsideTheInnerCircleIsPushedOutAndSlidesRoundItAtItsSpeed) {
    InnerCircle circle;
    const Vec3 center{2, 1, 2};
    // Released over the truck, 2 m out: it is put on the circle of 5 m, where it stands.
    const Vec3 out = circle.Check(center, Axes::Up, 5, center + Vec3(2, 0, 0), center + Vec3(2, 0, 0), 0);
    EXPECT_LT(glm::distance(out, center + Vec3(5, 0, 0)), 1e-5f);

    // Pushed towards the far side, it goes round the circle 0.5 m a frame, the short way.
    Vec3 hook = out;
    const Vec3 goal = center + Vec3(0, 0, 12);
    for (int frame = 0; frame < 3; ++frame) {
        const Vec3 before = hook;
        hook = circle.Check(center, Axes::Up, 5, before + Vec3(-0.1f, 0, 0), goal, 0.5f);
        EXPECT_NEAR(glm::distance(hook, center), 5, 1e-4f);
        EXPECT_NEAR(glm::distance(hook, before), 0.5f, 0.01f) << "frame " << frame;
        EXPECT_GT(hook.z, before.z) << "towards the goal";
    }
    // Outside the circle the hook is left where it is.
    const Vec3 far = center + Vec3(0, 0, 8);
    EXPECT_EQ(circle.Check(center, Axes::Up, 5, far, goal, 0.5f), far);
}

TEST_F(CarCraneGeometry, TheBoomStretchesItsSectionsHalfAndHalfToKeepItsTipOnTheHook) {
    World& world = GetWorld();
    SceneObject& turntable = world.CreateObject("Turntable");
    turntable.SetPosition({0, 1, 0});
    CarCraneBoom::Parts parts;
    parts.pivot = &world.CreateObject("Pivot", &turntable);
    parts.pivot->SetLocalPosition({0, 1, 0});
    parts.second = &world.CreateObject("Second", parts.pivot);
    parts.second->SetLocalPosition({0, 0, 0.2f});
    parts.third = &world.CreateObject("Third", parts.pivot);
    parts.third->SetLocalPosition({0, 0, 1.6f});
    parts.tip = &world.CreateObject("Tip", parts.pivot);
    parts.tip->SetLocalPosition({0, 0, 3.4f});
    parts.endHandPoint = &world.CreateObject("End", parts.tip);
    parts.endHandPoint->SetLocalPosition({0, 0, 2.7f});
    SceneObject& hookPoint = world.CreateObject("HookPoint", parts.tip);
    hookPoint.SetLocalPosition({0, -0.3f, 2.7f});
    parts.rope = &world.CreateObject("Rope", &hookPoint);
    parts.hookBlock = &world.CreateObject("Block", &hookPoint);

    CarCraneBoom boom;
    boom.Measure(parts, {3.4f, 2.5f, 1.3f}, hookPoint);
    EXPECT_NEAR(boom.SqrCraneHandsLenght(), 6.1f * 6.1f, 1e-3f);

    // The hook 10 m out to the side and 2 m up: the tip's end over it, each middle section longer by half of the
    // 3.9 m beyond the shortest boom.
    const Vec3 hook = parts.pivot->Position() + Vec3(10, 2, 0);
    boom.Follow(parts, hook);
    const Vec3 end = parts.endHandPoint->Position();
    // Within a few centimetres: the boom is aimed over the hook by the hook point's drop, which tilts it a little.
    EXPECT_LT(glm::distance(Vec3(end.x, 0, end.z), Vec3(hook.x, 0, hook.z)), 0.1f);
    EXPECT_NEAR(end.y, hook.y + 0.3f, 0.1f) << "the hook point hangs under the tip's end";
    const float extension = glm::distance(parts.second->Position(), parts.tip->Position()) - 3.2f;
    EXPECT_NEAR(parts.second->LocalScale().z, (3.4f + extension / 2) / 3.4f, 1e-4f);
    EXPECT_NEAR(parts.third->LocalScale().z, (2.5f + extension / 2) / 2.5f, 1e-4f);
    // The third section starts as deep inside the second's end as at rest, and ends as far inside the tip.
    const float secondEnd = 0.2f + 3.4f * parts.second->LocalScale().z;
    EXPECT_NEAR(secondEnd - parts.third->LocalPosition().z, 2.0f, 1e-4f);
    EXPECT_NEAR(parts.third->LocalPosition().z + 2.5f * parts.third->LocalScale().z - parts.tip->LocalPosition().z,
                0.7f, 1e-4f);

    boom.HangRope(parts, 2.6f);
    EXPECT_FLOAT_EQ(parts.rope->LocalScale().y, 3);
    EXPECT_FLOAT_EQ(parts.hookBlock->LocalPosition().y, -3.9f);
}

TEST_F(CarCraneGeometry, TheTurntableTurnsOnlyAboutItsOwnVertical) {
    SceneObject& turntable = GetWorld().CreateObject("Turntable");
    FaceTurntable(turntable, {-4, 9, 0});
    EXPECT_LT(glm::distance(turntable.Forward(), Vec3(-1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(turntable.Up(), Axes::Up), 1e-5f);
}

}  // namespace
