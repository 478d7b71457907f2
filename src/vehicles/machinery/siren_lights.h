// Flashing lights on a vehicle skin, switched by the "switch_lights" command of a drive dashboard's button. The fire
// truck and the police car switch their siren with their lights and come on by themselves, once, the first time a
// drive dashboard of their skin has appeared (`Initialize`); they ignore other commands. The taxi's roof sign starts
// as `enableLightsOnAwake` says and tells any other command as a warning. The lights are particle effects, played and
// stopped with their children.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

namespace Game::Vehicle {

class AudioInfoContainer;
class VehicleSoundSettings;
class VehicleVariant;

/// What the three kinds of lights share: the effects, and switching them.
class VehicleLights : public Component {
public:
    static void Describe(Fields<VehicleLights>& fields);

    static constexpr const char* SwitchLightsCommand = "switch_lights";

    Ref<VehicleVariant> vehicleVariant;
    std::vector<Ref<ParticleSystem>> lights;

    virtual void SwitchLights();
    /// A drive dashboard's command button, on press.
    virtual void DriveVehicleDashboard_OnButtonClick(const std::string& command) = 0;
    bool AreLightsEnabled() const { return _areLightsEnabled; }

protected:
    void OnCreate() override;

    bool _areLightsEnabled = false;
};

/// The fire truck's and the police car's lights, with their siren.
class SirenLights : public VehicleLights {
public:
    static void Describe(Fields<SirenLights>& fields);

    /// The siren's loop; may be empty.
    Ref<AudioInfoContainer> sirenContainer;

    void SwitchLights() override;
    void DriveVehicleDashboard_OnButtonClick(const std::string& command) override;
    /// Lights and siren on, the first time only.
    void Initialize();

protected:
    void OnCreate() override;

private:
    bool _initialized = false;
    Ref<VehicleSoundSettings> _soundSettings;
};

class FireTruck final : public SirenLights {
public:
    static void Describe(Fields<FireTruck>& fields);
};

class PoliceCar final : public SirenLights {
public:
    static void Describe(Fields<PoliceCar>& fields);
};

class Taxi final : public VehicleLights {
public:
    static void Describe(Fields<Taxi>& fields);

    bool enableLightsOnAwake = false;

    void DriveVehicleDashboard_OnButtonClick(const std::string& command) override;

protected:
    void OnCreate() override;
};

}  // namespace Game::Vehicle
