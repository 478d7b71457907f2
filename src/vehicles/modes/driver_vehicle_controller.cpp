/*
 * Writes the driver's input into the vehicle's input states and eases the vehicle's speed limiter
 * towards a target each frame. Initialize must come first with a real driver: it stores the driver
 * and the global multiplier, and UpdateController then hands the engine its curve and durations
 * and sets the flag that lets OnFrame work. VehicleInput and the frame update meet in the vehicle
 * itself, since the steering that lowers the limit is read back from its input states. Finished
 * zeroes the input but leaves the driver and the flag as they are.
 */
#include "vehicles/modes/driver_vehicle_controller.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "vehicles/modes/driver.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

using Draxel::VehiclePhysics::GlobalVehicleSettings;

void DriverVehicleController::Describe(Fields<DriverVehicleController>& fields) {
    fields.Inherit<BaseInputVehicleController>();
    fields.Optional("changeDriverSettingCollider", &DriverVehicleController::changeDriverSettingCollider);
    fields.Required("vehicleController", &DriverVehicleController::vehicleController);
}

bool DriverVehicleController::IsForwardGear() const {
    return vehicleController->transmission.Gear() >= 0;
}

float DriverVehicleController::MaxSpeed() const {
    const Driver* driver = _driver.Get();
    // Without a driver the top speed is 0, so callers get a number and not a crash.
    if (!driver) return 0;
    const float speed = IsForwardGear() ? driver->MaxForwardSpeed() : driver->MaxBackwardSpeed();
    // A multiplier of zero or less counts as 1, so it can't bring the vehicle to a standstill.
    return speed * (_globalSpeedMultiplier > 0 ? _globalSpeedMultiplier : 1.0f);
}

void DriverVehicleController::Initialize(Driver* driver) {
    if (!driver) {
        Log::Error("Driver is NULL");
        return;
    }
    // Stored before UpdateController, which dereferences the driver and takes the top speed from
    // it.
    _driver = driver;
    _globalSpeedMultiplier = GlobalVehicleSettings::Instance().speedMultiplier;
    UpdateController();
}

void DriverVehicleController::UpdateController() {
    Draxel::VehiclePhysics::VehicleController& vehicle = *vehicleController;
    const Driver& driver = *_driver;
    // Sets the limiter straight to the top speed; the easing in UpdateSpeedLimit starts from
    // there.
    vehicle.SetSpeedLimiter(MaxSpeed());
    vehicle.steering.crossoverSpeed = MaxSpeed();
    vehicle.engine.SetAccelerationCurve(driver.AccelerationCurve());
    vehicle.engine.SetAccelerationDuration(driver.AccelerationDuration());
    vehicle.engine.SetSoundDuration(driver.SoundDuration());
    _initialize = true;
}

void DriverVehicleController::PreInitialize(VehicleVariant&) {
    vehicleController->Input().SetHorizontal(0);
    vehicleController->Input().SetVertical(0);
    if (Collider* collider = changeDriverSettingCollider.Get()) collider->SetTrigger(true);
}

void DriverVehicleController::Started(Callback callback) {
    if (Collider* collider = changeDriverSettingCollider.Get()) collider->SetEnabled(true);
    vehicleController->engine.Start();
    _input = Vec2(0);
    callback();
}

void DriverVehicleController::VehicleInput(Vec2 input) {
    _input = input;
    Draxel::VehiclePhysics::VehicleController& vehicle = *vehicleController;
    vehicle.Input().SetHorizontal(input.x);
    vehicle.Input().SetVertical(input.y);
    vehicle.trailer.UpdateTrailerInput();
}

void DriverVehicleController::Finished(bool, Callback callback) {
    if (Collider* collider = changeDriverSettingCollider.Get()) collider->SetEnabled(false);
    vehicleController->Input().SetHorizontal(0);
    vehicleController->Input().SetVertical(0);
    _input = Vec2(0);
    // The controls are released at once, but the caller hears of the finish half a second later.
    After(0.5f, [callback] { callback(); });
}

void DriverVehicleController::OnFrame() {
    // The reference is tested as well as the flag because UpdateSpeedLimit uses the driver
    // unchecked.
    if (_initialize && _driver) UpdateSpeedLimit();
}

void DriverVehicleController::UpdateSpeedLimit() {
    Draxel::VehiclePhysics::VehicleController& vehicle = *vehicleController;
    const float maxSpeed = MaxSpeed();
    // Clamping first makes a lower top speed bite at once: with the limiter at 20 and a new
    // maximum of 5, easing starts from 5.
    float limit = Clamp(vehicle.SpeedLimiter(), 0, maxSpeed);
    const float target = maxSpeed * _driver->SteeringToSpeedCurve().Evaluate(std::abs(vehicle.Input().Horizontal()));
    const float power = limit > target ? _driver->SpeedCorrectionPowerDown() : _driver->SpeedCorrectionPowerUp();
    // Closes a share of the gap each frame. With a top speed of 20, a curve value of 0.5, a limit
    // of 20, a down power of 2 and a 0.02 s frame, the share is 0.04 and the limit drops from 20
    // to 19.6. Clamp01 caps the share at 1, so a long frame lands on the target and doesn't
    // overshoot it.
    limit += (target - limit) * Clamp01(power * GetWorld().Time().deltaTime);
    vehicle.SetSpeedLimiter(limit);
    vehicle.steering.crossoverSpeed = maxSpeed;
}

}  // namespace Game::Vehicle
