/*
 * Follows the host's current dashboard and turns button presses on a drive dashboard into the
 * start and stop of the horn sound. PreInitialize sets up the observation, which attaches the two
 * button handlers whenever a drive dashboard becomes current. The sound itself belongs to the
 * shared VehicleSoundSettings, so a stop needs no record of what was started.
 */
#include "vehicles/passengers/cart_train_controller.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/passengers/passengers_container.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::Vehicle {

void CartTrainController::Describe(Fields<CartTrainController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Optional("hornContainer", &CartTrainController::hornContainer);
    fields.Optional("passengersContainers", &CartTrainController::passengersContainers);
}

void CartTrainController::PreInitialize(VehicleVariant& vehicleVariant) {
    // Drops an earlier observation first, so preparing the mode again doesn't leave two, and none
    // survives if the host has no dashboard controller.
    _dashboardDisposable = {};
    auto* dashboards = vehicleVariant.Host().Find<Game::Input::DashboardController>();
    if (!dashboards) return;
    _dashboardDisposable =
        Observe(dashboards->CurrentDashboard(), [this](const Ref<Game::Input::BaseVehicleDashboard>& current) {
            auto* drive = dynamic_cast<Game::Input::DriveVehicleDashboard*>(current.Get());
            // No dashboard, or one of another kind, has no buttons to listen to here.
            if (!drive) return;
            // The same dashboard can become current more than once; removing this object's
            // listeners first keeps one press from being handled twice.
            drive->OnButtonDown.RemoveListenersOf(this);
            drive->OnButtonUp.RemoveListenersOf(this);
            Listen(drive->OnButtonDown,
                   [this](const std::string& command) { DriveVehicleDashboard_OnButtonDown(command); });
            Listen(drive->OnButtonUp,
                   [this](const std::string& command) { DriveVehicleDashboard_OnButtonUp(command); });
        });
}

void CartTrainController::Started(Callback callback) {
    if (callback) callback();
}

void CartTrainController::Finished(bool, Callback callback) {
    // The horn is stopped before the callback, so whatever the callback starts next comes after
    // the stop.
    VehicleSoundSettings::Instance().StopCartTrainSound();
    if (callback) callback();
}

void CartTrainController::DriveVehicleDashboard_OnButtonDown(const std::string&) {
    const AudioInfoContainer* container = hornContainer.Get();
    // A missing container and a container without audio info end alike: the press does nothing.
    const VehicleSoundSettings::AudioInfo* horn = container ? container->GetAudioInfo() : nullptr;
    if (horn) VehicleSoundSettings::Instance().StartCartTrainSound(horn);
}

void CartTrainController::DriveVehicleDashboard_OnButtonUp(const std::string&) {
    VehicleSoundSettings::Instance().StopCartTrainSound();
}

void CartTrainController::OnDestroy() {
    // The observer holds a bare pointer to this object, so it has to go when the object does.
    _dashboardDisposable = {};
}

}  // namespace Game::Vehicle
