-- The Bulldozer as the unlock screen presents it: turned three-quarters towards the player, blade first.
return object {
  name = "BulldozerPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/bulldozer", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "Bulldozer" },
  },
}
