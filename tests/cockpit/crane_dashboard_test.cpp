// The joystick dashboards from touches pushed through the input system: the stick re-centres under the finger, sends
// its vector every frame it may and leans the finger's way; the crane's button locks the dashboard until the work
// mode calls back, and a callback that comes too late does nothing.
#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "cockpit/dashboards/swipe_joystick.h"
#include "cockpit_test.h"
#include "engine/content/type_registry.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/ui/dynamic_joystick.h"
#include "support/log_recorder.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::Input::BaseDashboardButton;
using Game::Input::BaseVehicleDashboard;
using Game::Input::CraneVehicleDashboard;
using Game::Input::DashboardJoystick;
using Game::Input::JoystickDashboard;
using Game::Input::SwipeJoystick;

/// A crane's work mode that writes down what it is sent, and calls its button back when the test says.
class CraneLog final : public BaseInputVehicleController {
public:
    static void Describe(Fields<CraneLog>& fields) { fields.Inherit<BaseInputVehicleController>(); }
    std::vector<Vec2> inputs;
    // Kept rather than called, so that a test can call one late, twice or after its dashboard has
    // gone.
    std::vector<Callback> callbacks;
    bool callBackAtOnce = false;
    VehicleControllerType ControllerType() const override { return VehicleControllerType::CraneController; }
    void PreInitialize(Game::Vehicle::VehicleVariant&) override {}
    void Started(Callback) override {}
    void Finished(bool, Callback) override {}
    void VehicleInput(Vec2 input) override { inputs.push_back(input); }
    void AdditionalButtonInput(Callback callback) override {
        callbacks.push_back(callback);
        // The callback then runs inside the button's own call, before AdditionalButtonInput has
        // returned. It is recorded first, so the tests can count it either way.
        if (callBackAtOnce) callback();
    }
};

// Drives the crane and joystick dashboards against one CraneLog. Truck has to come first, since it
// sets `mode`, which Crane and Aim hand to the dashboard they show.
class CraneDashboard : public CockpitTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        CockpitTest::RegisterTypes(types);
        types.AddComponent<CraneLog>("CraneLog");
    }

    /// A truck whose skin offers its drive dashboard and the crane and joystick dashboards.
    Rig Truck() {
        Rig rig =
            Vehicle(TruckTuning, VehicleType::EuroTruck,
                    {"dashboards/truck_dashboard", "dashboards/crane_dashboard", "dashboards/joystick_dashboard"});
        mode = rig.object->Add<CraneLog>();
        return rig;
    }
    CraneVehicleDashboard& Crane(Rig& rig) {
        return Show<CraneVehicleDashboard>(rig, [this](CraneVehicleDashboard& d) { d.Initialize(mode); });
    }
    JoystickDashboard& Aim(Rig& rig) {
        return Show<JoystickDashboard>(rig, [this](JoystickDashboard& d) { d.Initialize(mode); });
    }

    static DashboardJoystick& StickOf(BaseVehicleDashboard& dashboard) {
        return *dashboard.Host().FindInChildren<DashboardJoystick>();
    }
    Vec2 StickPoint(BaseVehicleDashboard& dashboard) {
        return ScreenOf(dashboard, StickOf(dashboard).Host().Position());
    }
    Vec2 ButtonPoint(CraneVehicleDashboard& dashboard) {
        return ScreenOf(dashboard, dashboard.Button()->Host().Position());
    }
    /// Where the stick's ball is on the screen.
    Vec2 BallPoint(BaseVehicleDashboard& dashboard) {
        // The point is taken 0.16 along the shaft's own up, so it moves over the screen as the
        // shaft leans. StickPoint stays at the stick's host instead.
        const SceneObject& shaft = *StickOf(dashboard).joystick;
        return ScreenOf(dashboard, shaft.Position() + 0.16f * shaft.Up());
    }
    /// Pixels of the finger's offset at full deflection.
    float FullDeflection(BaseVehicleDashboard& dashboard) {
        // The radius counts in units of a screen 1080 wide and is scaled to the real width: on a
        // screen 540 pixels wide, a radius of 100 would be 50 pixels.
        return StickOf(dashboard).uiJoystick->radius * float(Input().ScreenSize().x) / 1080;
    }
    // Euler degrees of the shaft's local rotation. The tests pass them through DeltaAngle, so that
    // 315 and -45 count as the same lean.
    static Vec3 Lean(BaseVehicleDashboard& dashboard) { return ToEuler(StickOf(dashboard).joystick->LocalRotation()); }
    /// Whether the widget's look at `path` below it is the one showing.
    static bool Shows(const SceneObject& widget, const char* path) { return widget.FindChild(path)->IsActive(); }
    std::vector<Vec2> SentOver(int frames) {
        // Clearing first means that the result covers just these frames, which lets a test compare
        // its size with the number of frames.
        mode->inputs.clear();
        Step(frames);
        return mode->inputs;
    }

    CraneLog* mode = nullptr;
};

TEST_F(CraneDashboard, AHeldStickSendsItsVectorEveryFrameAndLeansTheFingersWay) {
    for (const bool crane : {true, false}) {
        SCOPED_TRACE(crane ? "crane dashboard" : "joystick dashboard");
        // Each pass builds its own truck after a relaunch, so the mode, the dashboard and the
        // screen points are all fetched anew and none is carried over from the first pass.
        Relaunch();
        Rig rig = Truck();
        // The two dashboards are different classes, so one branch is cast to the base to give the
        // conditional a common type. Just the chosen dashboard is created.
        BaseVehicleDashboard& dashboard = crane ? static_cast<BaseVehicleDashboard&>(Crane(rig)) : Aim(rig);
        // Both points are read before the touch, as the ball leaves its resting place once the
        // stick leans.
        const Vec2 press = StickPoint(dashboard), rest = BallPoint(dashboard);
        const float full = FullDeflection(dashboard);

        Press(press);
        EXPECT_EQ(SentOver(3), std::vector<Vec2>(3, Vec2(0))) << "held at its centre, it sends (0, 0)";
        EXPECT_FALSE(dashboard.WasInteracted().Get()) << "a centred stick is no interaction yet";

        MoveTo(press + Vec2(3, 0));
        EXPECT_GT(mode->inputs.back().x, 0) << "it answers a finger that has not begun to drag";
        // The finger goes twice as far as full deflection, and the vector is still expected to be
        // exactly (1, 0): its length stops at 1.
        MoveTo(press + Vec2(2 * full, 0));
        EXPECT_EQ(SentOver(4), std::vector<Vec2>(4, Vec2(1, 0))) << "full right, every frame";
        EXPECT_TRUE(dashboard.WasInteracted().Get());
        EXPECT_NEAR(DeltaAngle(0, Lean(dashboard).z), -45, 1e-3f);
        EXPECT_GT(BallPoint(dashboard).x - rest.x, 0.6f * full) << "the ball goes right under the finger";

        // Screen y grows downwards, so taking `full` away moves the finger up, which the stick
        // reports as +1. The offset counts from the press, so the earlier move to the right leaves
        // nothing behind.
        MoveTo(press - Vec2(0, full));
        EXPECT_NEAR(mode->inputs.back().y, 1, 1e-4f);
        EXPECT_NEAR(DeltaAngle(0, Lean(dashboard).x), 45, 1e-3f);
        EXPECT_LT(BallPoint(dashboard).y - rest.y, -0.6f * full) << "and up";
        Release(press - Vec2(0, full));
    }
}

TEST_F(CraneDashboard, ReleasingZeroesTheVectorBeforeTellingAndTheStickSpringsBack) {
    Rig rig = Truck();
    JoystickDashboard& dashboard = Aim(rig);
    DashboardJoystick& stick = StickOf(dashboard);
    std::vector<Vec2> toldWith;
    // The listener reads the stick while it is being told. Had the vector been zeroed after the
    // event, `toldWith` would hold the old deflection.
    stick.OnJoystickUp.Add(&stick, [&] {
        Vec2 now;
        stick.TryGetInput(now);
        toldWith.push_back(now);
    });
    const Vec2 press = StickPoint(dashboard);
    Press(press);
    // A diagonal push leans the shaft about both axes, so the return to zero is tested on x and z
    // alike.
    MoveTo(press + Vec2(FullDeflection(dashboard), FullDeflection(dashboard)));
    Release(press);
    EXPECT_EQ(toldWith, std::vector<Vec2>{Vec2(0)});
    EXPECT_EQ(mode->inputs.back(), Vec2(0));
    // Checked a frame after the release: the vector is already zero while the shaft still leans by
    // more than 10 degrees. Input and animation end at different times, and 0.3 s later the shaft
    // is upright too.
    EXPECT_GT(glm::length(Vec2(DeltaAngle(0, Lean(dashboard).x), DeltaAngle(0, Lean(dashboard).z))), 10)
        << "still on its way back";
    StepSeconds(0.3);
    EXPECT_NEAR(DeltaAngle(0, Lean(dashboard).x), 0, 1e-3f);
    EXPECT_NEAR(DeltaAngle(0, Lean(dashboard).z), 0, 1e-3f);

    // A release it never heard the press of is told too.
    PointerEvent stray;
    stray.touchId = 9;
    // Called on the stick directly, past the input system, with a touch id that was never pressed.
    // The count goes from one to two.
    stick.OnPointerUp(stray);
    EXPECT_EQ(toldWith.size(), 2u);
}

TEST_F(CraneDashboard, TwoFingersOnTheStickHandItOverAndReleaseItOnlyWhenBothLift) {
    Rig rig = Truck();
    JoystickDashboard& dashboard = Aim(rig);
    DashboardJoystick& stick = StickOf(dashboard);
    int ups = 0;
    stick.OnJoystickUp.Add(&stick, [&] { ++ups; });
    const Vec2 at = StickPoint(dashboard);
    const float full = FullDeflection(dashboard);
    Press(at, 1);
    MoveTo(at + Vec2(full, 0), 1);
    // The second finger lands 10 pixels below the centre and the stick re-centres there. Moving it
    // to 10 - full is therefore a whole deflection up, which gives y = 1.
    Press(at + Vec2(0, 10), 2);
    MoveTo(at + Vec2(0, 10 - full), 2);
    EXPECT_NEAR(mode->inputs.back().y, 1, 1e-4f) << "it follows the finger that went down last";
    // Finger 1 still rests at (full, 0), which becomes the new centre, so the vector falls to zero
    // without any move. Going on to (full, full) is then a whole deflection down, y = -1.
    Release(at + Vec2(0, 10 - full), 2);
    EXPECT_EQ(ups, 0) << "still held";
    EXPECT_EQ(mode->inputs.back(), Vec2(0)) << "re-centred under the finger that stays";
    MoveTo(at + Vec2(full, full), 1);
    EXPECT_NEAR(mode->inputs.back().y, -1, 1e-4f);
    Release(at + Vec2(full, full), 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(mode->inputs.back(), Vec2(0));
}

TEST_F(CraneDashboard, TheButtonLocksStickAndButtonUntilTheModeCallsBack) {
    Rig rig = Truck();
    CraneVehicleDashboard& dashboard = Crane(rig);
    const Vec2 stick = StickPoint(dashboard), button = ButtonPoint(dashboard);
    const float full = FullDeflection(dashboard);
    EXPECT_TRUE(Shows(dashboard.Button()->Host(), "Cap/Lit"));
    EXPECT_TRUE(Shows(StickOf(dashboard).Host(), "Lamps/Lamp"));

    Press(stick);
    MoveTo(stick + Vec2(full, 0));
    // The button is pressed by touch 2 because the default touch goes on holding the stick, up to
    // the end of the test.
    Press(button, 2);
    Release(button, 2);
    ASSERT_EQ(mode->callbacks.size(), 1u);
    EXPECT_TRUE(dashboard.IsLocked());
    EXPECT_TRUE(dashboard.WasInteracted().Get());
    EXPECT_TRUE(SentOver(5).empty()) << "nothing at all while the action runs, not even (0, 0)";
    EXPECT_TRUE(Shows(dashboard.Button()->Host(), "Cap/Locked"));
    EXPECT_TRUE(Shows(StickOf(dashboard).Host(), "Lamps/LampLocked"));
    // Moved while locked, the stick leans but sends nothing. This is the vector that the first
    // frames after the callback must carry, not the one from before the lock.
    MoveTo(stick - Vec2(0, full));
    EXPECT_NEAR(DeltaAngle(0, Lean(dashboard).x), 45, 1e-3f) << "the stick still follows the finger";
    Press(button, 2);
    Release(button, 2);
    EXPECT_EQ(mode->callbacks.size(), 1u) << "the button cannot be pressed again";

    // The first callback ends the first action. It is kept and called again below, during the
    // second action, where it must have no effect.
    mode->callbacks[0]();
    EXPECT_FALSE(dashboard.IsLocked());
    const std::vector<Vec2> resumed = SentOver(2);
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_NEAR(resumed.back().y, 1, 1e-4f) << "sending resumes with the current vector";
    EXPECT_TRUE(Shows(dashboard.Button()->Host(), "Cap/Lit"));

    // The same callback again does not unlock a later action.
    Press(button, 2);
    Release(button, 2);
    ASSERT_EQ(mode->callbacks.size(), 2u);
    // The second action is still waiting for callbacks[1]. An unlock by any callback at all would
    // free the dashboard too early here.
    mode->callbacks[0]();
    EXPECT_TRUE(dashboard.IsLocked());
    EXPECT_TRUE(SentOver(2).empty());
}

TEST_F(CraneDashboard, AModeWithNothingToDoLeavesTheDashboardUsable) {
    Rig rig = Truck();
    CraneVehicleDashboard& dashboard = Crane(rig);
    // Set before the press, so the callback arrives during the button's call. A dashboard that
    // locked itself after that call would stay locked for good, as no second callback comes.
    mode->callBackAtOnce = true;
    Press(ButtonPoint(dashboard));
    Release(ButtonPoint(dashboard));
    EXPECT_EQ(mode->callbacks.size(), 1u);
    EXPECT_FALSE(dashboard.IsLocked());
    EXPECT_TRUE(dashboard.Button()->AvailableInput());
    // No finger is on the stick, yet two frames bring two vectors: an idle stick sends as well,
    // and silence means a lock or a finished dashboard.
    EXPECT_EQ(SentOver(2).size(), 2u);
    Step();
    EXPECT_TRUE(Shows(dashboard.Button()->Host(), "Cap/Lit")) << "no lock shows";
}

TEST_F(CraneDashboard, ACallbackAfterFinishOrOnceTheDashboardIsGoneDoesNothing) {
    Rig rig = Truck();
    CraneVehicleDashboard& dashboard = Crane(rig);
    Press(ButtonPoint(dashboard));
    Release(ButtonPoint(dashboard));
    ASSERT_EQ(mode->callbacks.size(), 1u);
    // Hiding starts while the action is still waiting for its callback. The callback is made at
    // once, with the dashboard still there to be looked at, and must not switch its button or
    // stick on again.
    Dashboards(rig).HideDashboard();
    mode->callbacks[0]();
    EXPECT_FALSE(dashboard.Button()->AvailableInput()) << "a finished dashboard stays off";
    EXPECT_FALSE(StickOf(dashboard).AvailableInput());
    EXPECT_TRUE(SentOver(2).empty());

    CraneVehicleDashboard& next = Crane(rig);
    Press(ButtonPoint(next));
    Release(ButtonPoint(next));
    ASSERT_EQ(mode->callbacks.size(), 2u);
    Dashboards(rig).HideDashboard();
    // A second is enough for the hiding to end, which the next check confirms. From here on `next`
    // must not be used, as its dashboard is gone.
    StepSeconds(1);
    ASSERT_EQ(Dashboards(rig).CurrentDashboard().Get().Get(), nullptr);
    LogRecorder log;
    // Both callbacks now come from dashboards that were hidden. The recorder starts just before
    // them, so an error logged by either call or in the frame after it is caught.
    mode->callbacks[1]();
    mode->callbacks[0]();
    Step();
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(CraneDashboard, FinishingSendsNothingAndRemovesEveryListenerAndAMissingStickIsReported) {
    Rig rig = Truck();
    CraneVehicleDashboard& dashboard = Crane(rig);
    int heard = 0;
    SceneObject& tutorial = GetWorld().CreateObject("Tutorial");
    // These listeners belong to an object outside the dashboard, as a tutorial's would. Finish has
    // to drop them too, not just those the dashboard added itself.
    dashboard.Button()->OnDown.Add(&tutorial, [&](BaseDashboardButton&) { ++heard; });
    dashboard.Button()->OnUp.Add(&tutorial, [&](BaseDashboardButton&) { ++heard; });
    StickOf(dashboard).OnJoystickDown.Add(&tutorial, [&] { ++heard; });
    StickOf(dashboard).OnJoystickUp.Add(&tutorial, [&] { ++heard; });
    const Vec2 stick = StickPoint(dashboard);
    Press(stick);
    MoveTo(stick + Vec2(FullDeflection(dashboard), 0));
    // The one call heard is the stick's down event; moving the stick tells neither of its two
    // events.
    EXPECT_EQ(heard, 1);

    mode->inputs.clear();
    // Finish is called directly, without hiding, so the dashboard stays on the screen and can
    // still be touched. The release and the button press that follow reach no listener.
    dashboard.Finish();
    Step(2);
    EXPECT_TRUE(mode->inputs.empty()) << "no zero vector either";
    Release(stick);
    Press(ButtonPoint(dashboard));
    Release(ButtonPoint(dashboard));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(mode->callbacks.empty());

    LogRecorder log;
    // The reference is saved and put back at the end, so that the stick is missing for this one
    // Finish alone. It is also the second Finish on the same dashboard.
    const Ref<DashboardJoystick> stickOnDash = dashboard.craneJoystick;
    dashboard.craneJoystick = nullptr;
    dashboard.Finish();
    EXPECT_TRUE(log.Has(Log::Level::Error, "no crane joystick"));
    dashboard.craneJoystick = stickOnDash;
}

TEST_F(CraneDashboard, ASkinOffersItsDriveAndItsCraneDashboard) {
    Rig rig = Truck();
    DriveVehicleDashboard& drive = Drive(rig);
    EXPECT_EQ(Dashboards(rig).CurrentDashboard().Get().Get(), &drive);
    // Showing the crane dashboard makes it the current one in place of the drive dashboard, so
    // `drive` is not touched after this.
    CraneVehicleDashboard& crane = Crane(rig);
    EXPECT_EQ(Dashboards(rig).CurrentDashboard().Get().Get(), &crane);
    Game::Vehicle::VehicleVariant& skin = *rig.object->Find<Game::Vehicle::VehicleVariant>();
    CraneVehicleDashboard* found = nullptr;
    DriveVehicleDashboard* notCurrent = nullptr;
    EXPECT_TRUE(skin.TryGetDashboard(found));
    EXPECT_EQ(found, &crane);
    // The skin still offers a drive dashboard among its templates, but the lookup answers for the
    // one now current and so fails for this type.
    EXPECT_FALSE(skin.TryGetDashboard(notCurrent));
}

TEST_F(CraneDashboard, ASwipeStickSendsTheFingersMotionNotItsLean) {
    Rig rig = Truck();
    JoystickDashboard& dashboard = Aim(rig);
    // A swipe plane facing the camera, above the dash's own stick.
    SceneObject& root = GetWorld().CreateObject("SwipeRoot", &dashboard.Host());
    root.SetLocalPosition({0, 0.45f, 0.05f});
    root.SetLocalRotation(FromEuler({90, 0, 0}));
    root.SetLayer(dashboard.Host().Layer());
    // The collider gives the finger something to hit, and the layer is that of the dashboard,
    // whose camera the swipe stick is given.
    root.Add<SphereCollider>()->SetRadius(0.1f);
    SceneObject& shaft = GetWorld().CreateObject("SwipeShaft", &root);
    auto* swipe = root.Add<SwipeJoystick>();
    swipe->dashboardCamera = &DashboardCamera(dashboard);
    swipe->joystick = &shaft;
    swipe->joystickRoot = &root;
    swipe->maxAngle = 40;
    // The plane is in metres: a finger crosses a fifth of a metre of it, which leans the stick by about 30 degrees.
    swipe->sensitivity = 3;
    swipe->timeToBack = 0.2f;
    // Input is opened last, when the camera, the shaft, the root and the limits are all set.
    swipe->ChangeAvailableInput(true);
    Step();

    const Vec2 press = ScreenOf(dashboard, root.Position());
    Press(press);
    MoveTo(press + Vec2(12, 0));
    Vec2 input;
    ASSERT_TRUE(swipe->TryGetInput(input));
    EXPECT_LT(input.x, -0.005f) << "the finger's way along the root's x, which is the screen's left";
    EXPECT_NEAR(input.y, 0, 1e-4f);
    const Quat leaning = shaft.LocalRotation();
    // Three frames without a move bring the vector to zero, since it stands for motion. The lean
    // stands for position and must not change at all.
    Step(3);
    swipe->TryGetInput(input);
    EXPECT_EQ(input, Vec2(0)) << "held still";
    EXPECT_EQ(shaft.LocalRotation(), leaning) << "while it still leans";

    MoveTo(press + Vec2(400, 0));
    // While held, the lean is the angle between the shaft's forward and the root's up axis. A move
    // of 400 pixels would lean it much further, so the 40 shows the limit set by maxAngle.
    const float lean = Angle(shaft.LocalRotation() * Axes::Forward, Axes::Up);
    EXPECT_NEAR(lean, 40, 0.5f) << "leaning at most by its angle";
    Release(press + Vec2(400, 0));
    swipe->TryGetInput(input);
    EXPECT_EQ(input, Vec2(0));
    // 0.3 s is longer than the timeToBack of 0.2 s, so the shaft has finished its return, and its
    // forward lies along the root's forward again.
    StepSeconds(0.3);
    EXPECT_NEAR(Angle(shaft.LocalRotation() * Axes::Forward, Axes::Forward), 0, 1e-3f);
}

}  // namespace
