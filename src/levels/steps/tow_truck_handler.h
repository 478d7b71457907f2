// The tow truck's step: the player works the truck's boom from the crane dashboard, either to lift a broken-down car
// onto the jaw frame (LoadCar) or to set the carried car down on a marked spot (UnloadCar). The step hands the work
// mode its car and job, opens the spot while unloading, and reports itself finished in the frame in which the mode
// says the car was taken or dropped. While it runs, the camera follows a point on the line from the truck towards
// the work area.
#pragma once

#include "levels/scenario/base_scenario_handler.h"
#include "vehicles/tow/tow_truck_handler_type.h"

namespace Game::CargoSystem {
class CargoContainer;
}

namespace Game::Input {
class CraneVehicleDashboard;
}

namespace Game::Vehicle {
class TowTruckVehicleController;
}

namespace Game::Scenario {

class TowTruckHandler final : public BaseScenarioHandler {
public:
    using TowTruckHandlerType = Game::Vehicle::TowTruckHandlerType;

    static void Describe(Fields<TowTruckHandler>& fields);

    TowTruckHandlerType towTruckHandlerType = TowTruckHandlerType::LoadCar;
    /// The car to load, or the carried car to unload.
    Ref<SceneObject> targetCar;
    /// The spot a carried car goes down on.
    Ref<Game::CargoSystem::CargoContainer> container;
    bool useFollowPoint = true;
    /// The far end of the follow point's line; the step's own object when not set.
    Ref<SceneObject> followPoint;
    /// Where on the line from the truck to that end the camera's point sits, 0 to 1.
    float followPointFactor = 0.5f;

    HandlerType Type() const override { return HandlerType::TowTruck; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    /// Bears a second call, and one before the start: the clean-up runs once.
    void FinishHandler(bool success, Callback callback) override;

    Game::Input::CraneVehicleDashboard* Dashboard() const { return _joystickDashboard.Get(); }
    Game::Vehicle::TowTruckVehicleController* WorkMode() const { return _towTruckController.Get(); }

private:
    bool Unloading() const;
    void MoveFollowPoint();
    void RestoreFollowPoint();
    void Done();

    Ref<SceneObject> _initialFollowPoint;
    Ref<SceneObject> _stepFollowPoint;
    Ref<Game::Vehicle::TowTruckVehicleController> _towTruckController;
    Ref<Game::Input::CraneVehicleDashboard> _joystickDashboard;
    bool _finishing = false;
};

}  // namespace Game::Scenario
