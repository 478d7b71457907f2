/*
 * Turns the throttle into engine power and a sound pitch factor, one physics step at a time.
 * Update measures how long the throttle has been held, takes off the global ignore time and reads
 * the acceleration curve with the rest. Torque() then derives from the power left here. Initialize
 * must come first and leaves the engine stopped, so Start is needed before any power appears.
 */
#include "vehicles/physics/engine.h"

#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

void Engine::Describe(Fields<Engine>& fields) {
    fields.Optional("power", &Engine::power);
    fields.Optional("isRunning", &Engine::isRunning);
}

void Engine::SetPowerReduction(float reduction) {
    _powerReduction = Clamp01(reduction);
}

void Engine::Initialize(VehicleController& vc) {
    _vc = &vc;
    _settings = &GlobalVehicleSettings::Instance();
    // Overrides the value loaded from the content data.
    isRunning = false;
}

void Engine::Update() {
    if (!isRunning) {
        _accelerationTimer = 0;
        _currentPower = 0;
        return;
    }
    const float vertical = _vc->Input().Vertical();
    // Throttle means input in the direction of the gear: -0.8 gives 0.8 in reverse, but 0 in a
    // forward gear.
    const float throttle = Clamp01(vertical * (_vc->transmission.Gear() >= 0 ? 1.0f : -1.0f));
    // Letting go for a single step restarts both the ignore time and the ramp.
    _accelerationTimer = throttle > 0.05f ? _accelerationTimer + FrameTime::FixedDeltaTime : 0;

    const GlobalVehicleSettings* settings = _settings.Get();
    const float held =
        _accelerationTimer - (settings ? settings : &GlobalVehicleSettings::Instance())->InputIgnoreDuration();
    // A ramp of no length is a step.
    const float t = _accelerationDuration > 0 ? held / _accelerationDuration : (held >= 0 ? 1.0f : -1.0f);
    // Below zero the ignore time still runs, so the factor is 0 even if the curve starts higher.
    // With 0.3 s ignored and a 1.5 s ramp, 0.9 s of throttle reads the curve at 0.4.
    _accelerationFactor = t < 0 ? 0 : _accelerationCurve.Evaluate(std::min(t, 1.0f));
    // At 300 kW, throttle 0.5, factor 0.8 and reduction 0.25 this gives 90 kW.
    _currentPower = (1 - _powerReduction) * std::abs(throttle * _accelerationFactor * power);
    // With no sound duration the pitch follows the acceleration factor.
    _pitchFactor = _soundDuration > 0 ? Clamp01(held / _soundDuration) : _accelerationFactor;
}

}  // namespace Draxel::VehiclePhysics
