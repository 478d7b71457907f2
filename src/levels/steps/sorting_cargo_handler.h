// The jaw crane's sorting step: items of several kinds lie in source zones, and each goes into the bin that takes
// its kind. Only the bins of the lifted item's kind light up; the crane refuses a drop into any other.
#pragma once

#include "levels/steps/crane_cargo_handler.h"

namespace Game::CraneSystem {
class CraneVehicleController;
}

namespace Game::Scenario {

class SortingCargoHandler final : public CraneCargoHandler {
public:
    static void Describe(Fields<SortingCargoHandler>& fields);

    Containers unloadContainers;
    /// Normally sorting containers, each taking one kind.
    Containers loadedContainers;

    HandlerType Type() const override { return HandlerType::SortingCargo; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;

    Containers Sources() const override { return unloadContainers; }
    Containers Targets() const override { return loadedContainers; }

protected:
    /// Every bin opens; only those of the item's kind show their zone.
    void OpenTargets(const Game::CargoSystem::CargoItem& item) override;

private:
    Ref<Game::CraneSystem::CraneVehicleController> _craneVehicleController;
};

}  // namespace Game::Scenario
