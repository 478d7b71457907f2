-- The SchoolBus as the unlock screen presents it: turned three-quarters towards the player, its door showing.
return object {
  name = "SchoolBusPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/school_bus", rotation = { 28, 135, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "SchoolBus" },
  },
}
