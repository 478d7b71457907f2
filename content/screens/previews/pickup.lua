-- The Pickup as the unlock screen presents it: turned three-quarters towards the player.
return object {
  name = "PickupPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/pickup", rotation = { 0, -35, 0 }, fill = 0.92 },
    VehicleUnlockPreview { type = "Pickup" },
  },
}
