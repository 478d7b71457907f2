// The screens of the game, one value per screen template; the values have gaps, and each screen has exactly its own.
#pragma once

#include "engine/content/named_enum.h"

namespace ScreenSystem {

NAMED_ENUM(ScreenType, None = 0, Game = 1, WinMission = 5, LoseMission = 6, DashboardCustomization = 8,
           VehicleCustomization = 9, LootBox = 10, Message = 11, Gachapon = 12, Settings = 16,
           /// Has no template: nothing shows it, and analytics never hears of it.
           Waiting = 19, UnlockVehicle = 28);

}  // namespace ScreenSystem
