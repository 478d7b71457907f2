-- The SchoolBus's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 119, isDefault = true, vehicleType = "SchoolBus", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/school_bus",
}
