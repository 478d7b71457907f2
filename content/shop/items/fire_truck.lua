-- The FireTruck's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 106, isDefault = true, vehicleType = "FireTruck", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/fire_truck",
}
