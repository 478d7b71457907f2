/*
 * Ties the cockpit's C++ types to the names that designer data uses for them.
 * `RegisterCockpitTypes` runs three private steps on the caller's registry: dashboards with their
 * widgets, guidance, and decorations. Each call pairs a type with a kind (enum, component, record
 * or asset) and a name. The names are written out by hand, so renaming a C++ class leaves existing
 * data alone, while editing a string here changes what the data has to say.
 */
#include "cockpit/cockpit_types.h"

#include "cockpit/dashboards/availability_look.h"
#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/base_joystick.h"
#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_button_handlers.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_gauge.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "cockpit/dashboards/swipe_joystick.h"
#include "cockpit/decor/dash_items.h"
#include "cockpit/decor/dashboard_decoration.h"
#include "cockpit/decor/dashboard_decorator.h"
#include "cockpit/guidance/movement_trajectory.h"
#include "cockpit/guidance/movement_trajectory_settings.h"
#include "cockpit/guidance/trajectory_line.h"
#include "engine/content/type_registry.h"

namespace {

using namespace Game::Input;

// Bases stand ahead of the classes whose `Describe` inherits from them: `BaseDashboardItem`, then
// `BaseDashboardButton`; `BaseVehicleDashboard`, then `CraneVehicleDashboard`. A new widget or
// dashboard keeps to this by going below its base.
void RegisterDashboards(TypeRegistry& types) {
    types.AddEnum<VehicleInputType>("VehicleInputType");
    types.AddComponent<BaseVehicleDashboard>("BaseVehicleDashboard");
    types.AddComponent<DashboardController>("DashboardController");
    types.AddComponent<BaseDashboardItem>("BaseDashboardItem");
    types.AddComponent<BaseDashboardButton>("BaseDashboardButton");

    using namespace DashboardButtonHandlers;
    // The handlers' base comes first again; a button's `handlers` list refers to its handlers
    // through this type.
    types.AddComponent<DashboardButtonHandler>("DashboardButtonHandler");
    types.AddComponent<ClickAnimationHandler>("ClickAnimationHandler");
    types.AddComponent<HoldAnimationHandler>("HoldAnimationHandler");
    using Stop = SwitchEffectHandler::StopBehavior;
    // The enum comes just before the component whose `stopBehavior` field uses it. Its name
    // carries neither namespace nor owning class, so the string alone must tell it apart from
    // other enums.
    types.AddEnum<Stop>("StopBehavior");
    types.AddComponent<SwitchEffectHandler>("SwitchEffectHandler");

    using Lever = DashboardLever::LeverState;
    types.AddEnum<Lever>("LeverState");
    types.AddComponent<DashboardLever>("DashboardLever");
    types.AddComponent<DashboardSteering>("DashboardSteering");
    types.AddComponent<DriveVehicleDashboard>("DriveVehicleDashboard");
    using Reading = DashboardGauge::Reading;
    // Here the two names differ: `DashboardGauge::Reading` in C++ is `GaugeReading` in the data.
    types.AddEnum<Reading>("GaugeReading");
    types.AddComponent<DashboardGauge>("DashboardGauge");

    types.AddComponent<BaseJoystick>("BaseJoystick");
    types.AddComponent<DashboardJoystick>("DashboardJoystick");
    types.AddComponent<SwipeJoystick>("SwipeJoystick");
    types.AddComponent<CraneVehicleDashboard>("CraneVehicleDashboard");
    types.AddComponent<JoystickDashboard>("JoystickDashboard");
    types.AddComponent<AvailabilityLook>("AvailabilityLook");
}

void RegisterGuidance(TypeRegistry& types) {
    using namespace Game::MovementTrajectorySystem;
    // The nested record goes ahead of the record that encloses it, and the settings asset follows
    // both.
    types.AddRecord<MovementTrajectoryData::VehicleData>("VehicleData");
    types.AddRecord<MovementTrajectoryData>("MovementTrajectoryData");
    types.AddAsset<MovementTrajectorySettings>("MovementTrajectorySettings");
    types.AddComponent<TrajectoryLine>("TrajectoryLine");
    types.AddComponent<MovementTrajectory>("MovementTrajectory");
}

void RegisterDecor(TypeRegistry& types) {
    using namespace DashboardDecorSystem;
    types.AddEnum<DashboardDecorCategory>("DashboardDecorCategory");
    types.AddEnum<DashboardDecorationType>("DashboardDecorationType");
    types.AddEnum<DashboardDecorationViewType>("DashboardDecorationViewType");
    types.AddEnum<DashboardDecorationSideType>("DashboardDecorationSideType");
    types.AddComponent<DashboardDecorationMirrorHandler>("DashboardDecorationMirrorHandler");
    types.AddComponent<DashboardDecoration>("DashboardDecoration");
    types.AddRecord<DashboardDecorationPlace>("DashboardDecorationPlace");
    // Registered under its short name, without the settings class that encloses it, and ahead of
    // that class.
    types.AddRecord<DashboardDecoratorSettings::DecoratorInfo>("DecoratorInfo");
    types.AddAsset<DashboardDecoratorSettings>("DashboardDecoratorSettings");
    types.AddComponent<DashboardDecorator>("DashboardDecorator");
    types.AddComponent<Game::DashItem::HangingFrankenstein>("HangingFrankenstein");
    types.AddComponent<Game::DashItem::ShifterSkull>("ShifterSkull");
    // Another name that differs from the C++ one: `ZombieHand::AnimationInfo` is
    // `DashItemAnimationInfo` in the data, which keeps so general a name as `AnimationInfo` from
    // standing alone.
    types.AddRecord<Game::DashItem::ZombieHand::AnimationInfo>("DashItemAnimationInfo");
    types.AddComponent<Game::DashItem::ZombieHand>("ZombieHand");
}

}  // namespace

// The only function here visible outside; a new group of cockpit types needs its own call in this
// body to be registered at all.
void RegisterCockpitTypes(TypeRegistry& types) {
    RegisterDashboards(types);
    RegisterGuidance(types);
    RegisterDecor(types);
}
