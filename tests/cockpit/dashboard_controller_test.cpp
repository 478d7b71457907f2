// A skin's dashboards: each step gets a fresh one, published to subscribers, placed far away and turned with the
// vehicle; finishing comes before hiding, and the dashboard goes with its controller.
#include "cockpit_test.h"
#include "support/log_recorder.h"

namespace {

using Game::Input::BaseVehicleDashboard;

// Follows dashboards through the controller of a vehicle rig: creating publishes an inactive one,
// showing activates it, and hiding or replacing ends it. An InputLog on the vehicle stands as the
// mode that a dashboard steers, so its last entry tells whether the dashboard has stopped that
// mode. Hiding takes time when the dashboard is active, so the tests check the state right after
// the call and again after stepping. Dashboards that may be destroyed are held by Ref, which tests
// false once they are gone.
class DashboardControllerTest : public CockpitTest {};

TEST_F(DashboardControllerTest, ANewDashboardReplacesTheCurrentOneWhichStopsItsModeFirst) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    std::vector<BaseVehicleDashboard*> seen;
    // Subscribing delivers the current value at once, which is the first nullptr in the list
    // expected below.
    Dashboards(rig).CurrentDashboard().Subscribe(
        rig.object, [&seen](const Ref<BaseVehicleDashboard>& now) { seen.push_back(now.Get()); });
    DriveVehicleDashboard& first = Drive(rig, log);
    Press(ScreenOf(first, RimPoint(first, 0)));
    Step();
    ASSERT_EQ(log->inputs.back(), Vec2(0, 1));

    auto* second = Dashboards(rig).CreateDashboard<DriveVehicleDashboard>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log->inputs.back(), Vec2(0)) << "the first one stopped its mode as it finished";
    // The four entries are none on subscribing, the first dashboard, none as it finishes, then the
    // second.
    EXPECT_EQ(seen, (std::vector<BaseVehicleDashboard*>{nullptr, &first, nullptr, second}));
    EXPECT_FALSE(second->Host().IsActiveSelf()) << "created inactive";
    EXPECT_FALSE(second->IsShown().Get());
    // The plain reference would dangle after the hide, so the later checks go through a Ref.
    Ref<DriveVehicleDashboard> old = &first;
    Step();
    EXPECT_TRUE(old && old->Host().IsActive()) << "the first one is still hiding";
    StepSeconds(0.5);
    EXPECT_FALSE(old) << "and gone once hidden";

    bool shown = false;
    // The flag copies IsShown at the moment of the call, so a true value proves both that the
    // callback ran and that the dashboard already counted as shown.
    Dashboards(rig).ShowDashboard(Bind(rig.object, [&shown, second] { shown = second->IsShown().Get(); }));
    EXPECT_TRUE(second->Host().IsActive());
    EXPECT_FALSE(shown) << "shown once its animation has played";
    StepSeconds(0.5);
    EXPECT_TRUE(shown);
}

TEST_F(DashboardControllerTest, TheDashboardStaysFarAwayAndTurnsWithItsVehicleEveryFrame) {
    Rig rig = Car({"dashboards/car_dashboard"}, 30);
    DriveVehicleDashboard& dashboard = Drive(rig);
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    TurnWheel(dashboard, 0, 70);
    for (int frame = 0; frame < 120; ++frame) {
        // Checked after each step, not just at the end, so a dashboard that trails its vehicle by
        // a frame while turning fails here.
        Step();
        ASSERT_EQ(dashboard.Host().Position(), DashboardController::DashboardPosition);
        ASSERT_LT(Angle(dashboard.Host().Rotation(), rig.object->Rotation()), 0.01f);
    }
    // Without a real turn the rotation checks above would hold trivially.
    EXPECT_GT(rig.Heading(), 40) << "it did turn";
    // Let go while still turning, and hide: it keeps turning with the vehicle until it is gone.
    Dashboards(rig).HideDashboard();
    Ref<DriveVehicleDashboard> hiding = &dashboard;
    // Ten frames are shorter than the hide animation, so the dashboard must still exist in each of
    // them. The ASSERT ends the test before an emptied Ref is used.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        ASSERT_TRUE(hiding);
        ASSERT_LT(Angle(hiding->Host().Rotation(), rig.object->Rotation()), 0.01f);
    }
}

TEST_F(DashboardControllerTest, ADashboardNeverShownGoesAtOnceWhenReplaced) {
    Rig rig = Car();
    Ref<DriveVehicleDashboard> first = Dashboards(rig).CreateDashboard<DriveVehicleDashboard>();
    Dashboards(rig).CreateDashboard<DriveVehicleDashboard>();
    // A single step is enough here, while a dashboard that was active needs its animation to play
    // out first.
    Step();
    EXPECT_FALSE(first) << "an inactive dashboard plays no hide";
}

TEST_F(DashboardControllerTest, HidingWithoutADashboardOnlyCallsBack) {
    Rig rig = Car();
    int called = 0;
    Dashboards(rig).ShowDashboard(Bind(rig.object, [&called] { ++called; }));
    Dashboards(rig).HideDashboard(Bind(rig.object, [&called] { ++called; }));
    // No step comes between the calls and this check, so both callbacks must run before the calls
    // return.
    EXPECT_EQ(called, 2);
}

TEST_F(DashboardControllerTest, HidingFinishesPublishesNoneThenDestroys) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    DriveVehicleDashboard& dashboard = Drive(rig, log);
    Ref<DriveVehicleDashboard> kept = &dashboard;
    bool hidden = false;
    // The callback reads the dashboard through the Ref, so destruction has to come after it. By
    // then the mode is stopped, none is published and the dashboard no longer counts as shown.
    Dashboards(rig).HideDashboard(Bind(rig.object, [&] {
        hidden = true;
        EXPECT_EQ(log->inputs.back(), Vec2(0));
        EXPECT_TRUE(Dashboards(rig).CurrentDashboard().Get().IsEmpty());
        EXPECT_FALSE(kept->IsShown().Get());
    }));
    EXPECT_FALSE(hidden) << "it hides with its animation";
    EXPECT_EQ(log->inputs.back(), Vec2(0)) << "finished before it hides";
    Step();
    EXPECT_TRUE(kept->Host().IsActive());
    StepSeconds(0.5);
    // This also proves that the expectations inside the callback were run at all.
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(kept);
}

TEST_F(DashboardControllerTest, ItsDashboardGoesWithTheController) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    Ref<DriveVehicleDashboard> dashboard = &Drive(rig, log);
    // Only the controller is destroyed, not the vehicle, so the log is still there to show the
    // mode stopped at once. The dashboard is gone after one step, with no wait for a hide
    // animation.
    GetWorld().Destroy(&Dashboards(rig));
    EXPECT_EQ(log->inputs.back(), Vec2(0));
    Step();
    EXPECT_FALSE(dashboard);
}

TEST_F(DashboardControllerTest, AKindWithoutATemplateIsADesignerError) {
    // The empty list leaves the controller with no dashboard templates to choose from.
    Rig rig = Car({});
    LogRecorder log;
    EXPECT_EQ(Dashboards(rig).CreateDashboard<DriveVehicleDashboard>(), nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "DriveVehicleDashboard"));
    EXPECT_TRUE(Dashboards(rig).CurrentDashboard().Get().IsEmpty());
}

}  // namespace
