/*
 * Ties a container's skin-change calls to the helper's two steps: preparing lifts and holds the
 * loads, applying lets them go.
 */
#include "vehicles/cargo/cargo_container_change_skin_helper.h"

#include "engine/content/fields.h"
#include "vehicles/cargo/cargo_container.h"

namespace Game::Vehicle {

void CargoContainerChangeSkinHelper::Describe(Fields<CargoContainerChangeSkinHelper>& fields) {
    fields.Inherit<ChangeSkinHelper>();
    fields.Required("container", &CargoContainerChangeSkinHelper::container);
}

// The variant type plays no part, so the loads are treated alike for every skin.
void CargoContainerChangeSkinHelper::PrepareToApplySkin(VehicleVariantType) {
    if (CargoSystem::CargoContainer* held = container.Get()) held->PrepareToChangeSkin();
}

void CargoContainerChangeSkinHelper::ApplySkin(VehicleVariantType) {
    if (CargoSystem::CargoContainer* held = container.Get()) held->FinishChangeSkin();
}

}  // namespace Game::Vehicle
