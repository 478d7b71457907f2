-- The screen templates of content/screens/, each under the screen type it declares.
return ScreenStorage {
  assetInfos = {
    { key = "Game", link = { path = "screens/game" } },
    { key = "WinMission", link = { path = "screens/win_mission" } },
    { key = "LoseMission", link = { path = "screens/lose_mission" } },
    { key = "DashboardCustomization", link = { path = "screens/dashboard_customization" } },
    { key = "VehicleCustomization", link = { path = "screens/vehicle_customization" } },
    { key = "Message", link = { path = "screens/message" } },
    { key = "Gachapon", link = { path = "screens/gachapon" } },
    { key = "Settings", link = { path = "screens/settings" } },
    { key = "UnlockVehicle", link = { path = "screens/unlock_vehicle" } },
  },
}
