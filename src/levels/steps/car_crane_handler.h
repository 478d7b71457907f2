// The truck crane's step: items lie in source zones, and a number of them go into the target zones with the truck
// crane. Every target lights up while a load hangs on the hook. With `snapCargoToContainer` every dropped item glides
// onto its zone's snap point, so that loads stand square however the player set them down.
#pragma once

#include "levels/steps/crane_cargo_handler.h"

namespace Game::CraneSystem {
class CarCraneController;
}

namespace Game::Scenario {

class CarCraneHandler final : public CraneCargoHandler {
public:
    static void Describe(Fields<CarCraneHandler>& fields);

    /// s of a dropped item's glide onto its zone's snap point.
    static constexpr float SnapTime = 0.2f;

    Containers unloadContainers;
    Containers loadedContainers;
    bool snapCargoToContainer = false;

    HandlerType Type() const override { return HandlerType::CarCrane; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;

protected:
    Containers Sources() const override { return unloadContainers; }
    Containers Targets() const override { return loadedContainers; }
    /// Every source and every target finished and closed.
    void CloseContainers() override;
    void Dropped(Game::CargoSystem::CargoItem& item, Game::CargoSystem::CargoContainer& container) override;

private:
    Ref<Game::CraneSystem::CarCraneController> _craneController;
};

}  // namespace Game::Scenario
