#include "presentation/screens/vehicle_customization_entry.h"

#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/screens/screen_manager.h"

namespace ScreenSystem {

void OpenVehicleCustomization(VehicleType vehicle) {
    auto* screens = ScreenManager::InstanceIfExist();
    if (!screens) return;
    // The screen starts on the vehicle the player was driving.
    if (auto* screen = dynamic_cast<VehicleCustomizationSystem::VehicleCustomizationScreen*>(
            screens->Show(ScreenType::VehicleCustomization, false))) {
        screen->Initialize(vehicle);
    }
}

}  // namespace ScreenSystem
