// The crane dashboard: one stick that moves the boom or the hook and one action button that takes or drops the load.
// Every frame from `Initialize` to `Finish` in which the stick may be used it sends the stick's vector to its work
// mode; while it may not, it sends nothing, not even (0, 0). Pressing the button locks both widgets and runs the
// mode's action; the mode calls back once the action is over, and that unlocks them. A callback for an action that
// `Finish` has cut off, or one that comes again, does nothing, and none arrives once the dashboard is gone.
#pragma once

#include "cockpit/dashboards/base_vehicle_dashboard.h"

class BaseInputVehicleController;

namespace Game::Input {

class BaseDashboardButton;
class DashboardJoystick;

class CraneVehicleDashboard final : public BaseVehicleDashboard {
public:
    static void Describe(Fields<CraneVehicleDashboard>& fields);

    Ref<BaseDashboardButton> craneButton;
    Ref<DashboardJoystick> craneJoystick;

    BaseDashboardButton* Button() const { return craneButton.Get(); }
    DashboardJoystick* Joystick() const { return craneJoystick.Get(); }

    VehicleInputType Type() const override { return VehicleInputType::JoystickInput; }

    /// Binds the work mode, makes the widgets available and starts sending the stick's vector.
    void Initialize(BaseInputVehicleController* controller);
    /// Stops the input, unbinds the mode (sending nothing), makes the widgets unavailable and removes every listener
    /// of the button's and the stick's events, the tutorials' too.
    void Finish() override;

    /// True from a press of the button until the mode calls back.
    bool IsLocked() const { return _pendingAction != 0; }

private:
    void SendInput();
    void ButtonDown();
    void Lock(bool locked);

    Ref<BaseInputVehicleController> _currentController;
    Subscription _updateInput;
    /// The press whose callback would unlock the widgets; 0 when none is awaited.
    int _pendingAction = 0;
    int _lastAction = 0;
};

}  // namespace Game::Input
