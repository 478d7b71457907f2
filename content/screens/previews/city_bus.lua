-- The CityBus as the unlock screen presents it: turned three-quarters towards the player, its doors showing.
return object {
  name = "CityBusPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/city_bus", rotation = { 28, 135, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "CityBus" },
  },
}
