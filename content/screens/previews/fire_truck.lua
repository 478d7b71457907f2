-- The FireTruck as the unlock screen presents it: turned three-quarters towards the player, its gun over the cab.
return object {
  name = "FireTruckPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/fire_truck", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "FireTruck" },
  },
}
