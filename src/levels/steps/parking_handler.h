// The parking step: drive the step's vehicle into a marked zone on the ground. The step makes its finish zone from
// triggerTemplate when it is created, verticalOffset metres above itself; the zone calls back once enough of the
// vehicle's colliders are inside, and the step then reports Finished and stops the vehicle in the same physics event.
// Finishing tears down once: a second FinishHandler (a fail while winding down) only passes its callback on.
#pragma once

#include "levels/scenario/base_scenario_handler.h"

class Template;

namespace Game::Vehicle {
class DriverVehicleController;
}

namespace Game::Scenario {

class DetectFinishZone;

class ParkingHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<ParkingHandler>& fields);

    Ref<Template> triggerTemplate;  // a DetectFinishZone
    float verticalOffset = 0.1f;    // m above the step
    Ref<SceneObject> arrowPoint;    // may be empty
    Vec3 additionalSize{0};         // m added to the parking rectangle; its height is ignored

    HandlerType Type() const override { return _type; }
    DetectFinishZone* FinishZone() const { return _finishZoneTrigger.Get(); }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

protected:
    void OnCreate() override;

private:
    void Complete();

    HandlerType _type = HandlerType::Parking;
    Ref<DetectFinishZone> _finishZoneTrigger;
    Ref<Game::Vehicle::DriverVehicleController> _mainController;
    bool _finishing = false;
};

}  // namespace Game::Scenario
