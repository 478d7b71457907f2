-- The combine harvester as the unlock screen presents it: turned three-quarters towards the player, its header
-- lowered before it.
return object {
  name = "HarvesterPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/harvester", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "Crawler" },
  },
}
