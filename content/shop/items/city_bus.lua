-- The CityBus's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 129, isDefault = true, vehicleType = "CityBus", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/city_bus",
}
