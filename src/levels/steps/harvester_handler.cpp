/*
 * Turns the mask's count of cut pixels into the step's progress and its end. Initialize finds the
 * vehicle's modes, hooks the dashboard's wheel to the reaper and has the baseline taken now or
 * when the field reports ready. From then on a check in each frame compares the mask with that
 * baseline, informs the harvester of changes and, at the target, sets the finish timer.
 * StartHandler only starts the modes; the counting does not wait for it.
 */
#include "levels/steps/harvester_handler.h"

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/paint_mask.h"
#include "levels/steps/harvester_field.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/harvest/harvester_controller.h"
#include "vehicles/modes/driver_vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::HarvesterController;

void HarvesterHandler::Describe(Fields<HarvesterHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("cutCornController", &HarvesterHandler::cutCornController);
    // A share of the corn, not a figure out of 100. Above 1 it could not be reached, because the
    // gain can at most equal the corn that stood at the baseline.
    fields.Optional("completePercent", &HarvesterHandler::completePercent);
    fields.Optional("delayBeforeFinish", &HarvesterHandler::delayBeforeFinish);
}

void HarvesterHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    DriverVehicleController* driver = RequireController<DriverVehicleController>(*currentVehicle, "DriverController");
    HarvesterController* harvester = RequireController<HarvesterController>(*currentVehicle, "HarvesterController");
    _driverController = driver;
    _harvesterController = harvester;
    if (driver) _driveDashboard = CreateDriveDashboard(*driver);
    // Without its work mode the harvester can neither reap nor hear the progress: the step goes no further.
    if (!harvester) return;
    if (Game::Input::DriveVehicleDashboard* dashboard = _driveDashboard.Get())
        dashboard->updateSteeringInputState =
            Delegate<bool>(harvester, [harvester](bool on) { harvester->ChangeReaperState(on); });
    Game::Harvester::CutCornController* field = cutCornController.Get();
    if (!field) return;
    // The field is ready once, a frame after the scene starts: a later step starts counting at once.
    if (field->IsReady()) {
        UpdateProgress();
    } else {
        _onReady = Listen(field->OnReady, [this] { UpdateProgress(); });
    }
}

// The harvester's start is not waited for; the base step starts only when the driving mode calls
// back. If either mode is absent, nothing is started.
void HarvesterHandler::StartHandler() {
    HarvesterController* harvester = _harvesterController.Get();
    DriverVehicleController* driver = _driverController.Get();
    if (!harvester || !driver) return;
    harvester->Started({});
    driver->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
}

void HarvesterHandler::UpdateProgress() {
    const PaintMask* counter = cutCornController ? cutCornController->Counter() : nullptr;
    if (!counter) return;
    // The corn standing now is whatever is not yet marked, so bare ground never counts as cut.
    // With 10000 pixels of which 4000 are marked, _start is 6000, and a completePercent of 0.9
    // makes the target 5400.
    _start = counter->TotalPixels() - counter->MarkedPixels();
    if (_start <= 0) Log::Error("{} has a field without corn; it finishes at once", Host().Path());
    _target = completePercent * _start;
    _previous = 0;
    _updateProgress = EveryFrame([this] { Watch(); });
}

void HarvesterHandler::Watch() {
    const PaintMask* counter = cutCornController ? cutCornController->Counter() : nullptr;
    if (!counter) return;
    // The same as the pixels marked since the baseline. When the marked count in that example has
    // gone from 4000 to 6700, this is 6700 - 10000 + 6000 = 2700, and the progress is 2700 / 5400
    // = 0.5.
    const int gained = counter->MarkedPixels() - counter->TotalPixels() + _start;
    if (gained != _previous) {
        _previous = gained;
        _progress = _target > 0 ? Clamp01(gained / _target) : 1;
        if (HarvesterController* harvester = _harvesterController.Get()) harvester->CollectCorn(_progress);
    }
    // With a target of 0 this passes on the first check, before any pixel is cut.
    if (gained < _target) return;
    _finishTimer = After(delayBeforeFinish, [this] { State().Set(ScenarioHandlerState::Finished); });
    if (Game::Harvester::CutCornController* field = cutCornController.Get()) {
        field->AutoComplete();
        // Drops all listeners of the field's event, not only this step's.
        field->OnReady.RemoveAll();
    }
    _onReady.Cancel();
    // Makes the end happen once: the next frame would still find the target reached and set the
    // timer again.
    _updateProgress.Cancel();
}

void HarvesterHandler::FinishHandler(bool success, Callback callback) {
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    // Unhooked before the modes wind down, so that a wheel still held cannot switch the reaper on
    // again.
    if (Game::Input::DriveVehicleDashboard* dashboard = _driveDashboard.Get()) dashboard->updateSteeringInputState = {};
    _onReady.Cancel();
    _updateProgress.Cancel();
    if (DriverVehicleController* driver = _driverController.Get()) driver->Finished(success, {});
    HarvesterController* harvester = _harvesterController.Get();
    if (!harvester) return BaseScenarioHandler::FinishHandler(success, callback);
    // The base step, and with it the caller's callback, waits for the harvester to finish; the
    // driving mode was told to finish without being waited for.
    harvester->Finished(success,
                        Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
