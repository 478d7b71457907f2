#include "vehicles/model/vehicle_variant.h"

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
    if (!_soundSettings) _soundSettings = &VehicleSoundSettings::Instance();
    _updateEngineSound = EveryFrame([this] {
        const Draxel::VehiclePhysics::VehicleController* physics = vehicleController.Get();
        if (VehicleSoundSettings* sounds = _soundSettings.Get(); sounds && physics)
            sounds->UpdateVehicleEngine(physics->engine.PitchFactor());
    });
}

void VehicleVariant::StopEngineSound() {
    VehicleSoundSettings& sounds = VehicleSoundSettings::Instance();
    sounds.PlayStopVehicleEngine(soundType);
    sounds.StopBackwardSound();
    _updateEngineSound.Cancel();
}

void VehicleVariant::ForceStopVehicle(float duration, float power) {
    // Several may run at once; each ends by itself.
    Start(StopRoutine(duration, power)).Release();
}

Routine VehicleVariant::StopRoutine(float duration, float power) {
    for (float timer = 0; timer < duration;) {
        co_await Wait::PhysicsStep();
        timer += FrameTime::FixedDeltaTime;
        Body* body = vehicleRigidbody.Get();
        if (!body) co_return;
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
