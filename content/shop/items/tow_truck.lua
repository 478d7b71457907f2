-- The TowTruck's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 105, isDefault = true, vehicleType = "TowTruck", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/tow_truck",
}
