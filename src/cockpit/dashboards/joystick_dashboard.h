// The joystick dashboard: a stick alone, which aims a work mode's tool (the fire truck's water gun). Every frame from
// `Initialize` to `Finish` in which the stick may be used it sends the stick's vector to the mode; while it may not,
// it sends nothing. Finishing sends nothing either.
#pragma once

#include "cockpit/dashboards/base_vehicle_dashboard.h"

class BaseInputVehicleController;

namespace Game::Input {

class BaseJoystick;

class JoystickDashboard final : public BaseVehicleDashboard {
public:
    static void Describe(Fields<JoystickDashboard>& fields);

    /// Either kind of stick.
    Ref<BaseJoystick> joystick;

    BaseJoystick* Joystick() const { return joystick.Get(); }

    VehicleInputType Type() const override { return VehicleInputType::JoystickInput; }

    void Initialize(BaseInputVehicleController* controller);
    void Finish() override;

private:
    void SendInput();

    Ref<BaseInputVehicleController> _controller;
    Subscription _inputDisposable;
};

}  // namespace Game::Input
