// The car-carrier step: drive a car up onto a slot of the carrier (LoadCar) or off a slot down to the step's own
// place (UnloadCar). The carrier's transfer mode runs the drive as a parking step of its own, at the slot or here,
// and calls back once the car is parked; the step then reports Finished. At the start the deck moves into the state
// the slot needs and, when unloading, the car is freed from its slot; at the finish a loaded car is fixed on its
// slot, even after a fail, and the mode winds down (its deck going back when `playFinishAnimation` is set).
//
// A step with no transfer type, no slot, a carrier without the transfer mode or a mode without a parking step
// cannot be played: it logs why and reports itself Started and Finished, so that the level goes on.
#pragma once

#include "engine/content/named_enum.h"
#include "levels/scenario/base_scenario_handler.h"

namespace Game::TransferCarTrailer {
class TransferCarController;
class TransferCarPoint;
}  // namespace Game::TransferCarTrailer

namespace Game::Scenario {

class TransferCarHandler final : public BaseScenarioHandler {
public:
    NAMED_MEMBER_ENUM(TransferType, None = 0, LoadCar = 1, UnloadCar = 2);

    static void Describe(Fields<TransferCarHandler>& fields);

    Ref<Game::Vehicle::VehicleInfo> trailer;  // the car carrier
    Ref<Game::TransferCarTrailer::TransferCarPoint> carPoint;
    TransferType type = TransferType::None;
    /// The deck goes back and the carrier becomes physical again at the finish.
    bool playFinishAnimation = false;

    HandlerType Type() const override { return _type; }
    Game::TransferCarTrailer::TransferCarController* Controller() const { return _transferCarController.Get(); }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

private:
    /// Logs why the step cannot be played, or says it can.
    bool CheckPlayable() const;

    HandlerType _type = HandlerType::TransferCar;
    Ref<Game::TransferCarTrailer::TransferCarController> _transferCarController;
    bool _started = false;
    bool _finishing = false;
};

}  // namespace Game::Scenario
