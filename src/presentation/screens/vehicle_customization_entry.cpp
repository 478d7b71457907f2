#include "presentation/screens/vehicle_customization_entry.h"

#include "presentation/screens/screen_manager.h"

namespace ScreenSystem {

void OpenVehicleCustomization(VehicleType vehicle) {
    // The screen starts on the vehicle once it can be told which one; until then it opens on its own first.
    (void)vehicle;
    if (auto* screens = ScreenManager::InstanceIfExist()) screens->Show(ScreenType::VehicleCustomization, false);
}

}  // namespace ScreenSystem
