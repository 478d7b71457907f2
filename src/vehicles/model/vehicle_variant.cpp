/*
 * Prepares a skin's modes, keeps its engine sound running and acts on its rigid body. Initialising
 * also fetches the shared sound settings that the frame callback reads later. Starting the sound
 * hands over to a per-frame subscription, which lasts until the sound is stopped. The body
 * operations do nothing when the skin has no body.
 */
#include "vehicles/model/vehicle_variant.h"

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/scene/frame_time.h"
#include "vehicles/modes/driver.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

void VehicleVariant::Describe(Fields<VehicleVariant>& fields) {
    fields.Inherit<Component>();
    fields.Optional("soundType", &VehicleVariant::soundType);
    fields.Optional("useBackwardSound", &VehicleVariant::useBackwardSound);
    fields.Optional("driver", &VehicleVariant::driver);
    fields.Optional("followPoint", &VehicleVariant::followPoint);
    fields.Optional("taskPoint", &VehicleVariant::taskPoint);
    fields.Optional("variantType", &VehicleVariant::variantType);
    fields.Optional("vehicleRigidbody", &VehicleVariant::vehicleRigidbody);
    fields.Optional("vehicleController", &VehicleVariant::vehicleController);
    fields.Optional("controllers", &VehicleVariant::controllers);
}

// The driving mode can be found because it is in `controllers` too, so it is given its driver
// first and then reset with the rest. Empty references in the list are skipped.
void VehicleVariant::InitializeVariant() {
    DriverVehicleController* driving = nullptr;
    if (TryGetController(driving)) driving->Initialize(driver.Get());
    for (const Ref<BaseVehicleController>& controller : controllers) {
        if (BaseVehicleController* mode = controller.Get()) mode->PreInitialize(*this);
    }
    _soundSettings = &VehicleSoundSettings::Instance();
}

void VehicleVariant::SetDefaultDriver() {
    DriverVehicleController* driving = nullptr;
    if (TryGetController(driving)) driving->Initialize(driver.Get());
}

void VehicleVariant::StartEngineSound() {
    VehicleSoundSettings::Instance().PlayStartVehicleEngine(soundType);
    IdleEngineSound();
}

void VehicleVariant::IdleEngineSound() {
    // Idling may be asked for before the skin was initialised, so the settings are fetched here if
    // need be.
    if (!_soundSettings) _soundSettings = &VehicleSoundSettings::Instance();
    _updateEngineSound = EveryFrame([this] {
        const Draxel::VehiclePhysics::VehicleController* physics = vehicleController.Get();
        VehicleSoundSettings* sounds = _soundSettings.Get();
        if (!sounds) return;
        if (physics) sounds->UpdateVehicleEngine(physics->engine.PitchFactor());
        UpdateBackwardSound(*sounds);
    });
}

// Null both without a dashboard controller and without a current dashboard; the cast in
// `TryGetDashboard` then fails as it does for another kind of dashboard.
Game::Input::BaseVehicleDashboard* VehicleVariant::CurrentDashboard() const {
    auto* dashboards = Host().Find<Game::Input::DashboardController>();
    return dashboards ? dashboards->CurrentDashboard().Get().Get() : nullptr;
}

void VehicleVariant::UpdateBackwardSound(VehicleSoundSettings& sounds) {
    // The beeper follows the drive dashboard's lever; other dashboards leave it as it is.
    Game::Input::DriveVehicleDashboard* drive;
    if (!TryGetDashboard(drive)) return;
    // A lever at 0 counts as not reversing. The flag makes the beeper start once per spell in
    // reverse: with the lever at -1 for 100 frames, only the first one starts it.
    if (drive->LevelValue() >= 0) {
        _enableBackwardSound = false;
        sounds.StopBackwardSound();
    } else if (!_enableBackwardSound && useBackwardSound) {
        _enableBackwardSound = true;
        sounds.StartBackwardSound(soundType);
    }
}

void VehicleVariant::StopEngineSound() {
    VehicleSoundSettings& sounds = VehicleSoundSettings::Instance();
    sounds.PlayStopVehicleEngine(soundType);
    sounds.StopBackwardSound();
    // Cleared so that a later idle with the lever still in reverse starts the beeper again.
    _enableBackwardSound = false;
    _updateEngineSound.Cancel();
}

void VehicleVariant::ForceStopVehicle(float duration, float power) {
    // Several may run at once; each ends by itself.
    Start(StopRoutine(duration, power)).Release();
}

// With 0.5 s and 7 m/s², about 25 steps each take off up to 0.14 m/s, some 3.5 m/s in all, so a
// faster vehicle is still rolling at the end. Overlapping stops add up, as each makes its own cut.
// A duration of 0 ends without touching the body.
Routine VehicleVariant::StopRoutine(float duration, float power) {
    for (float timer = 0; timer < duration;) {
        co_await Wait::PhysicsStep();
        timer += FrameTime::FixedDeltaTime;
        Body* body = vehicleRigidbody.Get();
        if (!body) co_return;
        // Moving towards zero stops there instead of reversing the vehicle. The whole vector
        // shrinks, so falling and sideways speed are cut too.
        body->SetVelocity(MoveTowards(body->Velocity(), Vec3(0), FrameTime::FixedDeltaTime * power));
    }
}

void VehicleVariant::Freeze() {
    if (Body* body = vehicleRigidbody.Get()) body->SetKinematic(true);
}

void VehicleVariant::UnFreeze() {
    if (Body* body = vehicleRigidbody.Get()) body->SetKinematic(false);
}

}  // namespace Game::Vehicle
