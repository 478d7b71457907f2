-- The LogTruck's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 110, isDefault = true, vehicleType = "LogTruck", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/log_truck",
}
