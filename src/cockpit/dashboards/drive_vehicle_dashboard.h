// The drive dashboard, through which the player drives every wheeled vehicle: a steering wheel, a two-position gear
// lever and command buttons. Every frame from `Initialize` to `Finish` it sends its work mode (steering, throttle):
// the steering from the wheel's angle, the throttle 1 while the wheel is held, times the lever's +1 (forward) or -1
// (reverse). Finishing sends (0, 0) once. The buttons feed no input: they raise their command strings through
// `OnButtonDown` and `OnButtonUp` for the vehicle's add-ons. The gauges read the bound work mode's vehicle.
#pragma once

#include <string>
#include <vector>

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_lever.h"

class BaseInputVehicleController;
class Camera;

namespace Game::Input {

class BaseDashboardButton;
class DashboardGauge;
class DashboardSteering;

class DriveVehicleDashboard final : public BaseVehicleDashboard {
public:
    /// Tested as bits; every step passes Drive.
    enum class DriverDashboardVariant { Drive = 1, Button = 2 };

    static void Describe(Fields<DriveVehicleDashboard>& fields);

    Ref<DashboardLever> driverShifter;
    Ref<DashboardSteering> driverSteering;
    std::vector<Ref<BaseDashboardButton>> buttons;
    std::vector<Ref<DashboardGauge>> gauges;

    /// Told of every press (true) and release (false) of the wheel; the harvester's reaper runs on it.
    Delegate<bool> updateSteeringInputState;

    VehicleInputType Type() const override { return VehicleInputType::SteeringInput; }

    /// Binds the work mode and starts sending it input; with the Drive bit the widgets come alive too.
    void Initialize(BaseInputVehicleController& controller, DriverDashboardVariant variant);
    void Finish() override;
    void SwitchButtons(bool value);
    /// For previews: the wheel and lever answer the finger through that camera, and nothing is sent anywhere.
    void StartFakeInput(Camera& camera);

    Event<const std::string&> OnButtonDown;
    Event<const std::string&> OnButtonUp;

    /// While set, the dashboard sends (0, 0); the forklift sets it while a pallet goes into its slot.
    bool IgnoreInput() const { return _ignoreInput; }
    void SetIgnoreInput(bool ignore) { _ignoreInput = ignore; }
    /// 1 while input is ignored, else the lever's state: 1 forward, -1 reverse, 0 none.
    int LevelValue() const;

    DashboardLever* DriverShifter() const { return _currentShifter.Get(); }
    DashboardSteering* DriverSteering() const { return driverSteering.Get(); }
    const std::vector<Ref<BaseDashboardButton>>& Buttons() const { return buttons; }

protected:
    void OnCreate() override;

private:
    void SendInput();
    void SteeringPressed(bool pressed);

    Ref<DashboardLever> _currentShifter;
    Ref<BaseInputVehicleController> _currentController;
    Subscription _updateInput;
    bool _ignoreInput = false;
};

}  // namespace Game::Input
