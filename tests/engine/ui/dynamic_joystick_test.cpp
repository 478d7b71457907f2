// The on-screen joystick: it re-centres where the finger goes down, answers the finger's offset at once with no dead
// zone, stays within its circle, and lets go on release; shown, its base stands under the finger.
#include "engine/ui/dynamic_joystick.h"
#include "ui_fixture.h"

namespace {

using Type = PlatformEvent::Type;

class DynamicJoystickTest : public UiTest {
protected:
    /// A joystick over the whole screen, hit through a clear image, of a radius of 40 pixels on this screen.
    DynamicJoystick& MakeJoystick() {
        Canvas& canvas = MakeCanvas();
        UiImage& area = MakeImage(canvas.Host(), "Area", {0.5f, 0.5f}, {1080, 1920}, Color{1, 1, 1, 0});
        auto* joystick = area.Host().Add<DynamicJoystick>();
        joystick->radius = 40 * DynamicJoystick::ReferenceWidth / ScreenSize.x;
        Step();
        return *joystick;
    }
    void Touch(Type type, Vec2 at, int id = 1) {
        GetWorld().System<InputSystem>().Push({type, id, at});
        Step();
    }
};

TEST_F(DynamicJoystickTest, ItCentresUnderThePressAndGivesTheFingersOffsetWithinItsCircle) {
    DynamicJoystick& joystick = MakeJoystick();
    const Vec2 press{60, 300};
    Touch(Type::TouchDown, press);
    EXPECT_TRUE(joystick.IsHeld());
    EXPECT_EQ(joystick.Direction(), Vec2(0)) << "the press is the centre";

    struct Case {
        Vec2 offset;  // pixels, y down
        Vec2 axes;
    };
    const Case cases[] = {
        {{2, 0}, {0.05f, 0}},  // within the drag threshold, and no dead zone
        {{20, 0}, {0.5f, 0}},
        {{0, -30}, {0, 0.75f}},  // up the screen is up
        {{-40, 40}, {-0.70711f, -0.70711f}},
        {{0, 150}, {0, -1}},  // far beyond the circle, clamped onto it
        {{120, -160}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        Touch(Type::TouchMove, press + c.offset);
        EXPECT_NEAR(joystick.Horizontal(), c.axes.x, 1e-4f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(joystick.Vertical(), c.axes.y, 1e-4f) << c.offset.x << ", " << c.offset.y;
    }

    Touch(Type::TouchUp, press + Vec2(120, -160));
    EXPECT_FALSE(joystick.IsHeld());
    EXPECT_EQ(joystick.Direction(), Vec2(0));

    // The next press is a new centre.
    Touch(Type::TouchDown, {200, 100});
    Touch(Type::TouchMove, {210, 100});
    EXPECT_NEAR(joystick.Horizontal(), 0.25f, 1e-4f);
}

TEST_F(DynamicJoystickTest, ItDrawsNothingUnlessShownAndThenItsBaseStandsUnderThePress) {
    DynamicJoystick& joystick = MakeJoystick();
    Canvas& overlay = MakeCanvas("Overlay");
    UiImage& base = MakeImage(overlay.Host(), "Base", {0.5f, 0.5f}, {300, 300}, Colors::White);
    UiImage& handle = MakeImage(base.Host(), "Handle", {0.5f, 0.5f}, {120, 120}, Colors::White);
    base.Host().SetActive(false);
    joystick.base = base.Host().Find<UiRect>();
    joystick.handle = handle.Host().Find<UiRect>();

    Touch(Type::TouchDown, {100, 200});
    EXPECT_FALSE(base.Host().IsActive()) << "hidden by default";
    Touch(Type::TouchUp, {100, 200});

    joystick.visible = true;
    Touch(Type::TouchDown, {100, 200});
    Touch(Type::TouchMove, {120, 200});
    Step();
    ASSERT_TRUE(base.Host().IsActive());
    // Canvas units are four pixels here; the canvas' y runs up from the bottom.
    EXPECT_EQ(base.Host().Find<UiRect>()->position, Vec2(400, 4 * (480 - 200)));
    EXPECT_NEAR(handle.Host().Find<UiRect>()->position.x, 80, 1e-3f) << "half the radius to the right";
    Touch(Type::TouchUp, {120, 200});
    EXPECT_FALSE(base.Host().IsActive());
}

}  // namespace
