// The drive dashboard drives a real vehicle from touches on its widgets, pushed through the input system as the
// platform pushes them: the held wheel is the accelerator, its angle the steering, the lever the direction, and the
// command buttons raise their strings.
#include <string>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_gauge.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit_test.h"
#include "engine/input/pointer_event.h"
#include "foundation/kit/veltweens/pose_tweens.h"

namespace {

using Game::Input::BaseDashboardButton;
using Game::Input::DashboardLever;

// Touches are given as screen points worked out from the widgets' places in the world, so every
// test goes through the same hit testing as a finger. Rim points and turns are in degrees from the
// top of the wheel.
class DriveDashboard : public CockpitTest {
protected:
    // Degrees about the wheel's own axis. Where the angle may be negative or hover about zero the
    // tests wrap it with DeltaAngle(0, angle), so that the comparison does not depend on which
    // full turn the Euler angle comes back in.
    float WheelAngle(const DriveVehicleDashboard& dashboard) const {
        return ToEuler(dashboard.DriverSteering()->steeringWheel->LocalRotation()).z;
    }
    Vec2 LeverPoint(const DriveVehicleDashboard& dashboard) const {
        return ScreenOf(dashboard, dashboard.DriverShifter()->Host().Position());
    }
    // The tween on the lever's object holds both ends of the movement: startPosition is the
    // forward pose and endPosition the reverse one. It is dereferenced unchecked, so a lever
    // without one cannot be used here.
    static Veltweens::VeltweenPosition& Throw(const DashboardLever& lever) {
        return *lever.Host().Find<Veltweens::VeltweenPosition>();
    }
    // The part that slides is the tween's target, not the object that carries the lever.
    static SceneObject& Knob(const DashboardLever& lever) { return *Throw(lever).target; }
    // Press and release fall on the same point, and no time is stepped here. A test that looks at
    // the knob's pose has to wait for the tween itself.
    void Tap(Vec2 screen) {
        Press(screen);
        Release(screen);
    }
};

TEST_F(DriveDashboard, HoldingTheWheelWithoutTurningDrivesStraight) {
    // The second heading shows that driving straight is meant relative to the vehicle and not to a
    // world axis.
    for (float yaw : {0.0f, 90.0f}) {
        SCOPED_TRACE(yaw);
        Relaunch();
        Rig rig = Car({"dashboards/car_dashboard"}, yaw);
        DriveVehicleDashboard& dashboard = Drive(rig);
        // Both are taken before the press, while the vehicle is still at rest, as it moves from
        // then on.
        const Vec3 start = rig.Position(), heading = rig.object->Forward();
        EXPECT_FALSE(dashboard.WasInteracted().Get());

        Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
        StepSeconds(3);
        EXPECT_TRUE(dashboard.DriverSteering()->IsPressed().Get());
        EXPECT_TRUE(dashboard.WasInteracted().Get());
        // Exactly zero steering: the wheel counts the turn since the finger took hold, and this
        // finger has not moved.
        EXPECT_EQ(rig.driver->Input(), Vec2(0, 1));
        // The movement is split into a part along the heading and the rest. With a heading of (0,
        // 0, 1) and a movement of (0.03, 0, 10), the part along is 10 and the rest 0.03, which
        // passes both checks.
        const Vec3 moved = rig.Position() - start;
        EXPECT_GT(glm::dot(moved, heading), 8);
        EXPECT_LT(glm::length(moved - heading * glm::dot(moved, heading)), 0.05f) << "it drives straight";

        Release(ScreenOf(dashboard, RimPoint(dashboard, 0)));
        Step();
        EXPECT_EQ(rig.driver->Input(), Vec2(0)) << "letting go lifts the throttle";
    }
}

TEST_F(DriveDashboard, DraggingTheWheelTurnsItAndItSpringsBackOnRelease) {
    // Two sizes as well as two directions, so that neither a lost sign nor a fixed amount would
    // pass.
    for (float turn : {60.0f, -45.0f}) {
        SCOPED_TRACE(turn);
        Relaunch();
        Rig rig = Car();
        DriveVehicleDashboard& dashboard = Drive(rig);
        Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
        TurnWheel(dashboard, 0, turn);
        Step();
        EXPECT_NEAR(DeltaAngle(0, WheelAngle(dashboard)), turn, 1.5f) << "the wheel follows the finger";
        // The steering is the angle over the 90 degree stop: 60 gives 0.667 and -45 gives -0.5.
        // The throttle stays at 1 however far the wheel is turned.
        EXPECT_NEAR(rig.driver->Input().x, turn / 90, 0.02f);
        EXPECT_EQ(rig.driver->Input().y, 1);
        StepSeconds(2);
        // Multiplying by the sign lets one check serve both ways: a heading of -20 with a left
        // turn becomes 20.
        EXPECT_GT(rig.Heading() * Sign(turn), 15) << "the car turns the wheel's way";

        Release(ScreenOf(dashboard, RimPoint(dashboard, turn)));
        Step();
        // Read one frame after the release. The smaller turn starts at 0.5, so the limit of 0.3
        // leaves room for what the spring takes in that frame but fails if the steering drops to
        // zero at once.
        const float justReleased = rig.driver->Input().x;
        EXPECT_EQ(rig.driver->Input().y, 0) << "the throttle goes at once";
        EXPECT_GT(justReleased * Sign(turn), 0.3f) << "the steering follows the wheel back";
        StepSeconds(0.15);
        EXPECT_LT(std::abs(rig.driver->Input().x), std::abs(justReleased));
        // About 0.45 s after the release the spring must have ended. The comparisons are exact, so
        // it has to finish on zero and not just come close.
        StepSeconds(0.3);
        EXPECT_EQ(rig.driver->Input(), Vec2(0));
        EXPECT_EQ(WheelAngle(dashboard), 0) << "back at the centre";
    }
}

// The wheel stops at 90 degrees while the finger's whole turn goes on being counted, and the angle
// shown is that count held between the stops.
TEST_F(DriveDashboard, PastItsStopTheWheelStaysThereUntilTheFingerComesBack) {
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    TurnWheel(dashboard, 0, 150);
    Step();
    EXPECT_NEAR(WheelAngle(dashboard), 90, 1e-3f);
    EXPECT_EQ(rig.driver->Input().x, 1);
    // Back to the top, the wheel is back at the centre: what the finger turned past the stop does not count.
    TurnWheel(dashboard, 150, 120);
    // The finger has gone back from 150 to 120. If the turn past the stop were thrown away, the
    // wheel would already have come back by those 30 degrees and stand at 60.
    EXPECT_NEAR(WheelAngle(dashboard), 90, 1e-3f) << "still beyond the stop";
    TurnWheel(dashboard, 120, 0);
    Step();
    EXPECT_NEAR(DeltaAngle(0, WheelAngle(dashboard)), 0, 1.5f);
    EXPECT_NEAR(rig.driver->Input().x, 0, 0.02f);

    // On round by the far side to where the left stop is: the wheel must come back through the centre.
    TurnWheel(dashboard, 0, 300);
    Step();
    // At 300 degrees the finger is on the same spot of the rim as at -60. Judged by position
    // alone, the wheel would jump from the right stop over to the left side.
    EXPECT_NEAR(WheelAngle(dashboard), 90, 1e-3f);
    TurnWheel(dashboard, 300, 100);
    EXPECT_NEAR(WheelAngle(dashboard), 90, 1e-3f);
    // The finger unwinds from 100 through 90, where the wheel starts to move again, and through 0
    // to -60. The steering is then -60 / 90, about -0.667.
    TurnWheel(dashboard, 100, -60);
    Step();
    EXPECT_NEAR(DeltaAngle(0, WheelAngle(dashboard)), -60, 1.5f);
    EXPECT_NEAR(rig.driver->Input().x, -60.0f / 90, 0.02f);
}

TEST_F(DriveDashboard, TheWheelFollowsTheFingerThatHoldsIt) {
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    // Far enough from the rim to miss the wheel, as the press that follows relies on.
    const Vec2 elsewhere = ScreenOf(dashboard, RimPoint(dashboard, 0)) - Vec2(0, 300);
    Press(elsewhere, 4);  // touch 0 of the list, and not on the wheel
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)), 5);
    // The last argument is the finger's id. Finger 5 is the second in the list of touches, so a
    // wheel that read the first touch would follow finger 4 instead.
    TurnWheel(dashboard, 0, 40, 5);
    EXPECT_NEAR(WheelAngle(dashboard), 40, 1.5f);
    MoveTo(elsewhere + Vec2(150, 0), 4);
    EXPECT_NEAR(WheelAngle(dashboard), 40, 1.5f) << "the other finger does not turn it";

    // A second hand takes hold and turns it; the first lifting leaves it with the second.
    Press(ScreenOf(dashboard, RimPoint(dashboard, 90)), 6);
    // The new finger takes the wheel where it stands, at 40, and its own place on the rim does not
    // matter. Moving from 90 to 70 turns the wheel by -20, which gives 20.
    TurnWheel(dashboard, 90, 70, 6);
    EXPECT_NEAR(WheelAngle(dashboard), 20, 1.5f);
    // Lifted at 40, the place on the rim where finger 5 was left. The wheel must neither spring
    // back nor jump, so the next 20 degrees of finger 6 bring it from 20 to 40.
    Release(ScreenOf(dashboard, RimPoint(dashboard, 40)), 5);
    TurnWheel(dashboard, 70, 90, 6);
    Step();
    EXPECT_NEAR(WheelAngle(dashboard), 40, 1.5f);
    EXPECT_EQ(rig.driver->Input().y, 1);
}

TEST_F(DriveDashboard, TheWheelIsHeldWhileAnyOfItsFingersIs) {
    // One step of a script: a finger goes down or up, then time passes. With a wait of 0 the next
    // touch follows without any time stepped between.
    struct Touching {
        int finger;
        bool down;
        float then;  // s before the next
    };
    // The touches are played in order, and held is what the wheel must report once they are
    // through.
    struct Case {
        const char* name;
        std::vector<Touching> touches;
        bool held;
    };
    const std::vector<Case> cases = {
        {"one of two lifting", {{1, true, 0}, {2, true, 0}, {1, false, 0}}, true},
        {"both lifting", {{1, true, 0}, {2, true, 0}, {1, false, 0}, {2, false, 0}}, false},
        {"the second lifting first", {{1, true, 0}, {2, true, 0}, {2, false, 0.1f}, {1, false, 0}}, false},
        // Each release once started a spring-back, and a quick press stopped only the last of them.
        {"both lifting, then a quick press",
         {{1, true, 0}, {2, true, 0.1f}, {1, false, 0.1f}, {2, false, 0.1f}, {1, true, 0}},
         true},
        {"a quick press while springing back", {{1, true, 0.2f}, {1, false, 0.1f}, {1, true, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        Rig rig = Car();
        DriveVehicleDashboard& dashboard = Drive(rig);
        DashboardSteering& wheel = *dashboard.DriverSteering();
        int presses = 0, releases = 0;
        // The conditional picks which counter to raise. Their difference is then 1 for a wheel
        // still held and 0 for one let go.
        wheel.OnPressToSteering.Add(&wheel, [&](bool pressed) { ++(pressed ? presses : releases); });
        std::vector<int> down;
        for (const Touching& touch : c.touches) {
            // Each finger has its own spot on the rim, 20 degrees per id: finger 1 at 20, finger 2
            // at 40.
            const Vec2 at = ScreenOf(dashboard, RimPoint(dashboard, touch.finger * 20.0f));
            touch.down ? Press(at, touch.finger) : Release(at, touch.finger);
            // Taking the finger out before adding it again keeps the list free of duplicates and
            // in the order of the presses, so the last entry is the newest finger.
            std::erase(down, touch.finger);
            if (touch.down) down.push_back(touch.finger);
            StepSeconds(touch.then);
        }
        // Long enough for any spring-back still running to show itself by turning the wheel or
        // letting it go.
        StepSeconds(1);
        EXPECT_EQ(wheel.IsPressed().Get(), c.held);
        EXPECT_EQ(rig.driver->Input().y, c.held ? 1 : 0);
        EXPECT_EQ(presses - releases, c.held ? 1 : 0) << "told once as the first finger takes hold and the last lifts";
        // With no finger down the list is empty, and calling back on it below would be undefined,
        // hence the continue.
        if (!c.held) {
            EXPECT_EQ(WheelAngle(dashboard), 0);
            continue;
        }
        // And it still answers the finger.
        const int finger = down.back();
        // The finger still down moves 30 degrees on from its own spot: finger 2 goes from 40 to
        // 70, and the steering becomes 30 / 90.
        TurnWheel(dashboard, finger * 20.0f, finger * 20.0f + 30, finger);
        Step();
        EXPECT_NEAR(rig.driver->Input().x, 30.0f / 90, 0.03f);
    }
}

// A touch that began before the wheel existed sends it no press of its own, so the new wheel has
// to look for a finger resting on its rim.
TEST_F(DriveDashboard, AFingerAlreadyDownWhenTheDashboardAppearsTakesHoldOfTheWheel) {
    for (const bool heldTheLastWheel : {false, true}) {
        SCOPED_TRACE(heldTheLastWheel ? "it held the last dashboard's wheel" : "it pressed nothing");
        Relaunch();
        Rig rig = Car();
        DriveVehicleDashboard* last = &Drive(rig);
        // Worked out while the first dashboard is still up, because its camera and wheel are
        // needed for it. The same point serves for the next dashboard, which appears in the same
        // place.
        const Vec2 rim = ScreenOf(*last, RimPoint(*last, 0));
        const Vec2 elsewhere = rim - Vec2(0, 300);
        if (!heldTheLastWheel) {
            // Hidden and given time to go, so that the presses below fall on no widget at all.
            Dashboards(rig).HideDashboard();
            StepSeconds(0.5);
        }
        Press(rim, 7);
        Press(elsewhere, 8);
        // The first dashboard is still up in this pass alone. In the other one it has been hidden,
        // and the pointer must not be used.
        if (heldTheLastWheel) {
            EXPECT_TRUE(last->DriverSteering()->IsPressed().Get());
        }

        DriveVehicleDashboard& dashboard = Drive(rig);
        // One frame is enough for the new wheel to find the finger and for its input to reach the
        // vehicle.
        Step();
        DashboardSteering& wheel = *dashboard.DriverSteering();
        EXPECT_TRUE(wheel.IsPressed().Get());
        EXPECT_EQ(rig.driver->Input(), Vec2(0, 1));
        // Shows that the finger was really taken over: it turns the wheel from where it rests, not
        // just holds the throttle.
        TurnWheel(dashboard, 0, 45, 7);
        EXPECT_NEAR(WheelAngle(dashboard), 45, 1.5f);
        // Finger 8 moves and is still down when finger 7 lifts. It is the only candidate left, and
        // it must be passed over since it is not on the rim.
        MoveTo(elsewhere + Vec2(100, 0), 8);
        Release(ScreenOf(dashboard, RimPoint(dashboard, 45)), 7);
        StepSeconds(0.5);
        EXPECT_FALSE(wheel.IsPressed().Get()) << "the finger that was not on the wheel does not take it";
        EXPECT_EQ(rig.driver->Input(), Vec2(0));
    }
}

TEST_F(DriveDashboard, TheGaugesFollowTheVehiclesSpeedAndRevs) {
    using Game::Input::DashboardGauge;
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    // The gauges are told apart by their index below, so their number and the reading of each are
    // settled first.
    ASSERT_EQ(dashboard.gauges.size(), 2u);
    const DashboardGauge& speed = *dashboard.gauges[0];
    const DashboardGauge& revs = *dashboard.gauges[1];
    ASSERT_EQ(speed.reading, DashboardGauge::Reading::Speed);
    ASSERT_EQ(revs.reading, DashboardGauge::Reading::EngineRevs);
    // Anticlockwise as the driver sees it.
    const auto needle = [](const DashboardGauge& gauge) {
        return -DeltaAngle(0, ToEuler(gauge.needle->LocalRotation()).z);
    };
    // The angle for a share of the scale. With a zero angle of 120 and a full angle of -120, a
    // share of 0.25 would be 60.
    const auto reads = [](const DashboardGauge& gauge, float share) {
        return Lerp(gauge.zeroAngle, gauge.fullAngle, share);
    };
    EXPECT_NEAR(needle(speed), speed.zeroAngle, 0.01f) << "at rest";
    EXPECT_NEAR(needle(revs), revs.zeroAngle, 0.01f);

    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    StepSeconds(3);
    // Metres per second to km/h: 5 m/s is 18. The check that follows makes sure the car is fast
    // enough for the needle to have clearly left its zero.
    const float kmh = rig.controller->Speed() * 3.6f;
    ASSERT_GT(kmh, 15);
    // The 8 degrees allow for the needle trailing the speed, while the needle object itself must
    // match the gauge's own angle closely.
    EXPECT_NEAR(speed.NeedleAngle(), reads(speed, kmh / speed.fullScale), 8) << "the speed in km/h, a little behind";
    EXPECT_NEAR(needle(speed), speed.NeedleAngle(), 0.01f);
    // Angles count anticlockwise, so a smaller angle is a higher reading, and this asks for more
    // than half of the scale.
    EXPECT_LT(revs.NeedleAngle(), reads(revs, 0.5f)) << "revving while the throttle is held";

    Release(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    // Time for the car to roll to a stop and for both needles to catch up with it.
    StepSeconds(4);
    EXPECT_LT(rig.controller->Speed(), 0.1f);
    EXPECT_NEAR(speed.NeedleAngle(), speed.zeroAngle, 1);
    EXPECT_NEAR(revs.NeedleAngle(), revs.zeroAngle, 1);
}

TEST_F(DriveDashboard, TheLeverReversesAndSlidesToItsReversePose) {
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    DashboardLever& lever = *dashboard.DriverShifter();
    int switches = 0;
    // The counter tells a single switch from a lever that flips twice within one tap, which the
    // end state would not show.
    lever.OnSwitch.Add(&lever, [&switches] { ++switches; });

    Tap(LeverPoint(dashboard));
    EXPECT_EQ(lever.LeverValue(), DashboardLever::LeverState::Down);
    EXPECT_EQ(dashboard.LevelValue(), -1);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(dashboard.WasInteracted().Get());
    // The state flips with the tap, but the knob slides there over time, so its pose is compared
    // after the tween has run out.
    StepSeconds(0.3);
    EXPECT_EQ(Knob(lever).LocalPosition(), Throw(lever).endPosition);

    const Vec3 start = rig.Position();
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    StepSeconds(2);
    // The held wheel is still the accelerator. The lever turns its sign: 1 forward becomes -1.
    EXPECT_EQ(rig.driver->Input(), Vec2(0, -1));
    EXPECT_LT(rig.controller->ForwardVelocity(), -1);
    // The rig faces along +z, so backing up lowers z.
    EXPECT_LT(rig.Position().z, start.z - 1) << "it backs up";
    Release(ScreenOf(dashboard, RimPoint(dashboard, 0)));

    Tap(LeverPoint(dashboard));
    StepSeconds(0.3);
    EXPECT_EQ(dashboard.LevelValue(), 1);
    EXPECT_EQ(Knob(lever).LocalPosition(), Throw(lever).startPosition);
}

TEST_F(DriveDashboard, ALeverWithoutAPositionNeverMovesTheVehicle) {
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    DashboardLever& lever = *dashboard.DriverShifter();
    // Set on the field directly, as taps move the lever between Up and Down and would not lead
    // here.
    lever.currentLeverState = DashboardLever::LeverState::None;
    int switches = 0;
    lever.OnSwitch.Add(&lever, [&switches] { ++switches; });
    Tap(LeverPoint(dashboard));
    EXPECT_EQ(lever.LeverValue(), DashboardLever::LeverState::None);
    EXPECT_EQ(switches, 0);
    const Vec3 start = rig.Position();
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    StepSeconds(1);
    // The wheel is held, yet the throttle stays 0, because a lever with no position gives no
    // direction to drive in.
    EXPECT_EQ(rig.driver->Input(), Vec2(0));
    EXPECT_LT(glm::distance(rig.Position(), start), 0.02f);
}

TEST_F(DriveDashboard, ACommandButtonRaisesItsStringOnPressAndOnReleaseAndClicks) {
    Rig rig = Car({"dashboards/police_car_dashboard"});
    DriveVehicleDashboard& dashboard = Drive(rig);
    std::vector<std::string> downs, ups;
    dashboard.OnButtonDown.Add(&dashboard, [&downs](const std::string& command) { downs.push_back(command); });
    dashboard.OnButtonUp.Add(&dashboard, [&ups](const std::string& command) { ups.push_back(command); });
    // Checked before the first button is taken by index.
    ASSERT_EQ(dashboard.Buttons().size(), 1u);
    BaseDashboardButton& button = *dashboard.Buttons()[0];
    // The cap is the button's first child. It moves within the button, so its local z is the depth
    // of the click.
    SceneObject& cap = *button.Host().Children().front();
    const Vec2 at = ScreenOf(dashboard, button.Host().Position());

    Press(at);
    EXPECT_EQ(downs, std::vector<std::string>{"switch_lights"});
    EXPECT_TRUE(ups.empty());
    EXPECT_TRUE(dashboard.WasInteracted().Get());
    Step(2);
    EXPECT_LT(cap.LocalPosition().z, -0.005f) << "the cap goes in";
    // The finger is still down here: the click runs through by itself on the press and does not
    // wait for the release.
    StepSeconds(0.4);
    EXPECT_NEAR(cap.LocalPosition().z, 0, 1e-5f) << "and springs back out";
    Release(at);
    EXPECT_EQ(ups, std::vector<std::string>{"switch_lights"});
    // The release must raise the up event without repeating the down one.
    EXPECT_EQ(downs.size(), 1u);
    EXPECT_EQ(rig.driver->Input(), Vec2(0)) << "buttons feed no input";
}

TEST_F(DriveDashboard, WidgetsIgnoreThePlayerWhileDisabledOrOnceFinished) {
    Rig rig = Car({"dashboards/police_car_dashboard"});
    DriveVehicleDashboard& dashboard = Drive(rig);
    std::vector<std::string> downs;
    dashboard.OnButtonDown.Add(&dashboard, [&downs](const std::string& command) { downs.push_back(command); });
    DashboardSteering& wheel = *dashboard.DriverSteering();
    const Vec2 rim = ScreenOf(dashboard, RimPoint(dashboard, 0));

    // Its value is not used. The address stands for the one who disables the wheel, and the same
    // address has to enable it again.
    int tutorial = 0;
    wheel.SetEnabled(false, &tutorial);
    Press(rim);
    EXPECT_FALSE(wheel.IsPressed().Get());
    EXPECT_EQ(rig.driver->Input(), Vec2(0));
    // Lifted while the wheel is still disabled, so that the press after enabling is a fresh one.
    Release(rim);
    wheel.SetEnabled(true, &tutorial);
    Press(rim);
    EXPECT_TRUE(wheel.IsPressed().Get()) << "enabled again by its sender";
    Release(rim);

    // From here on the wheel, the button and the lever are tried in turn, since finishing has to
    // silence all of them.
    dashboard.Finish();
    Press(rim);
    Step();
    EXPECT_FALSE(wheel.IsPressed().Get());
    Release(rim);
    Tap(ScreenOf(dashboard, dashboard.Buttons()[0]->Host().Position()));
    EXPECT_TRUE(downs.empty());
    Tap(LeverPoint(dashboard));
    // Still 1, the forward direction, so the tap has not switched the lever.
    EXPECT_EQ(dashboard.LevelValue(), 1);
}

TEST_F(DriveDashboard, FinishingTwiceSendsTheStopOnceAndHidingAfterwardsStillWorks) {
    Rig rig = Car();
    // The log sits on the vehicle and not on the dashboard, so it can still be read once the
    // dashboard has gone.
    auto* log = rig.object->Add<InputLog>();
    DriveVehicleDashboard& dashboard = Drive(rig, log);
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    Step(3);
    ASSERT_FALSE(log->inputs.empty());
    EXPECT_EQ(log->inputs.back(), Vec2(0, 1));

    // Taken while the wheel is held and input is flowing. Both calls to Finish together may add a
    // single entry, the zero that stops the vehicle.
    const size_t before = log->inputs.size();
    dashboard.Finish();
    dashboard.Finish();
    Step(3);
    EXPECT_EQ(log->inputs.size(), before + 1) << "one stop, and no input after it";
    EXPECT_EQ(log->inputs.back(), Vec2(0));
    EXPECT_TRUE(dashboard.DriverSteering()->IsPressed().Get()) << "finishing leaves the held wheel as it is";

    // The reference does not keep the dashboard alive. It turns false once the object is
    // destroyed, which is how the test sees that hiding went through.
    Ref<DriveVehicleDashboard> kept = &dashboard;
    Dashboards(rig).HideDashboard();
    StepSeconds(0.5);
    EXPECT_FALSE(kept);
    // Taking the dashboard down must not send a second stop.
    EXPECT_EQ(log->inputs.size(), before + 1);
}

TEST_F(DriveDashboard, APressThatNoTouchMadeFollowsItsOwnPoint) {
    Rig rig = Car();
    DriveVehicleDashboard& dashboard = Drive(rig);
    // The test makes sense only without touches, since a real one could be what holds the wheel.
    ASSERT_EQ(Input().TouchCount(), 0);
    PointerEvent press;
    // Pressed away from the top of the rim on purpose: the steering must come out as 0 and not as
    // 30 / 90.
    press.position = press.pressPosition = ScreenOf(dashboard, RimPoint(dashboard, 30));
    // Handed straight to the wheel, past the input system, so there is no touch for it to look up
    // in the frames that follow.
    dashboard.DriverSteering()->OnPointerDown(press);
    Step(5);
    EXPECT_TRUE(dashboard.DriverSteering()->IsPressed().Get());
    EXPECT_EQ(rig.driver->Input(), Vec2(0, 1)) << "held where it was pressed";
}

}  // namespace

namespace {

// The dashboard is created and shown but not initialised with a driver. StartFakeInput gets the
// camera instead, which is all the widgets need to turn touches into movement.
TEST_F(DriveDashboard, APreviewsFakeInputMovesTheWidgetsAndSendsNothing) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    auto* dashboard = Dashboards(rig).CreateDashboard<DriveVehicleDashboard>();
    Dashboards(rig).ShowDashboard();
    StepSeconds(0.5);
    dashboard->StartFakeInput(DashboardCamera(*dashboard));
    Press(ScreenOf(*dashboard, RimPoint(*dashboard, 0)));
    TurnWheel(*dashboard, 0, 40);
    EXPECT_NEAR(WheelAngle(*dashboard), 40, 1.5f);
    Release(ScreenOf(*dashboard, RimPoint(*dashboard, 40)));
    Tap(LeverPoint(*dashboard));
    // The lever changes its own state as usual, so the preview looks alive although the vehicle
    // hears nothing of it.
    EXPECT_EQ(dashboard->LevelValue(), -1);
    EXPECT_TRUE(log->inputs.empty());
    EXPECT_EQ(rig.driver->Input(), Vec2(0));
}

}  // namespace
