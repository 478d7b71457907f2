/*
 * Builds a vehicle whose skin carries a variant and a dashboard controller, then works its
 * dashboards by touch. A test gets a settled rig from Vehicle first and shows a dashboard on it.
 * World points become screen points through that dashboard's own camera and go to the input system
 * as touch events. Each touch helper steps a frame after its event, so the effect can be checked
 * on return.
 */
#include "cockpit_test.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/platform/platform_event.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver.h"

void InputLog::Describe(Fields<InputLog>& fields) {
    fields.Inherit<BaseInputVehicleController>();
}

void CockpitTest::RegisterTypes(TypeRegistry& types) {
    VehicleTest::RegisterTypes(types);
    types.AddComponent<InputLog>("InputLog");
}

Rig CockpitTest::Vehicle(const VehicleTuning& tuning, VehicleType type, std::vector<const char*> templates, float yaw) {
    using namespace Game::Vehicle;
    BuildGround(GetWorld());
    SceneObject& root = GetWorld().CreateObject(std::string(tuning.name) + "Vehicle");
    // The root stays inactive until the variant, the dashboards and the info are filled in and
    // point at one another.
    root.SetActive(false);
    Rig rig = BuildVehicle(GetWorld(), tuning, Vec3(0), yaw, &root);
    SceneObject& skin = *rig.object;
    auto* variant = skin.Add<VehicleVariant>();
    variant->driver = skin.Find<Driver>();
    variant->vehicleRigidbody = skin.Find<Body>();
    variant->vehicleController = rig.controller;
    variant->controllers = {rig.driver};
    auto* dashboards = skin.Add<DashboardController>();
    for (const char* path : templates)
        dashboards->dashboardTemplates.emplace_back(GetWorld().Assets().Load<Template>(path));
    auto* info = root.Add<VehicleInfo>();
    info->type = type;
    info->defaultVariant = variant;
    info->vehicleVariants = {variant};
    root.SetActive(true);
    // Half a second lets the vehicle come to rest on the ground before a test measures anything.
    StepSeconds(0.5);
    return rig;
}

CockpitTest::DriveVehicleDashboard& CockpitTest::Drive(Rig& rig, BaseInputVehicleController* mode) {
    return Show<DriveVehicleDashboard>(rig, [&](DriveVehicleDashboard& dashboard) {
        dashboard.Initialize(mode ? *mode : *rig.driver, DriveVehicleDashboard::DriverDashboardVariant::Drive);
    });
}

Camera& CockpitTest::DashboardCamera(const Game::Input::BaseVehicleDashboard& dashboard) const {
    return *dashboard.Host().FindInChildren<Camera>();
}

Vec2 CockpitTest::ScreenOf(const Game::Input::BaseVehicleDashboard& dashboard, const Vec3& world) const {
    return Vec2(DashboardCamera(dashboard).WorldToScreenPoint(world));
}

Vec3 CockpitTest::RimPoint(const DriveVehicleDashboard& dashboard, float degrees) const {
    // The wheel faces the driver along its root's z, so the driver's right is the root's -x.
    const SceneObject& root = dashboard.DriverSteering()->Host();
    const float a = degrees * DegreesToRadians;
    // At 0 degrees this is 0.25 above the hub along the root's up; at 90 the cosine is 0 and the
    // point lies 0.25 along the root's -x.
    return root.Position() + 0.25f * (root.Up() * std::cos(a) - root.Right() * std::sin(a));
}

void CockpitTest::Press(Vec2 screen, int touch) {
    Input().Push({PlatformEvent::Type::TouchDown, touch, screen});
    Step();
}

void CockpitTest::MoveTo(Vec2 screen, int touch) {
    Input().Push({PlatformEvent::Type::TouchMove, touch, screen});
    Step();
}

void CockpitTest::Release(Vec2 screen, int touch) {
    Input().Push({PlatformEvent::Type::TouchUp, touch, screen});
    Step();
}

// Sends moves alone, so the same touch must have been pressed before.
void CockpitTest::TurnWheel(const DriveVehicleDashboard& dashboard, float from, float to, int touch) {
    // From 0 to 90 degrees makes 22 moves of about 4.1 degrees, the last exactly at `to`. A turn
    // under 4 degrees still makes one.
    const int steps = std::max(1, static_cast<int>(std::abs(to - from) / 4));
    for (int i = 1; i <= steps; ++i)
        MoveTo(ScreenOf(dashboard, RimPoint(dashboard, from + (to - from) * i / steps)), touch);
}
