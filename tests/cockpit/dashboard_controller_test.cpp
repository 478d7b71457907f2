// A skin's dashboards: each step gets a fresh one, published to subscribers, placed far away and turned with the
// vehicle; finishing comes before hiding, and the dashboard goes with its controller.
#include "cockpit_test.h"
#include "support/log_recorder.h"

namespace {

using Game::Input::BaseVehicleDashboard;

class DashboardControllerTest : public CockpitTest {};

TEST_F(DashboardControllerTest, ANewDashboardReplacesTheCurrentOneWhichStopsItsModeFirst) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    std::vector<BaseVehicleDashboard*> seen;
    Dashboards(rig).CurrentDashboard().Subscribe(
        rig.object, [&seen](const Ref<BaseVehicleDashboard>& now) { seen.push_back(now.Get()); });
    DriveVehicleDashboard& first = Drive(rig, log);
    Press(ScreenOf(first, RimPoint(first, 0)));
    Step();
    ASSERT_EQ(log->inputs.back(), Vec2(0, 1));

    auto* second = Dashboards(rig).CreateDashboard<DriveVehicleDashboard>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log->inputs.back(), Vec2(0)) << "the first one stopped its mode as it finished";
    EXPECT_EQ(seen, (std::vector<BaseVehicleDashboard*>{nullptr, &first, nullptr, second}));
    EXPECT_FALSE(second->Host().IsActiveSelf()) << "created inactive";
    EXPECT_FALSE(second->IsShown().Get());
    Ref<DriveVehicleDashboard> old = &first;
    Step();
    EXPECT_FALSE(old) << "the first one is gone";

    bool shown = false;
    Dashboards(rig).ShowDashboard(Bind(rig.object, [&shown, second] { shown = second->IsShown().Get(); }));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(second->Host().IsActive());
}

TEST_F(DashboardControllerTest, TheDashboardStaysFarAwayAndTurnsWithItsVehicleEveryFrame) {
    Rig rig = Car({"dashboards/car_dashboard"}, 30);
    DriveVehicleDashboard& dashboard = Drive(rig);
    Press(ScreenOf(dashboard, RimPoint(dashboard, 0)));
    TurnWheel(dashboard, 0, 70);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_EQ(dashboard.Host().Position(), DashboardController::DashboardPosition);
        ASSERT_LT(Angle(dashboard.Host().Rotation(), rig.object->Rotation()), 0.01f);
    }
    EXPECT_GT(rig.Heading(), 40) << "it did turn";
}

TEST_F(DashboardControllerTest, HidingWithoutADashboardOnlyCallsBack) {
    Rig rig = Car();
    int called = 0;
    Dashboards(rig).ShowDashboard(Bind(rig.object, [&called] { ++called; }));
    Dashboards(rig).HideDashboard(Bind(rig.object, [&called] { ++called; }));
    EXPECT_EQ(called, 2);
}

TEST_F(DashboardControllerTest, HidingFinishesPublishesNoneThenDestroys) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    DriveVehicleDashboard& dashboard = Drive(rig, log);
    Ref<DriveVehicleDashboard> kept = &dashboard;
    bool hidden = false;
    Dashboards(rig).HideDashboard(Bind(rig.object, [&] {
        hidden = true;
        EXPECT_EQ(log->inputs.back(), Vec2(0));
        EXPECT_TRUE(Dashboards(rig).CurrentDashboard().Get().IsEmpty());
        EXPECT_FALSE(kept->IsShown().Get());
    }));
    EXPECT_TRUE(hidden);
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(DashboardControllerTest, ItsDashboardGoesWithTheController) {
    Rig rig = Car();
    auto* log = rig.object->Add<InputLog>();
    Ref<DriveVehicleDashboard> dashboard = &Drive(rig, log);
    GetWorld().Destroy(&Dashboards(rig));
    EXPECT_EQ(log->inputs.back(), Vec2(0));
    Step();
    EXPECT_FALSE(dashboard);
}

TEST_F(DashboardControllerTest, AKindWithoutATemplateIsADesignerError) {
    Rig rig = Car({});
    LogRecorder log;
    EXPECT_EQ(Dashboards(rig).CreateDashboard<DriveVehicleDashboard>(), nullptr);
    EXPECT_TRUE(log.Has(Log::Level::Error, "DriveVehicleDashboard"));
    EXPECT_TRUE(Dashboards(rig).CurrentDashboard().Get().IsEmpty());
}

}  // namespace
