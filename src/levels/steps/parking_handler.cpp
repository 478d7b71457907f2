#include "levels/steps/parking_handler.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "levels/scenario/detect_finish_zone.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"

namespace Game::Scenario {

using Game::Vehicle::DriverVehicleController;

void ParkingHandler::Describe(Fields<ParkingHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Required("triggerTemplate", &ParkingHandler::triggerTemplate);
    fields.Optional("verticalOffset", &ParkingHandler::verticalOffset);
    fields.Optional("arrowPoint", &ParkingHandler::arrowPoint);
    fields.Optional("additionalSize", &ParkingHandler::additionalSize);
}

void ParkingHandler::OnCreate() {
    SceneObject& zone = GetWorld().Instantiate(*triggerTemplate, &Host());
    zone.SetLocalPose(Vec3(0, verticalOffset, 0), NoRotation);
    zone.SetLocalScale(Vec3(1));
    _finishZoneTrigger = zone.Find<DetectFinishZone>();
    if (!_finishZoneTrigger) Log::Error("{} does not hold a DetectFinishZone", Host().Path());
}

void ParkingHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    if (!currentVehicle) return;
    DriverVehicleController* driver = nullptr;
    const Game::Vehicle::VehicleVariant* skin = currentVehicle->CurrentVehicleVariant();
    if (skin && skin->TryGetController(driver)) {
        _mainController = driver;
    } else {
        Log::Error("{} does not contain DriverController", currentVehicle->Host().Name());
    }
    if (DetectFinishZone* zone = FinishZone()) zone->onFinishDetect = Bind([this] { Complete(); });
}

void ParkingHandler::StartHandler() {
    if (DetectFinishZone* zone = FinishZone()) zone->ShowZone(arrowPoint.Get());
    if (DriverVehicleController* driver = _mainController.Get()) {
        driver->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
    } else {
        BaseScenarioHandler::StartHandler();
    }
}

void ParkingHandler::Complete() {
    State().Set(ScenarioHandlerState::Finished);
    if (vehicle) vehicle->ForceStop(0, 0);
}

void ParkingHandler::FinishHandler(bool success, Callback callback) {
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    if (DetectFinishZone* zone = FinishZone()) {
        zone->onFinishDetect = {};
        zone->HideZone();
    }
    DriverVehicleController* driver = _mainController.Get();
    if (!driver) return BaseScenarioHandler::FinishHandler(success, callback);
    driver->Finished(success,
                     Bind([this, success, callback] { BaseScenarioHandler::FinishHandler(success, callback); }));
}

}  // namespace Game::Scenario
