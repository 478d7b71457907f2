-- The Taxi as the unlock screen presents it: turned three-quarters towards the player, its roof sign up.
return object {
  name = "TaxiPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/taxi", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "Taxi" },
  },
}
