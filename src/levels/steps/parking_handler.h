// The parking step: drive the step's vehicle into a marked zone on the ground. The step makes its finish zone from
// triggerTemplate when it is created, verticalOffset metres above itself, and arms it with the vehicle's parking
// mode: its required sensor count and its parking rectangle (or the step's own `bounds`), plus additionalSize. The
// parking mode's sensors are on only while the step runs; the zone calls back once enough of them are inside, and
// the step then reports Finished and stops the vehicle in the same physics event. The step binds the skin's drive
// dashboard to the driving mode. Finishing tears down once: a second FinishHandler (a fail while winding down) only
// passes its callback on. A machine may run one inside its own step (the car carrier does) through its NestedStep face.
#pragma once

#include "foundation/services/nested_step.h"
#include "levels/scenario/base_scenario_handler.h"

class Template;

namespace Game::Vehicle {
class DriverVehicleController;
class ParkingBounds;
class ParkingVehicleController;
}  // namespace Game::Vehicle

namespace Game::Scenario {

class DetectFinishZone;

class ParkingHandler final : public BaseScenarioHandler, public Game::Services::NestedStep {
public:
    static void Describe(Fields<ParkingHandler>& fields);

    Ref<Template> triggerTemplate;             // a DetectFinishZone
    Ref<Game::Vehicle::ParkingBounds> bounds;  // replaces the vehicle's parking rectangle; may be empty
    float verticalOffset = 0.1f;               // m above the step
    Ref<SceneObject> arrowPoint;               // may be empty
    Vec3 additionalSize{0};                    // m added to the parking rectangle; its height is ignored

    HandlerType Type() const override { return _type; }
    DetectFinishZone* FinishZone() const { return _finishZoneTrigger.Get(); }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

    void PrepareNested(Game::Vehicle::VehicleInfo& currentVehicle) override { Initialize(&currentVehicle); }
    void StartNested() override { StartHandler(); }
    void FinishNested(bool success) override { FinishHandler(success, {}); }
    bool NestedFinished() const override { return IsFinished(); }

protected:
    void OnCreate() override;

private:
    void Complete();

    HandlerType _type = HandlerType::Parking;
    Ref<DetectFinishZone> _finishZoneTrigger;
    Ref<Game::Vehicle::DriverVehicleController> _mainController;
    Ref<Game::Vehicle::ParkingVehicleController> _parkingController;
    Ref<Game::Input::DriveVehicleDashboard> _driveDashboard;
    bool _finishing = false;
};

}  // namespace Game::Scenario
