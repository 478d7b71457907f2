-- The star track: the win screen shows the Summary panel (a star for the level, one for full health and one for
-- time left); each stage of the mission manager unlocks the vehicle of its item here. Times in seconds.
return UnlockVehicleController {
  panelType = "Summary",
  showCongratsView = true,
  unlockVehicleShopItems = {
    "shop/items/car", "shop/items/pickup", "shop/items/police_car", "shop/items/dump_truck", "shop/items/euro_truck",
    "shop/items/log_truck", "shop/items/car_crane",
    "shop/items/tow_truck",
    "shop/items/forklift",
    "shop/items/pickup_rigid_hitch",
    "shop/items/fire_truck",
    "shop/items/harvester",
    "shop/items/bulldozer",
    "shop/items/taxi", "shop/items/city_bus",
    "shop/items/cart_train",
    "shop/items/school_bus",
  },
  delayBeforeShowFX = 0.5,
  delayBeforeShowConfetti = 0.3,
  showConfettiDuration = 2.5,
  delayBeforeShowCongratsView = 0.2,
  showCongratsViewDuration = 2.5,
  defaultFlowData = { preset = "cameras/start_unlock_vehicle", fixUseDirectionDelay = 1.5 },
  congratsViewFlowData = { preset = "cameras/start_unlock_vehicle", fixUseDirectionDelay = 3 },
}
