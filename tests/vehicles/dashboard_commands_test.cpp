// Add-ons follow their skin's drive dashboards: the police lights come on by themselves the first time a dashboard
// has appeared, and a command button switches them once a press however often its dashboard was published; the horn
// sounds while its button is held.
#include "cockpit/cockpit_test.h"
#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "engine/audio/audio_source.h"
#include "engine/render/components/particle_system.h"
#include "vehicles/machinery/siren_lights.h"
#include "vehicles/machinery/vehicle_horn.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace {

using Game::Vehicle::PoliceCar;

class DashboardCommands : public CockpitTest {};

// The light bar is built by hand, so both ways of switching can be followed: by itself once a
// dashboard has appeared, then by the button's events. The expected state goes off, on, off, on,
// and a missed or doubled switch shows at the next check.
TEST_F(DashboardCommands, PoliceLightsComeOnAsTheFirstDashboardAppearsAndFollowItsButtonOncePerPress) {
    Rig rig = Car({"dashboards/police_car_dashboard"});
    SceneObject& holder = GetWorld().CreateObject("LightBar", rig.object);
    // The holder stays inactive while the component is filled in, so it first becomes active with
    // its variant and its lamp already assigned.
    holder.SetActive(false);
    auto& lights = *holder.Add<PoliceCar>();
    lights.vehicleVariant = rig.object->Find<Game::Vehicle::VehicleVariant>();
    auto* lamp = GetWorld().CreateObject("Lamp", &holder).Add<ParticleSystem>();
    // With its own start turned off, the lamp can be playing later only because the lights were
    // switched on.
    lamp->playOnStart = false;
    lights.lights.emplace_back(lamp);
    holder.SetActive(true);
    EXPECT_FALSE(lights.AreLightsEnabled());

    // Creating and initialising a dashboard must not be enough; the lights wait for IsShown, which
    // turns true some steps after ShowDashboard.
    auto* first = Dashboards(rig).CreateDashboard<DriveVehicleDashboard>();
    first->Initialize(*rig.driver, DriveVehicleDashboard::DriverDashboardVariant::Drive);
    EXPECT_FALSE(lights.AreLightsEnabled()) << "not before it has appeared";
    Dashboards(rig).ShowDashboard();
    while (!first->IsShown().Get()) Step();
    EXPECT_TRUE(lights.AreLightsEnabled());
    EXPECT_TRUE(lamp->IsPlaying());

    // This publishes the same dashboard a second time. A follower that hooked itself to the button
    // again would switch twice on the next press, on to off to on, and the lights would end up
    // lit.
    Dashboards(rig).CurrentDashboard().SetAndForceNotify(first);
    first->OnButtonDown.Raise("switch_lights");
    EXPECT_FALSE(lights.AreLightsEnabled()) << "one press, one switch";
    // Every command comes through the same event with its name as the argument, so a name meant
    // for another machine has to leave the lights as they are.
    first->OnButtonDown.Raise("forklift_up");
    EXPECT_FALSE(lights.AreLightsEnabled());

    // The lights were switched off by hand, and a new dashboard must respect that. The press that
    // follows shows that they now listen to the new dashboard's button.
    DriveVehicleDashboard& second = Drive(rig);
    EXPECT_FALSE(lights.AreLightsEnabled()) << "they come on by themselves only once";
    second.OnButtonDown.Raise("switch_lights");
    EXPECT_TRUE(lights.AreLightsEnabled());
}

}  // namespace

namespace {

class ShippedDashboardCommands : public CockpitTest {};

// Here the whole vehicle comes from its template and the press goes in at a screen position, so
// the path from touch to button to command is covered, not just the event at its end.
TEST_F(ShippedDashboardCommands, AFingerOnThePoliceCarsCommandButtonSwitchesItsLights) {
    BuildGround(GetWorld());
    SceneObject& car = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/police_car"));
    StepSeconds(0.5);
    auto* dashboards = car.FindInChildren<DashboardController>();
    auto* lights = car.FindInChildren<PoliceCar>();
    auto* driver = car.FindInChildren<Game::Vehicle::DriverVehicleController>();
    ASSERT_TRUE(dashboards && lights && driver);
    auto* dashboard = dashboards->CreateDashboard<DriveVehicleDashboard>();
    dashboard->Initialize(*driver, DriveVehicleDashboard::DriverDashboardVariant::Drive);
    dashboards->ShowDashboard();
    // The wait is capped at 120 frames, so a dashboard that never appears fails the assertion
    // below and does not hang the run.
    for (int frame = 0; frame < 120 && !dashboard->IsShown().Get(); ++frame) Step();
    ASSERT_TRUE(dashboard->IsShown().Get());
    ASSERT_FALSE(dashboard->Buttons().empty());
    // The state is read after the dashboard has appeared, because the lights may have come on by
    // themselves by then. The test then asks for a change, not for a fixed state.
    const bool before = lights->AreLightsEnabled();
    const Vec2 button = ScreenOf(*dashboard, dashboard->Buttons().front()->Host().Position());
    Press(button);
    // The step between press and release gives the finger a frame in which it is down.
    Step();
    Release(button);
    Step(3);
    EXPECT_NE(lights->AreLightsEnabled(), before);
}

TEST_F(ShippedDashboardCommands, TheTrucksBeeperSoundsWhileItsLeverIsInReverse) {
    ShippedAudio();
    BuildGround(GetWorld());
    SceneObject& truck = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/euro_truck"));
    StepSeconds(0.5);
    auto* dashboards = truck.FindInChildren<DashboardController>();
    auto* driver = truck.FindInChildren<Game::Vehicle::DriverVehicleController>();
    auto* skin = truck.FindInChildren<Game::Vehicle::VehicleVariant>();
    // The skin must have its reverse sound turned on, or the checks for silence would pass without
    // testing anything.
    ASSERT_TRUE(dashboards && driver && skin && skin->useBackwardSound);
    auto* dashboard = dashboards->CreateDashboard<DriveVehicleDashboard>();
    dashboard->Initialize(*driver, DriveVehicleDashboard::DriverDashboardVariant::Drive);
    dashboards->ShowDashboard();
    skin->StartEngineSound();
    auto& sounds = Game::Vehicle::VehicleSoundSettings::Instance();
    // The source is asked for again on each call and may be null, which counts as silence.
    auto beeping = [&] { return sounds.BackwardSource() && sounds.BackwardSource()->IsPlaying(); };
    StepSeconds(1);
    EXPECT_FALSE(beeping()) << "forward";

    dashboard->driverShifter->TrySwitchShifter();
    // Silence at 0.1 s and sound at 0.6 s after the shift put the delay between the two; the
    // second shift into reverse below waits the same 0.6 s in one go.
    StepSeconds(0.1);
    EXPECT_FALSE(beeping()) << "after its delay";
    StepSeconds(0.5);
    EXPECT_TRUE(beeping()) << "in reverse";
    dashboard->driverShifter->TrySwitchShifter();
    // Leaving reverse has no such delay: two steps are enough for silence.
    Step(2);
    EXPECT_FALSE(beeping()) << "forward again";
    dashboard->driverShifter->TrySwitchShifter();
    StepSeconds(0.6);
    ASSERT_TRUE(beeping());
    // The lever is still in reverse here, so the silence that follows has to come from the engine
    // sound stopping.
    skin->StopEngineSound();
    Step(2);
    EXPECT_FALSE(beeping()) << "with the engine";
}

TEST_F(ShippedDashboardCommands, TheHornSoundsWhileItsButtonIsHeldAndStopsWithTheDashboard) {
    for (const char* path : {"vehicles/car", "vehicles/euro_truck"}) {
        SCOPED_TRACE(path);
        // Each vehicle begins with a relaunch, so the world, the sounds and the dashboard are all
        // fetched again inside the loop and nothing is carried over.
        Relaunch();
        ShippedAudio();
        BuildGround(GetWorld());
        SceneObject& vehicle = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path));
        StepSeconds(0.5);
        auto* dashboards = vehicle.FindInChildren<DashboardController>();
        auto* horn = vehicle.FindInChildren<Game::Vehicle::VehicleHorn>();
        auto* driver = vehicle.FindInChildren<Game::Vehicle::DriverVehicleController>();
        ASSERT_TRUE(dashboards && horn && driver);
        auto& sounds = Game::Vehicle::VehicleSoundSettings::Instance();
        auto sounding = [&] { return sounds.HornSource() && sounds.HornSource()->IsPlaying(); };
        auto& dashboard = *dashboards->CreateDashboard<DriveVehicleDashboard>();
        dashboard.Initialize(*driver, DriveVehicleDashboard::DriverDashboardVariant::Drive);
        dashboards->ShowDashboard();
        while (!dashboard.IsShown().Get()) Step();
        // Exactly one button is expected, which is what makes front() below the horn.
        ASSERT_EQ(dashboard.Buttons().size(), 1u);
        const Game::Input::BaseDashboardButton& button = *dashboard.Buttons().front();
        EXPECT_EQ(button.Command(), "horn");
        // The cap is the first child of the button's object, and its local z is its travel: beyond
        // -0.02 while pressed, back at 0 after release.
        const SceneObject& cap = *button.Host().Children().front();
        const Vec2 at = ScreenOf(dashboard, button.Host().Position());

        Press(at);
        StepSeconds(1);
        EXPECT_TRUE(sounding());
        EXPECT_LT(cap.LocalPosition().z, -0.02f) << "the cap stays in while held";
        Release(at);
        StepSeconds(0.5);
        EXPECT_FALSE(sounding());
        EXPECT_NEAR(cap.LocalPosition().z, 0, 1e-4f);

        // Held as the step ends: the button raises no release, but the horn stops all the same.
        Press(at);
        StepSeconds(0.5);
        ASSERT_TRUE(sounding());
        dashboards->HideDashboard();
        StepSeconds(0.5);
        EXPECT_FALSE(sounding());
        // The finger is lifted only after the check, so the release cannot be what silenced the
        // horn.
        Release(at);
    }
}

}  // namespace
