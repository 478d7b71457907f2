/*
 * Tips and lowers a dump body on a button command and plays the pump sound while it moves. A press
 * reverses the direction flag, starts the sound and plays the lift animation that way; the
 * animation's begin and end events then stop the sound.
 */
#include "vehicles/machinery/dump_truck.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::Vehicle {

void DumpTruck::Describe(Fields<DumpTruck>& fields) {
    fields.Inherit<Component>();
    fields.Optional("vehicleVariant", &DumpTruck::vehicleVariant);
    fields.Required("dumpBodyLiftAnimation", &DumpTruck::dumpBodyLiftAnimation);
    fields.Optional("soundContainer", &DumpTruck::soundContainer);
}

void DumpTruck::OnCreate() {
    _soundSettings = &VehicleSoundSettings::Instance();
    if (Veltweens::VeltweenAnimation* lift = dumpBodyLiftAnimation.Get()) {
        // Both ends need a listener, because a press in mid-movement decides anew which of them is
        // reached.
        _atBegin = Listen(lift->OnSetBeginState().listeners, [this] { StopSound(); });
        _atEnd = Listen(lift->OnSetEndState().listeners, [this] { StopSound(); });
    }
}

void DumpTruck::OnDestroy() {
    _atBegin.Cancel();
    _atEnd.Cancel();
}

void DumpTruck::DriveVehicleDashboard_OnButtonClick(const std::string& command) {
    if (command == LiftDumpBodyCommand) {
        ChangeLiftDirection();
    } else {
        Log::Warning("Unknown command '{}'!", command);
    }
}

void DumpTruck::ChangeLiftDirection() {
    // The flag starts false, so the first press lifts. It holds the direction last asked for, not
    // whether the body is moving.
    _isDumpBodyLifting = !_isDumpBodyLifting;
    const AudioInfoContainer* container = soundContainer.Get();
    VehicleSoundSettings* sounds = _soundSettings.Get();
    // The sound is optional, and the body moves without it. It starts before the animation, so
    // that an end state raised as soon as playing begins stops it and is not overtaken by the
    // start.
    if (const VehicleSoundSettings::AudioInfo* pump = container ? container->GetAudioInfo() : nullptr; pump && sounds)
        sounds->StartDumpTruckSound(pump);
    Veltweens::VeltweenAnimation& lift = *dumpBodyLiftAnimation;
    _isDumpBodyLifting ? lift.PlayForward() : lift.PlayBackward();
}

void DumpTruck::StopSound() {
    if (VehicleSoundSettings* sounds = _soundSettings.Get()) sounds->StopDumpTruckSound();
}

}  // namespace Game::Vehicle
