// The jaw crane's transfer step: move a number of items from one source zone into one target zone.
#pragma once

#include "levels/steps/crane_cargo_handler.h"

namespace Game::CraneSystem {
class CraneVehicleController;
}

namespace Game::Scenario {

class TransferCargoHandler final : public CraneCargoHandler {
public:
    static void Describe(Fields<TransferCargoHandler>& fields);

    Ref<Game::CargoSystem::CargoContainer> unloadContainer;
    Ref<Game::CargoSystem::CargoContainer> loadedContainer;

    HandlerType Type() const override { return HandlerType::TransferCargo; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    /// Every item of both zones takes its resting outline first.
    void StartHandler() override;

    Containers Sources() const override { return {unloadContainer}; }
    Containers Targets() const override { return {loadedContainer}; }

protected:
    /// Also the resting outline on the items of both zones.
    void CloseContainers() override;

private:
    void SetDefaultOutlines();

    Ref<Game::CraneSystem::CraneVehicleController> _mainController;
};

}  // namespace Game::Scenario
