/*
 * Binds a stick to a work mode in `Initialize`, passes both to `SendJoystickInput` once a frame,
 * and lets go of them in `Finish`.
 */
#include "cockpit/dashboards/joystick_dashboard.h"

#include "cockpit/dashboards/base_joystick.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Game::Input {

void JoystickDashboard::Describe(Fields<JoystickDashboard>& fields) {
    fields.Inherit<BaseVehicleDashboard>();
    fields.Required("joystick", &JoystickDashboard::joystick);
}

void JoystickDashboard::Initialize(BaseInputVehicleController* controller) {
    _controller = controller;
    _inputDisposable = EveryFrame([this] { SendInput(); });
    // A missing stick is logged and nothing more: the frame subscription is already running and
    // stays so until `Finish`.
    if (BaseJoystick* stick = Joystick()) {
        stick->ChangeAvailableInput(true);
    } else {
        Log::Error("{} has no joystick", Host().Path());
    }
}

void JoystickDashboard::SendInput() {
    // A false result leaves the mark as it was, so one success is enough.
    if (SendJoystickInput(Joystick(), _controller.Get())) WasInteracted().Set(true);
}

void JoystickDashboard::Finish() {
    _controller = nullptr;
    _inputDisposable.Cancel();
    if (BaseJoystick* stick = Joystick()) stick->ChangeAvailableInput(false);
}

}  // namespace Game::Input
