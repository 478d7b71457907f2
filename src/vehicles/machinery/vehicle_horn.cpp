/*
 * Sounds a horn for as long as its dashboard button is held. Button-down starts it through
 * FollowDriveDashboards and button-up stops it; a change of dashboard or the end of the component
 * stops it too.
 */
#include "vehicles/machinery/vehicle_horn.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "vehicles/machinery/dashboard_follower.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::Vehicle {

void VehicleHorn::Describe(Fields<VehicleHorn>& fields) {
    fields.Inherit<Component>();
    fields.Optional("vehicleVariant", &VehicleHorn::vehicleVariant);
    fields.Optional("hornContainer", &VehicleHorn::hornContainer);
}

void VehicleHorn::OnCreate() {
    _soundSettings = &VehicleSoundSettings::Instance();
    VehicleVariant* skin = vehicleVariant.Get();
    // If the dashboard changes while the button is held, its release may never be heard, so every
    // change silences the horn.
    if (auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr)
        _dashboardChange = Observe(dashboards->CurrentDashboard(), [this](const auto&) { StopHorn(); });
    _dashboard = FollowDriveDashboards(
        *this, skin,
        [this](const std::string& command) {
            if (command == HornCommand) StartHorn();
        },
        [this](Game::Input::DriveVehicleDashboard& dashboard) {
            // Button-up gets the same treatment the follower gives button-down: old listeners go
            // first, so a dashboard published again does not gather duplicates.
            dashboard.OnButtonUp.RemoveListenersOf(this);
            Listen(dashboard.OnButtonUp, [this](const std::string& command) {
                if (command == HornCommand) StopHorn();
            });
        });
}

void VehicleHorn::StartHorn() {
    const AudioInfoContainer* container = hornContainer.Get();
    const VehicleSoundSettings::AudioInfo* horn = container ? container->GetAudioInfo() : nullptr;
    VehicleSoundSettings* sounds = _soundSettings.Get();
    if (!horn || !sounds) return;
    sounds->StartCartTrainSound(horn);
    // Set only once a sound has really started, so a horn without a container never stops anything
    // later.
    _isSounding = true;
}

void VehicleHorn::StopHorn() {
    // The sound settings are a shared instance, so this horn stops the sound only if it started it
    // itself.
    if (!_isSounding) return;
    _isSounding = false;
    if (VehicleSoundSettings* sounds = _soundSettings.Get()) sounds->StopCartTrainSound();
}

void VehicleHorn::OnDestroy() {
    StopHorn();
}

}  // namespace Game::Vehicle
