-- The Car's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 116, isDefault = true, vehicleType = "Car", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/car",
}
