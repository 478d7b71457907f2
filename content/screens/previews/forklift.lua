-- The Forklift as the unlock screen presents it: turned three-quarters towards the player.
return object {
  name = "ForkliftPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/forklift", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "Forklift" },
  },
}
