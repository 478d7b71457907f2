// The cart train's work mode. Its steps do the passengers' work: the mode lends them the carts' passenger
// containers and sounds the train's horn while any command button of the skin's drive dashboard is held, whatever
// the button's command. The horn fades in on the press and out on the release, and a finish fades it out too, so
// that a step that ends while a finger is still down leaves no horn behind.
#pragma once

#include <string>
#include <vector>

#include "vehicles/modes/base_vehicle_controller.h"

namespace CharacterSystem {
class PassengersContainer;
}

namespace Game::Vehicle {

class AudioInfoContainer;
class VehicleSoundSettings;

class CartTrainController final : public BaseVehicleController {
public:
    static void Describe(Fields<CartTrainController>& fields);

    /// The horn's loop; may be empty, and then the buttons are silent.
    Ref<AudioInfoContainer> hornContainer;
    /// One a cart, front to back.
    std::vector<Ref<CharacterSystem::PassengersContainer>> passengersContainers;

    const std::vector<Ref<CharacterSystem::PassengersContainer>>& PassengersContainers() const {
        return passengersContainers;
    }

    VehicleControllerType ControllerType() const override { return VehicleControllerType::CartTrainController; }
    void PreInitialize(VehicleVariant& vehicleVariant) override;
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;

    void DriveVehicleDashboard_OnButtonDown(const std::string& command);
    void DriveVehicleDashboard_OnButtonUp(const std::string& command);

protected:
    void OnDestroy() override;

private:
    Subscription _dashboardDisposable;
};

}  // namespace Game::Vehicle
