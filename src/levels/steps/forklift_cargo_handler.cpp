/*
 * Moves pallets into a slot by watching state changes rather than by polling. Initialize observes
 * each pallet and schedules the removal of their physics bodies; StartHandler observes the slot
 * and starts the forklift and driver modes. CargoStateChanged turns pallet states into actions,
 * such as opening the slot on a lift or forcing a fail on a tilt, and a filled slot sets the
 * step's state to Finished. FinishHandler gives the bodies back and shuts down both modes and the
 * highlights.
 */
#include "levels/steps/forklift_cargo_handler.h"

#include <algorithm>

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "levels/scenario/fail_detectors.h"
#include "levels/scenario/mini_scenario_controller.h"
#include "levels/steps/step_controllers.h"
#include "presentation/announcer/announcer_controller.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/forklift/forklift_cargo_container.h"
#include "vehicles/forklift/forklift_vehicle_controller.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/modes/driver_vehicle_controller.h"

namespace Game::Scenario {

using Game::CargoSystem::ForkliftCargo;
using Game::CargoSystem::ForkliftCargoContainer;
using Game::Vehicle::DriverVehicleController;
using Game::Vehicle::ForkliftVehicleController;
using CargoState = ForkliftCargo::CargoState;
using ContainerState = ForkliftCargoContainer::ContainerState;

// One record holds what is needed to rebuild a removed body: the object it sat on, its mass and
// drags, and whether the cargo item gave it up.
void ForkliftCargoHandler::CargoRigidbodyInfo::Describe(Fields<CargoRigidbodyInfo>& fields) {
    fields.Required("rigidbodyRoot", &CargoRigidbodyInfo::rigidbodyRoot);
    fields.Optional("mass", &CargoRigidbodyInfo::mass);
    fields.Optional("drag", &CargoRigidbodyInfo::drag);
    fields.Optional("angularDrag", &CargoRigidbodyInfo::angularDrag);
    fields.Optional("isCargoRigidbody", &CargoRigidbodyInfo::isCargoRigidbody);
}

void ForkliftCargoHandler::Describe(Fields<ForkliftCargoHandler>& fields) {
    fields.Inherit<BaseScenarioHandler>();
    fields.Optional("cargoItems", &ForkliftCargoHandler::cargoItems);
    fields.Required("cargoContainer", &ForkliftCargoHandler::cargoContainer);
    fields.Optional("onTakeCargoScenario", &ForkliftCargoHandler::onTakeCargoScenario);
    fields.Optional("timeToDisableRigidbody", &ForkliftCargoHandler::timeToDisableRigidbody);
}

// Both modes must be found before anything is scheduled or observed. If one is missing, or there
// is no pallet or vehicle, the controller refs stay empty and StartHandler falls back to the plain
// base start.
void ForkliftCargoHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    std::erase_if(cargoItems, [](const Ref<ForkliftCargo>& cargo) { return !cargo; });
    if (cargoItems.empty()) {
        Log::Error("{} has no pallets to move", Host().Path());
        return;
    }
    if (!currentVehicle) return;
    ForkliftVehicleController* forklift =
        RequireController<ForkliftVehicleController>(*currentVehicle, "ForkliftVehicleController");
    DriverVehicleController* driver = RequireController<DriverVehicleController>(*currentVehicle, "DriverController");
    if (!forklift || !driver) return;

    _removeBodies = After(timeToDisableRigidbody, [this] { RemoveRigidbodies(); });
    // Set before the watches are made, because CargoStateChanged uses it when a pallet is
    // grounded.
    _forkliftController = forklift;
    for (const Ref<ForkliftCargo>& ref : cargoItems) {
        // The watch holds its own ref to the pallet and tests it, so a notice for a pallet that is
        // gone does nothing.
        _cargoWatches.push_back(Observe(ref->CurrentState(), [this, cargo = ref](CargoState) {
            if (cargo) CargoStateChanged(*cargo);
        }));
    }
    _driverController = driver;
    _driveVehicleDashboard = CreateDriveDashboard(*driver);
}

void ForkliftCargoHandler::StartHandler() {
    // Recorded even when the controllers are missing; FinishHandler uses it to finish the forklift
    // mode only if the step was started.
    _started = true;
    DriverVehicleController* driver = _driverController.Get();
    ForkliftVehicleController* forklift = _forkliftController.Get();
    if (!driver || !forklift) return BaseScenarioHandler::StartHandler();
    if (ForkliftCargoContainer* slot = cargoContainer.Get()) {
        // Only Filled matters here. The drive dashboard is finished before the state changes, so
        // whoever reacts to Finished finds it already closed.
        _containerWatch = Observe(slot->CurrentState(), [this](ContainerState state) {
            if (state != ContainerState::Filled) return;
            if (Game::Input::DriveVehicleDashboard* dashboard = _driveVehicleDashboard.Get()) dashboard->Finish();
            State().Set(ScenarioHandlerState::Finished);
        });
    }
    // Only pallets standing on the ground are highlighted at the start; one in another state is
    // left as it is.
    for (const Ref<ForkliftCargo>& cargo : cargoItems)
        if (cargo && cargo->CurrentState().Get() == CargoState::Grounded) cargo->SwitchEffect(true);
    // The forklift mode starts without a callback; the base start waits for the driver mode alone.
    forklift->Started({});
    driver->Started(Bind([this] { BaseScenarioHandler::StartHandler(); }));
}

// Acts on the pallet's current state, not on the value the watch delivered. States without a case
// are ignored.
void ForkliftCargoHandler::CargoStateChanged(ForkliftCargo& cargo) {
    switch (cargo.CurrentState().Get()) {
        case CargoState::Grounded:
            if (ForkliftVehicleController* forklift = _forkliftController.Get()) forklift->DropCargo(cargo);
            break;
        case CargoState::Lifted:
            if (ForkliftCargoContainer* slot = cargoContainer.Get()) slot->Activate();
            // With pallets A, B and C, lifting A turns the effect off on B and C, and locking A
            // turns it on again for both. The effect of A itself is not changed here.
            SwitchOthersOutline(cargo, false);
            if (auto* announcer = ScreenSystem::AnnouncerController::InstanceIfExist()) announcer->ShowAnnouncer();
            if (MiniScenarioController* scenario = onTakeCargoScenario.Get()) scenario->Activate({});
            break;
        case CargoState::Tilted: Game::FailSystem::TryForceFail(vehicle.Get()); break;
        case CargoState::Locked: SwitchOthersOutline(cargo, true); break;
        default: break;
    }
}

// Pallets are compared by address, so the one passed in is left out and empty refs are skipped.
void ForkliftCargoHandler::SwitchOthersOutline(const ForkliftCargo& cargo, bool value) {
    for (const Ref<ForkliftCargo>& other : cargoItems)
        if (other && other.Get() != &cargo) other->SwitchEffect(value);
}

// The values are read before the body is destroyed, as they can't be recovered later. The cargo
// item is asked to give the body up first, and its answer is stored so that the restore hands a
// new body only to an item that had released one. Pallets without a body leave no record.
void ForkliftCargoHandler::RemoveRigidbodies() {
    for (const Ref<ForkliftCargo>& ref : cargoItems) {
        ForkliftCargo* cargo = ref.Get();
        Body* body = cargo ? cargo->Host().Find<Body>() : nullptr;
        if (!body) continue;
        CargoRigidbodyInfo info{&cargo->Host(), body->Mass(), body->Drag(), body->AngularDrag(), false};
        if (auto* item = cargo->Host().Find<Game::CargoSystem::CargoItem>())
            info.isCargoRigidbody = item->TryRemoveRigidbody(*body);
        _cargoRigidbodyInfos.push_back(info);
        GetWorld().Destroy(body);
    }
}

// Adds a new body to each recorded object that still exists. Mass and drags are written after
// AddRigidBody, so the saved values are the last ones set: a pallet recorded with mass 400 ends
// with 400.
void ForkliftCargoHandler::RestoreRigidbodies() {
    for (const CargoRigidbodyInfo& info : _cargoRigidbodyInfos) {
        SceneObject* root = info.rigidbodyRoot.Get();
        if (!root) continue;
        Body* body = root->Add<Body>();
        auto* item = root->Find<Game::CargoSystem::CargoItem>();
        if (item && info.isCargoRigidbody) item->AddRigidBody(*body);
        body->SetMass(info.mass);
        body->SetDrag(info.drag);
        body->SetAngularDrag(info.angularDrag);
    }
    // Emptying the list keeps a second call from adding a second body to the same pallet.
    _cargoRigidbodyInfos.clear();
}

// The first call does the whole shutdown, whether the step succeeded or failed; later calls go
// straight to the base. Both modes are told true whatever success says, and only the base receives
// the real result.
void ForkliftCargoHandler::FinishHandler(bool success, Callback callback) {
    if (std::exchange(_finishing, true)) return BaseScenarioHandler::FinishHandler(success, callback);
    RestoreRigidbodies();
    if (vehicle) vehicle->ForceStop(0, 0);
    // A set forklift controller shows that Initialize got through its checks; otherwise the slot
    // is left alone.
    if (ForkliftCargoContainer* slot = cargoContainer.Get(); slot && _forkliftController) slot->Deactivate();
    if (Game::Input::DriveVehicleDashboard* dashboard = _driveVehicleDashboard.Get()) dashboard->Finish();
    if (DriverVehicleController* driver = _driverController.Get()) driver->Finished(true, {});
    if (ForkliftVehicleController* forklift = _forkliftController.Get(); forklift && _started)
        forklift->Finished(true, {});
    for (const Ref<ForkliftCargo>& cargo : cargoItems)
        if (cargo) cargo->SwitchEffect(false);
    BaseScenarioHandler::FinishHandler(success, callback);
}

// Replaces the list with the pallets found under the root object. It belongs before Initialize,
// which makes one watch per entry; pallets collected later would not be observed.
void ForkliftCargoHandler::CollectCargo() {
    SceneObject& level = Host().Root();
    cargoItems.clear();
    for (ForkliftCargo* cargo : level.FindAllInChildren<ForkliftCargo>(true)) cargoItems.emplace_back(cargo);
}

}  // namespace Game::Scenario
