// Carries a car hanging on the tow truck's jaw frame across a skin change: before the change it finds the car under
// the frame of whichever skin holds one, and once the new skin is in place it hangs the car, at once, on that skin's
// frame. A level also starts a truck with a car on board this way, by placing the car under a skin's car root.
#pragma once

#include <vector>

#include "vehicles/model/change_skin_helper.h"

namespace Game::Vehicle {

class TowItem;
class TowTruckVehicleController;

class TowTruckChangeSkinHelper final : public ChangeSkinHelper {
public:
    struct SkinInfo {
        static void Describe(Fields<SkinInfo>& fields);

        VehicleVariantType type = VehicleVariantType::Default;
        Ref<TowTruckVehicleController> towTruckController;
        /// Where that skin's car hangs.
        Ref<SceneObject> carRoot;
    };

    static void Describe(Fields<TowTruckChangeSkinHelper>& fields);

    std::vector<SkinInfo> skinInfos;

    void PrepareToApplySkin(VehicleVariantType type) override;
    void ApplySkin(VehicleVariantType type) override;

    TowItem* Car() const { return _car.Get(); }

private:
    Ref<TowItem> _car;
};

}  // namespace Game::Vehicle
