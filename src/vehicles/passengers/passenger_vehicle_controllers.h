// The work modes of the taxi and the city bus. The passenger steps do the job: they drive the vehicle through a
// parking step of their own and move people between the stop and the vehicle. The modes point the steps at the
// vehicle's inside, and call back at once when they are started or finished. They also work the doors while people
// change: the door timelines open with the door sound and the arrival chime, and close again once everybody is
// through.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "vehicles/modes/base_vehicle_controller.h"

class AudioClip;

namespace Veltweens {
class VeltweenAnimation;
}

namespace CharacterSystem {
class PassengersContainer;
}

namespace Game::Vehicle {

/// What both modes share: the vehicle's passenger container.
class PassengerVehicleController : public BaseVehicleController {
public:
    static void Describe(Fields<PassengerVehicleController>& fields);

    Ref<CharacterSystem::PassengersContainer> passengersContainer;
    /// Played forward to open the doors and backward to close them; may be empty.
    std::vector<Ref<Veltweens::VeltweenAnimation>> doorAnimations;
    /// Played as the doors open and as they close; may be empty.
    Ref<AudioClip> doorSound;
    /// Played as the doors open at a stop; may be empty.
    Ref<AudioClip> arrivalSound;

    CharacterSystem::PassengersContainer* PassengersContainer() const { return passengersContainer.Get(); }
    bool AreDoorsOpen() const { return _doorsOpen; }
    void OpenDoors();
    void CloseDoors();

    void PreInitialize(VehicleVariant&) override {}
    void Started(Callback callback) override { callback(); }
    void Finished(bool, Callback callback) override { callback(); }

private:
    bool _doorsOpen = false;
};

class TaxiVehicleController final : public PassengerVehicleController {
public:
    static void Describe(Fields<TaxiVehicleController>& fields);
    VehicleControllerType ControllerType() const override { return VehicleControllerType::TaxiController; }
};

class BusController final : public PassengerVehicleController {
public:
    static void Describe(Fields<BusController>& fields);
    VehicleControllerType ControllerType() const override { return VehicleControllerType::BusController; }
};

}  // namespace Game::Vehicle
