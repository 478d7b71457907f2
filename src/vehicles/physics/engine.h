// The engine of a vehicle: its power (kW) ramps up along the driver's acceleration curve once the throttle has been
// held past the global ignore time, less the speed limiter's reduction. The vehicle controller steps it every
// physics step while the vehicle is active and not a trailer; the driver mode writes its curve and durations.
#pragma once

#include "engine/core/ref.h"
#include "engine/tween/curve.h"

namespace Draxel::VehiclePhysics {

class GlobalVehicleSettings;
class VehicleController;

class Engine {
public:
    static void Describe(Fields<Engine>& fields);

    /// N·m per kW: the torque of one kilowatt at 600 rpm.
    static constexpr float TorquePerKilowatt = 9548.0f / 600.0f;

    float power = 300;  // kW
    bool isRunning = true;

    bool IsRunning() const { return isRunning; }
    void Start() { isRunning = true; }
    void Stop() { isRunning = false; }
    float PowerReduction() const { return _powerReduction; }
    void SetPowerReduction(float reduction);
    /// N·m before the gear ratio.
    float Torque() const { return isRunning ? _currentPower * TorquePerKilowatt : 0; }
    float CurrentPower() const { return _currentPower; }
    float AccelerationFactor() const { return _accelerationFactor; }
    /// 0 to 1: drives the engine sound's pitch.
    float PitchFactor() const { return _pitchFactor; }

    void SetAccelerationCurve(const Curve& curve) { _accelerationCurve = curve; }
    void SetAccelerationDuration(float seconds) { _accelerationDuration = seconds; }
    void SetSoundDuration(float seconds) { _soundDuration = seconds; }

    /// Keeps the controller and stops the engine until the vehicle is activated.
    void Initialize(VehicleController& vc);
    void Update();

private:
    Curve _accelerationCurve = Curve::Linear();
    float _accelerationDuration = 1.5f;  // s
    float _soundDuration = 0;            // s
    float _accelerationTimer = 0;        // s
    float _currentPower = 0;             // kW
    float _powerReduction = 0;           // 0 to 1
    float _accelerationFactor = 0;
    float _pitchFactor = 0;
    VehicleController* _vc = nullptr;
    Ref<GlobalVehicleSettings> _settings;  // looked up once: every step would cost a search
};

}  // namespace Draxel::VehiclePhysics
