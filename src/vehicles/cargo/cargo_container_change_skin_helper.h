// Carries the loads of a vehicle's cargo zone across a skin change: they are lifted clear and held while the skins
// swap, so that they neither fall through nor stick in the new body, and let go once the new skin is in place.
#pragma once

#include "vehicles/model/change_skin_helper.h"

namespace Game::CargoSystem {
class CargoContainer;
}

namespace Game::Vehicle {

class CargoContainerChangeSkinHelper final : public ChangeSkinHelper {
public:
    static void Describe(Fields<CargoContainerChangeSkinHelper>& fields);

    Ref<CargoSystem::CargoContainer> container;

    void PrepareToApplySkin(VehicleVariantType type) override;
    void ApplySkin(VehicleVariantType type) override;
};

}  // namespace Game::Vehicle
