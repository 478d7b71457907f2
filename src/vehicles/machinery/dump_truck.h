// The dump truck's tipping body: each "dumpbody_lift" press of a command button turns the body the other way, lifting
// it towards its end state or lowering it towards its begin state from wherever it stands, with the pump's loop
// playing until the lift animation reaches either end. Any other command is told as a warning.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Vehicle {

class AudioInfoContainer;
class VehicleSoundSettings;
class VehicleVariant;

class DumpTruck final : public Component {
public:
    static void Describe(Fields<DumpTruck>& fields);

    static constexpr const char* LiftDumpBodyCommand = "dumpbody_lift";

    Ref<VehicleVariant> vehicleVariant;
    /// Its end state is the body fully lifted, its begin state fully lowered.
    Ref<Veltweens::VeltweenAnimation> dumpBodyLiftAnimation;
    /// The pump's loop; may be empty.
    Ref<AudioInfoContainer> soundContainer;

    /// A drive dashboard's command button, on press.
    void DriveVehicleDashboard_OnButtonClick(const std::string& command);
    void ChangeLiftDirection();
    void StopSound();
    bool IsDumpBodyLifting() const { return _isDumpBodyLifting; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _isDumpBodyLifting = false;
    Ref<VehicleSoundSettings> _soundSettings;
    Subscription _atBegin;
    Subscription _atEnd;
};

}  // namespace Game::Vehicle
