// Plain driving: the dashboard's two-component input becomes the vehicle's input states (x steers, y drives), and
// every frame the vehicle's speed limit follows the driver's top speed for the gear, lowered by steering. The
// physics step does the rest.
#pragma once

#include "vehicles/modes/base_vehicle_controller.h"

class Collider;

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {

class Driver;

class DriverVehicleController final : public BaseInputVehicleController {
public:
    static void Describe(Fields<DriverVehicleController>& fields);

    /// A trigger that is on only while driving; may be absent.
    Ref<Collider> changeDriverSettingCollider;
    Ref<Draxel::VehiclePhysics::VehicleController> vehicleController;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::DriverController; }
    void PreInitialize(VehicleVariant& vehicleVariant) override;
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;
    void VehicleInput(Vec2 input) override;
    void AdditionalButtonInput(Callback) override {}

    void Initialize(Driver* driver);
    void UpdateController();

    /// The last input.
    Vec2 Input() const { return _input; }
    bool IsGasActive() const { return std::abs(_input.y) > 0.05f; }
    /// Neutral counts as forward.
    bool IsForwardGear() const;
    /// m/s, for the gear, times the global speed multiplier.
    float MaxSpeed() const;

protected:
    void OnFrame() override;

private:
    void UpdateSpeedLimit();

    Ref<Driver> _driver;
    bool _initialize = false;
    float _globalSpeedMultiplier = 1;
    Vec2 _input{0};
};

}  // namespace Game::Vehicle
