-- The CarCrane as the unlock screen presents it: turned three-quarters towards the player, its boom over the cab.
return object {
  name = "CarCranePreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/car_crane", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "CarCrane" },
  },
}
