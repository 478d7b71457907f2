// How the HUD's garage button opens the vehicle customisation screen: shown by its screen type, on the skins of the
// vehicle the player was driving.
#pragma once

#include "vehicles/model/vehicle_type.h"

namespace ScreenSystem {

/// Opens the vehicle customisation screen, which the HUD has already made sure the screens list.
void OpenVehicleCustomization(VehicleType vehicle);

}  // namespace ScreenSystem
