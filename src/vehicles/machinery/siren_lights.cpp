/*
 * Switches the particle lights of a vehicle, and for siren vehicles the siren along with them. All
 * switching goes through one toggle on `_areLightsEnabled`; code that wants a definite state first
 * sets the flag to the opposite and then toggles. The siren class extends the toggle with sound,
 * while the taxi uses it as it is.
 */
#include "vehicles/machinery/siren_lights.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::Vehicle {

void VehicleLights::Describe(Fields<VehicleLights>& fields) {
    fields.Inherit<Component>();
    fields.Optional("vehicleVariant", &VehicleLights::vehicleVariant);
    fields.Optional("lights", &VehicleLights::lights);
}

void VehicleLights::OnCreate() {
    // Empty entries are dropped once here; the loop in SwitchLights still tests each light, as one
    // may be destroyed later.
    std::erase_if(lights, [](const Ref<ParticleSystem>& light) { return !light; });
}

void VehicleLights::SwitchLights() {
    const bool wereEnabled = _areLightsEnabled;
    _areLightsEnabled = !wereEnabled;
    for (const Ref<ParticleSystem>& light : lights) {
        if (ParticleSystem* effect = light.Get()) wereEnabled ? effect->Stop(true, true) : effect->Play(true);
    }
}

void SirenLights::Describe(Fields<SirenLights>& fields) {
    fields.Inherit<VehicleLights>();
    fields.Optional("sirenContainer", &SirenLights::sirenContainer);
}

void SirenLights::OnCreate() {
    VehicleLights::OnCreate();
    _soundSettings = &VehicleSoundSettings::Instance();
}

void SirenLights::SwitchLights() {
    // Read before the base call, which flips the flag; read afterwards, it would start the siren
    // as the lights go out.
    const bool wereEnabled = _areLightsEnabled;
    VehicleLights::SwitchLights();
    VehicleSoundSettings* sounds = _soundSettings.Get();
    // The lights have already switched by this point, so missing sound settings or an empty
    // container cost only the siren.
    if (!sounds) return;
    if (wereEnabled) {
        sounds->StopSirenSound();
    } else if (const AudioInfoContainer* container = sirenContainer.Get()) {
        if (const VehicleSoundSettings::AudioInfo* siren = container->GetAudioInfo()) sounds->StartSirenSound(siren);
    }
}

void SirenLights::DriveVehicleDashboard_OnButtonClick(const std::string& command) {
    if (command == SwitchLightsCommand) SwitchLights();
}

void SirenLights::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // Forces the toggle to end with the lights on, even if a button press had switched them on
    // before. It has to follow OnCreate, which fetches the sound settings the siren needs.
    _areLightsEnabled = false;
    SwitchLights();
}

void FireTruck::Describe(Fields<FireTruck>& fields) {
    fields.Inherit<SirenLights>();
}

void PoliceCar::Describe(Fields<PoliceCar>& fields) {
    fields.Inherit<SirenLights>();
}

void Taxi::Describe(Fields<Taxi>& fields) {
    fields.Inherit<VehicleLights>();
    fields.Optional("enableLightsOnAwake", &Taxi::enableLightsOnAwake);
}

void Taxi::OnCreate() {
    VehicleLights::OnCreate();
    // Set to the opposite of the wanted state, because the toggle flips it. With
    // `enableLightsOnAwake` false the flag goes from true to false and the effects are actively
    // stopped, including those that were already playing.
    _areLightsEnabled = !enableLightsOnAwake;
    SwitchLights();
}

void Taxi::DriveVehicleDashboard_OnButtonClick(const std::string& command) {
    if (command == SwitchLightsCommand) {
        SwitchLights();
    } else {
        Log::Warning("Unknown command '{}'!", command);
    }
}

}  // namespace Game::Vehicle
