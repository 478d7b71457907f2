/*
 * Binds the wheel, lever and buttons to one work mode and polls them once a frame. `OnCreate`
 * copies `driverShifter` into `_currentShifter`, which all later code reads, so it has to run
 * before `Initialize`. `Initialize` stores the controller and starts the frame subscription,
 * through which `SendInput` pulls steering and throttle, while wheel presses and buttons push
 * their own events. `Finish` stops the polling and switches the widgets off.
 */
#include "cockpit/dashboards/drive_vehicle_dashboard.h"

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_gauge.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "engine/content/fields.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Game::Input {

void DriveVehicleDashboard::Describe(Fields<DriveVehicleDashboard>& fields) {
    fields.Inherit<BaseVehicleDashboard>();
    fields.Required("driverShifter", &DriveVehicleDashboard::driverShifter);
    fields.Required("driverSteering", &DriveVehicleDashboard::driverSteering);
    fields.Optional("buttons", &DriveVehicleDashboard::buttons);
    fields.Optional("gauges", &DriveVehicleDashboard::gauges);
}

void DriveVehicleDashboard::OnCreate() {
    _currentShifter = driverShifter;
    BaseVehicleDashboard::OnCreate();
}

int DriveVehicleDashboard::LevelValue() const {
    // The check comes before the lever is read, so a lever in reverse (-1) still reports 1 here,
    // although `SendInput` sends zero in that state.
    if (_ignoreInput) return 1;
    const DashboardLever* lever = _currentShifter.Get();
    return lever ? static_cast<int>(lever->LeverValue()) : 0;
}

// With the Drive bit set, the wheel and the lever are used without a null check, so both have to
// be assigned by then.
void DriveVehicleDashboard::Initialize(BaseInputVehicleController& controller, DriverDashboardVariant variant) {
    _currentController = &controller;
    const auto* skin = controller.Host().FindInParents<Game::Vehicle::VehicleVariant>();
    for (const Ref<DashboardGauge>& gauge : gauges) {
        if (gauge) gauge->Follow(skin ? skin->GetVehicleController() : nullptr);
    }
    // `Button` alone gives 2 & 1 = 0 and skips this block; both bits give 3 & 1 = 1 and enter it.
    // The frame subscription below starts in either case.
    if (static_cast<int>(variant) & static_cast<int>(DriverDashboardVariant::Drive)) {
        Listen(driverSteering->OnPressToSteering, [this](bool pressed) { SteeringPressed(pressed); });
        Listen(_currentShifter->OnSwitch, [this] { WasInteracted().Set(!_ignoreInput); });
        _currentShifter->ChangeAvailableInput(true);
        driverSteering->ChangeAvailableInput(true);
        SwitchButtons(true);
    }
    _updateInput = EveryFrame([this] { SendInput(); });
}

void DriveVehicleDashboard::SendInput() {
    BaseInputVehicleController* controller = _currentController.Get();
    if (!controller) return;
    if (_ignoreInput) {
        controller->VehicleInput(Vec2(0));
        return;
    }
    const Vec2 steering = driverSteering->GetSteeringInput();
    const DashboardLever* lever = _currentShifter.Get();
    // Steering (0.5, 1) with the lever at -1 is sent as (0.5, -1): reverse flips the throttle, not
    // the steering. Without a lever the throttle is 0 and the steering still goes out.
    const float direction = lever ? static_cast<float>(lever->LeverValue()) : 0;
    controller->VehicleInput({steering.x, steering.y * direction});
}

void DriveVehicleDashboard::SteeringPressed(bool pressed) {
    updateSteeringInputState(pressed);
    if (pressed && !_ignoreInput) WasInteracted().Set(true);
}

void DriveVehicleDashboard::SwitchButtons(bool value) {
    for (const Ref<BaseDashboardButton>& ref : buttons) {
        BaseDashboardButton* button = ref.Get();
        if (!button) continue;
        button->ChangeAvailableInput(value);
        // Old listeners go before new ones are added, so calling this twice with true does not
        // raise a command twice per press.
        button->OnDown.RemoveListenersOf(this);
        button->OnUp.RemoveListenersOf(this);
        if (!value) continue;
        Listen(button->OnDown, [this](BaseDashboardButton& pressed) {
            OnButtonDown.Raise(pressed.Command());
            WasInteracted().Set(!_ignoreInput);
        });
        Listen(button->OnUp, [this](BaseDashboardButton& released) { OnButtonUp.Raise(released.Command()); });
    }
}

void DriveVehicleDashboard::Finish() {
    // Polling stops first, so no later frame can follow the closing zero with fresh input.
    _updateInput.Cancel();
    // Once only, also when a step finishes the dashboard before the scenario hides it.
    if (BaseInputVehicleController* controller = _currentController.Get()) controller->VehicleInput(Vec2(0));
    _currentController = nullptr;
    if (DashboardSteering* steering = driverSteering.Get()) {
        // This clears the whole event, not just this dashboard's listener, unlike the removal by
        // owner in `SwitchButtons`.
        steering->OnPressToSteering.RemoveAll();
        steering->ChangeAvailableInput(false);
    }
    if (DashboardLever* lever = _currentShifter.Get()) lever->ChangeAvailableInput(false);
    SwitchButtons(false);
}

// Adds no listeners and no frame subscription and leaves the buttons as they are. The wheel and
// the lever must both be set.
void DriveVehicleDashboard::StartFakeInput(Camera& camera) {
    driverSteering->SetNewCamera(camera);
    _currentShifter->ChangeAvailableInput(true);
    driverSteering->ChangeAvailableInput(true);
}

}  // namespace Game::Input
