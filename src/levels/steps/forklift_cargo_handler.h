// The forklift step: drive the forklift from the drive dashboard, lift pallets with the fork and set them down in the
// drop slot. The fork's buttons are the forklift mode's; the step watches every pallet: a lifted one opens the slot
// and takes the others' outlines off (and praises the player), a grounded one is released from the fork, a locked
// one gives the others their outlines back, and one that tips over fails the level, also once the step is over. The
// slot's Filled ends the step at once, its dashboard's input stopped. The pallets' own bodies, if they have any, are
// taken off `timeToDisableRigidbody` s into the step, so that a taken pallet rides with the fork, and are put back
// as they were when the step ends. Finishing bears being called twice, before the start, or with the dashboard gone.
#pragma once

#include <vector>

#include "levels/scenario/base_scenario_handler.h"

namespace Game::CargoSystem {
class ForkliftCargo;
class ForkliftCargoContainer;
}  // namespace Game::CargoSystem

namespace Game::Vehicle {
class DriverVehicleController;
class ForkliftVehicleController;
}  // namespace Game::Vehicle

namespace Game::Scenario {

class MiniScenarioController;

class ForkliftCargoHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<ForkliftCargoHandler>& fields);

    /// What it takes to put a removed body back.
    struct CargoRigidbodyInfo {
        static void Describe(Fields<CargoRigidbodyInfo>& fields);

        Ref<SceneObject> rigidbodyRoot;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0;
        bool isCargoRigidbody = false;
    };

    std::vector<Ref<Game::CargoSystem::ForkliftCargo>> cargoItems;
    Ref<Game::CargoSystem::ForkliftCargoContainer> cargoContainer;
    /// Run each time a pallet is lifted; may be empty.
    Ref<MiniScenarioController> onTakeCargoScenario;
    float timeToDisableRigidbody = 0;  // s after Initialize

    HandlerType Type() const override { return HandlerType::Forklift; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

    Game::Input::DriveVehicleDashboard* Dashboard() const { return _driveVehicleDashboard.Get(); }
    const std::vector<CargoRigidbodyInfo>& RemovedBodies() const { return _cargoRigidbodyInfos; }
    /// Lists every pallet under the level that holds the step.
    void CollectCargo();

private:
    void CargoStateChanged(Game::CargoSystem::ForkliftCargo& cargo);
    void SwitchOthersOutline(const Game::CargoSystem::ForkliftCargo& cargo, bool value);
    void RemoveRigidbodies();
    void RestoreRigidbodies();

    std::vector<CargoRigidbodyInfo> _cargoRigidbodyInfos;
    Ref<Game::Vehicle::DriverVehicleController> _driverController;
    Ref<Game::Vehicle::ForkliftVehicleController> _forkliftController;
    Ref<Game::Input::DriveVehicleDashboard> _driveVehicleDashboard;
    std::vector<Subscription> _cargoWatches;
    Subscription _containerWatch;
    Subscription _removeBodies;
    bool _started = false;
    bool _finishing = false;
};

}  // namespace Game::Scenario
