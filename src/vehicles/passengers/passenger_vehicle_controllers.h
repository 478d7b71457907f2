// The work modes of the taxi and the city bus. The passenger steps do the job: they drive the vehicle through a
// parking step of their own and move people between the stop and the vehicle. The modes only point the steps at the
// vehicle's inside, and call back at once when they are started or finished.
#pragma once

#include "engine/core/ref.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace CharacterSystem {
class PassengersContainer;
}

namespace Game::Vehicle {

/// What both modes share: the vehicle's passenger container.
class PassengerVehicleController : public BaseVehicleController {
public:
    static void Describe(Fields<PassengerVehicleController>& fields);

    Ref<CharacterSystem::PassengersContainer> passengersContainer;

    CharacterSystem::PassengersContainer* PassengersContainer() const { return passengersContainer.Get(); }

    void PreInitialize(VehicleVariant&) override {}
    void Started(Callback callback) override { callback(); }
    void Finished(bool, Callback callback) override { callback(); }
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
