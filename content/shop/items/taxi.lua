-- The Taxi's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 117, isDefault = true, vehicleType = "Taxi", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/taxi",
}
