// The harvester step: drive the combine over a field of standing corn. The step drives the harvester through the
// skin's drive dashboard, whose wheel also turns the reaper while held, and counts the field's cut pixels from the
// moment it is ready (at once, if it was ready before the step). Each change of the count gives the harvester the
// cut share of the corn standing then, over `completePercent` of it, clamped to 1; once the share is reached the rest
// of the corn sinks and the step is Finished `delayBeforeFinish` seconds later. Finishing tears down once: a second
// FinishHandler, or one before the start, passes its callback on; the dashboard is held weakly, as a forced fail
// may have hidden it first.
#pragma once

#include "levels/scenario/base_scenario_handler.h"

namespace Game::Harvester {
class CutCornController;
}

namespace Game::Vehicle {
class DriverVehicleController;
class HarvesterController;
}  // namespace Game::Vehicle

namespace Game::Scenario {

class HarvesterHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<HarvesterHandler>& fields);

    Ref<Game::Harvester::CutCornController> cutCornController;
    float completePercent = 0.9f;
    float delayBeforeFinish = 1;  // s

    HandlerType Type() const override { return HandlerType::Harvester; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

    /// The cut share last passed on, 0 to 1.
    float Progress() const { return _progress; }
    bool IsCounting() const { return _updateProgress.IsActive(); }
    Game::Input::DriveVehicleDashboard* Dashboard() const { return _driveDashboard.Get(); }

private:
    void UpdateProgress();
    void Watch();

    Ref<Game::Input::DriveVehicleDashboard> _driveDashboard;
    Ref<Game::Vehicle::DriverVehicleController> _driverController;
    Ref<Game::Vehicle::HarvesterController> _harvesterController;
    Subscription _updateProgress;
    Subscription _onReady;
    Subscription _finishTimer;
    int _start = 0;
    float _target = 0;
    int _previous = 0;
    float _progress = 0;
    bool _finishing = false;
};

}  // namespace Game::Scenario
