// The two steps of the jaw crane: transfer and sorting.
#include "engine/content/fields.h"
#include "levels/steps/sorting_cargo_handler.h"
#include "levels/steps/step_controllers.h"
#include "levels/steps/transfer_cargo_handler.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/cargo/sorting_cargo_container.h"
#include "vehicles/crane/crane_vehicle_controller.h"

namespace Game::Scenario {

using Game::CargoSystem::CargoContainer;
using Game::CargoSystem::CargoItem;
using Game::CraneSystem::CraneVehicleController;

void TransferCargoHandler::Describe(Fields<TransferCargoHandler>& fields) {
    fields.Inherit<CraneCargoHandler>();
    fields.Required("unloadContainer", &TransferCargoHandler::unloadContainer);
    fields.Required("loadedContainer", &TransferCargoHandler::loadedContainer);
}

void TransferCargoHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    // Calls the base step directly and leaves the crane's part to Wire below, which needs the
    // crane's events and so has to come after the crane is looked up.
    BaseScenarioHandler::Initialize(currentVehicle);
    _mainController =
        currentVehicle ? RequireController<CraneVehicleController>(*currentVehicle, "CraneController") : nullptr;
    CraneVehicleController* crane = _mainController.Get();
    // The containers to be filled go first and those to be emptied second; swapping them would
    // reverse the direction of the transfer.
    if (crane) crane->Initialize(loadedContainer.Get(), unloadContainer.Get());
    // Wire is called without a crane too, with null for all three arguments; the conditions avoid
    // taking a member's address through a null pointer.
    Wire(crane, crane ? &crane->OnTakeCargo : nullptr, crane ? &crane->OnDropCargo : nullptr);
}

void TransferCargoHandler::StartHandler() {
    SetDefaultOutlines();
    CraneCargoHandler::StartHandler();
}

// Both colliders go off, but only the container being emptied is told that it is finished. The
// outlines come last and cover cargo in either container.
void TransferCargoHandler::CloseContainers() {
    if (CargoContainer* source = unloadContainer.Get()) {
        source->Finished();
        source->SwitchCollider(false);
    }
    if (CargoContainer* target = loadedContainer.Get()) target->SwitchCollider(false);
    SetDefaultOutlines();
}

// Goes through both containers, so an item gets its default outline whether it still waits in the
// source or already lies in the target. Empty container and item references are skipped.
void TransferCargoHandler::SetDefaultOutlines() {
    for (const Ref<CargoContainer>& zone : {unloadContainer, loadedContainer}) {
        if (!zone) continue;
        for (const Ref<CargoItem>& item : zone->CargoItems())
            if (item) item->SetDefaultOutline();
    }
}

void SortingCargoHandler::Describe(Fields<SortingCargoHandler>& fields) {
    fields.Inherit<CraneCargoHandler>();
    fields.Optional("unloadContainers", &SortingCargoHandler::unloadContainers);
    fields.Optional("loadedContainers", &SortingCargoHandler::loadedContainers);
}

void SortingCargoHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    _craneVehicleController =
        currentVehicle ? RequireController<CraneVehicleController>(*currentVehicle, "CraneController") : nullptr;
    CraneVehicleController* crane = _craneVehicleController.Get();
    // Passes whole lists where the transfer step passes single containers, in the same order:
    // targets first, then sources.
    if (crane) crane->Initialize(loadedContainers, unloadContainers);
    Wire(crane, crane ? &crane->OnTakeCargo : nullptr, crane ? &crane->OnDropCargo : nullptr);
}

// Opens every target for the lifted item but shows the zone only on those that take its type. With
// bins for types A and B and a plain container, lifting an A opens all three and shows one zone.
void SortingCargoHandler::OpenTargets(const CargoItem& item) {
    for (const Ref<CargoContainer>& target : loadedContainers) {
        if (!target) continue;
        target->SwitchCollider(true);
        target->SwitchBorders(true);
        // The cast gives null for a container that is not a sorting one, which is therefore opened
        // without its zone being shown.
        const auto* bin = dynamic_cast<const Game::CargoSystem::SortingCargoContainer*>(target.Get());
        if (bin && bin->AvailableType() == item.Type()) target->ShowZone();
    }
}

}  // namespace Game::Scenario
