/*
 * Joins the crane's two widgets to its work mode: the stick is read every frame, the button starts
 * an action and locks both until the mode calls back. Each press gets a number, and
 * `_pendingAction` holds the one still awaited, which is how late or repeated callbacks are told
 * apart. `Initialize` must run before any input flows, because widgets start out unavailable.
 */
#include "cockpit/dashboards/crane_vehicle_dashboard.h"

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/services/machine_feedbacks.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Game::Input {

void CraneVehicleDashboard::Describe(Fields<CraneVehicleDashboard>& fields) {
    fields.Inherit<BaseVehicleDashboard>();
    fields.Required("craneButton", &CraneVehicleDashboard::craneButton);
    fields.Required("craneJoystick", &CraneVehicleDashboard::craneJoystick);
}

void CraneVehicleDashboard::Initialize(BaseInputVehicleController* controller) {
    _currentController = controller;
    _pendingAction = 0;
    Lock(false);
    if (BaseDashboardButton* button = Button()) {
        // Only this dashboard's own listeners go, so binding again does not make one press count
        // twice, and a tutorial's listeners stay.
        button->OnDown.RemoveListenersOf(this);
        Listen(button->OnDown, [this](BaseDashboardButton&) { ButtonDown(); });
    } else {
        Log::Error("{} has no crane button", Host().Path());
    }
    if (!Joystick()) Log::Error("{} has no crane joystick", Host().Path());
    _updateInput = EveryFrame([this] { SendInput(); });
}

void CraneVehicleDashboard::SendInput() {
    if (SendJoystickInput(Joystick(), _currentController.Get())) WasInteracted().Set(true);
}

void CraneVehicleDashboard::ButtonDown() {
    BaseInputVehicleController* controller = _currentController.Get();
    // Without a mode nobody would call back, so the widgets must not be locked.
    if (!controller) return;
    if (const auto* feedbacks = Game::Services::MachineFeedbacks::Current()) feedbacks->PlayTapDashboardButton();
    WasInteracted().Set(true);
    Lock(true);
    // Both the lock and the number are set before the mode is called, so a callback that comes at
    // once still finds its action pending and unlocks. `_lastAction` is never reset: if press 1 is
    // cut off by `Finish` and press 2 follows a new `Initialize`, a late callback for 1 compares 2
    // with 1 and does nothing.
    const int action = _pendingAction = ++_lastAction;
    controller->AdditionalButtonInput(Bind([this, action] {
        // Only the awaited action's first call: not one that Finish cut off, nor a second call of the same.
        if (_pendingAction != action) return;
        _pendingAction = 0;
        Lock(false);
    }));
}

// This turns only the dashboard's own switch; a widget that a tutorial has disabled stays off
// after an unlock.
void CraneVehicleDashboard::Lock(bool locked) {
    if (BaseDashboardButton* button = Button()) button->ChangeAvailableInput(!locked);
    if (DashboardJoystick* joystick = Joystick()) joystick->ChangeAvailableInput(!locked);
}

void CraneVehicleDashboard::Finish() {
    _updateInput.Cancel();
    _currentController = nullptr;
    _pendingAction = 0;
    // The button is dealt with before the joystick check, so the early return for a missing stick
    // does not leave it live.
    if (BaseDashboardButton* button = Button()) {
        button->ChangeAvailableInput(false);
        button->OnDown.RemoveAll();
        button->OnUp.RemoveAll();
    }
    DashboardJoystick* joystick = Joystick();
    if (!joystick) {
        Log::Error("{} has no crane joystick to finish", Host().Path());
        return;
    }
    joystick->ChangeAvailableInput(false);
    joystick->OnJoystickDown.RemoveAll();
    joystick->OnJoystickUp.RemoveAll();
}

}  // namespace Game::Input
