-- The DumpTruck's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 120, isDefault = true, vehicleType = "DumpTruck", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/dump_truck",
}
