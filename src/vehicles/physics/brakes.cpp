/*
 * Decides each physics step whether and how hard the wheels brake. Update clears the previous
 * step's torque, applies the hold for a resting or inactive vehicle, then tests input, gear and
 * speed for braking along the stop curve. The stop timer links the steps: it grows while braking
 * lasts and returns to zero when braking ends. Initialize must run first, as it supplies the
 * controller, curve and duration.
 */
#include "vehicles/physics/brakes.h"

#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/utility.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

void Brakes::Describe(Fields<Brakes>& fields) {
    fields.Optional("maxTorque", &Brakes::maxTorque);
}

void Brakes::Initialize(VehicleController& vc) {
    _vc = &vc;
    const Draxel::VehiclePhysics::BrakesData& data = GlobalVehicleSettings::Instance().GetBrakesData();
    // Copied once, so later changes to the shared settings reach this vehicle only through another
    // Initialize.
    _stopCurve = data.curve;
    _stopDuration = data.duration;
}

void Brakes::Update() {
    for (Wheel& wheel : _vc->Wheels()) wheel.ResetBrakes(0);
    _active = false;

    const float v = _vc->Input().Vertical();
    const float s = _vc->ForwardVelocity();
    const bool isTrailer = _vc->trailer.IsTrailer();
    const int gear = _vc->transmission.Gear();
    if (!_vc->Active() || (Utility::IsDeadzoneZero(v) && gear == 0 && std::abs(s) < 0.1f)) {
        for (Axle& axle : _vc->axles) {
            axle.leftWheel.SetBrakeIntensity(1);
            axle.rightWheel.SetBrakeIntensity(1);
        }
    }

    // Zero counts as positive in every sign here.
    const bool against = std::abs(v) > 0.05f && ((!isTrailer && (v >= 0) != (gear >= 0)) || (v >= 0) != (s >= 0));
    // A limit of 0 is no limit.
    const float limit = _vc->SpeedLimiter();
    // The 5% margin keeps the brakes from cutting in right at the limit: with a limit of 20 they
    // act above 21.
    const bool tooFast = !isTrailer && limit > 0 && std::abs(s) > limit * 1.05f;
    // An input of 0.5 while rolling at -2 m/s has opposing signs, so it brakes even in a forward
    // gear.
    if (against || Utility::IsDeadzoneZero(v) || tooFast) {
        BrakeWithIntensity();
    } else {
        // The next braking starts again at the beginning of the curve.
        _stopTimer = 0;
    }
}

void Brakes::BrakeWithIntensity() {
    // Full strength from 0.02 m/s up; 0.01 m/s gives 0.5, and the floor of 0.25 keeps some braking
    // at standstill.
    const float speedFactor = Clamp(std::abs(_vc->ForwardVelocity()) * 50, 0.25f, 1.0f);
    // The upper clamp keeps the share at or below 1 and lets IsSettled become true.
    _stopTimer = Clamp(_stopTimer + FrameTime::FixedDeltaTime, 0, _stopDuration);
    // A stop time of zero means the end of the curve at once and avoids dividing by zero.
    const float share = _stopDuration > 0 ? _stopTimer / _stopDuration : 1;
    const float intensity = _stopCurve.Evaluate(share) * speedFactor;
    for (Wheel& wheel : _vc->Wheels()) wheel.SetBrakeIntensity(intensity);
}

}  // namespace Draxel::VehiclePhysics
