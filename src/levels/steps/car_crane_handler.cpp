/*
 * Connects a truck crane to the shared crane-cargo step. Initialize gives the crane its target and
 * source zones and wires its take and drop events; Dropped glides an item to its zone's snap point
 * when snapping is on, and CloseContainers shuts the zones down.
 */
#include "levels/steps/car_crane_handler.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "levels/steps/step_controllers.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/car_crane_controller.h"

namespace Game::Scenario {

using Game::CargoSystem::CargoContainer;
using Game::CargoSystem::CargoItem;
using Game::CraneSystem::CarCraneController;

void CarCraneHandler::Describe(Fields<CarCraneHandler>& fields) {
    fields.Inherit<CraneCargoHandler>();
    fields.Optional("unloadContainers", &CarCraneHandler::unloadContainers);
    fields.Optional("loadedContainers", &CarCraneHandler::loadedContainers);
    fields.Optional("snapCargoToContainer", &CarCraneHandler::snapCargoToContainer);
}

void CarCraneHandler::Initialize(Game::Vehicle::VehicleInfo* currentVehicle) {
    BaseScenarioHandler::Initialize(currentVehicle);
    _craneController =
        currentVehicle ? RequireController<CarCraneController>(*currentVehicle, "CraneController") : nullptr;
    CarCraneController* crane = _craneController.Get();
    if (crane) crane->Initialize(loadedContainers, unloadContainers);
    // Without a crane all three arguments are null, which avoids forming the address of a member
    // through a null pointer.
    Wire(crane, crane ? &crane->OnTakeCargo : nullptr, crane ? &crane->OnDropCargo : nullptr);
}

void CarCraneHandler::CloseContainers() {
    for (const Containers& zones : {unloadContainers, loadedContainers}) {
        for (const Ref<CargoContainer>& zone : zones) {
            if (!zone) continue;
            zone->Finished();
            zone->SwitchCollider(false);
        }
    }
}

void CarCraneHandler::Dropped(CargoItem& item, CargoContainer& container) {
    if (!snapCargoToContainer) return;
    // Made kinematic before the glide, since gravity and contacts would otherwise work against the
    // positions the tween sets.
    item.ChangeKinematicState(true);
    SceneObject* moved = &item.Host();
    // A zone without a snap point uses its own host object as the target.
    const SceneObject* snap = container.SnapPoint() ? container.SnapPoint() : &container.Host();
    // Across the ground only: a load set down on another stays on top of it.
    Vec3 to = snap->Position();
    // An item at (2, 3, 5) over a snap point at (1, 0, 4) glides to (1, 3, 4).
    to.y = moved->Position().y;
    Tween(
        this, [moved] { return moved->Position(); }, [moved](const Vec3& now) { moved->SetPosition(now); }, to,
        SnapTime)
        .SetEase(Ease::Linear);
}

}  // namespace Game::Scenario
