-- The combine harvester's own skin (its kind is Crawler): always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 107, isDefault = true, vehicleType = "Crawler", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/harvester",
}
