/*
 * Works the doors of a passenger vehicle: one flag holds whether they are open, and a call that
 * wouldn't change it does nothing, so timelines and sounds run once per change. The taxi and the
 * bus add only their own mode type to this.
 */
#include "vehicles/passengers/passenger_vehicle_controllers.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/services/sound_output.h"
#include "vehicles/passengers/passengers_container.h"

namespace Game::Vehicle {

void PassengerVehicleController::Describe(Fields<PassengerVehicleController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Required("passengersContainer", &PassengerVehicleController::passengersContainer);
    fields.Optional("doorAnimations", &PassengerVehicleController::doorAnimations);
    fields.Optional("doorSound", &PassengerVehicleController::doorSound);
    fields.Optional("arrivalSound", &PassengerVehicleController::arrivalSound);
}

namespace {

void PlayEffect(AudioClip* clip) {
    auto* output = Game::Services::SoundOutput::Current();
    // Stays silent when the clip is unset or there is no sound output at the moment.
    if (clip && output) output->TryPlayAudio(AudioCategoryType::Effects, clip);
}

}  // namespace

void PassengerVehicleController::OpenDoors() {
    // The exchange sets the flag and returns its old value in one step, so a second OpenDoors in a
    // row returns before it replays anything.
    if (std::exchange(_doorsOpen, true)) return;
    // The doors are all started in the same call, and the flag is already set while they still
    // move.
    for (const Ref<Veltweens::VeltweenAnimation>& door : doorAnimations) {
        if (door) door->PlayForward();
    }
    PlayEffect(doorSound.Get());
    PlayEffect(arrivalSound.Get());
}

void PassengerVehicleController::CloseDoors() {
    // Doors that are already closed, as they are at the beginning, make no sound here.
    if (!std::exchange(_doorsOpen, false)) return;
    for (const Ref<Veltweens::VeltweenAnimation>& door : doorAnimations) {
        if (door) door->PlayBackward();
    }
    PlayEffect(doorSound.Get());
}

void TaxiVehicleController::Describe(Fields<TaxiVehicleController>& fields) {
    fields.Inherit<PassengerVehicleController>();
}

void BusController::Describe(Fields<BusController>& fields) {
    fields.Inherit<PassengerVehicleController>();
}

}  // namespace Game::Vehicle
