-- The EuroTruck's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 101, isDefault = true, vehicleType = "EuroTruck", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/euro_truck",
}
