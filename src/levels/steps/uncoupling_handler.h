// The uncoupling step: park the truck with its trailer in a zone, then let the trailer go. The parking is a nested
// ParkingHandler placed in the scene (not listed in the scenario), which this step drives and watches once a frame;
// when it has finished, and fully wound down, the truck's coupling mode (which has no target now) detaches the
// trailer, and the step reports Finished.
#pragma once

#include "levels/scenario/base_scenario_handler.h"

namespace Game::Vehicle {
class CouplingVehicleController;
}

namespace Game::Scenario {

class ParkingHandler;

class UncouplingHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<UncouplingHandler>& fields);

    Ref<ParkingHandler> parkingHandler;

    HandlerType Type() const override { return _type; }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

private:
    void Detach();

    HandlerType _type = HandlerType::Uncoupling;
    Ref<Game::Vehicle::CouplingVehicleController> _couplingVehicleController;
    Subscription _parkingWatch;
};

}  // namespace Game::Scenario
