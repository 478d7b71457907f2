-- The Bulldozer's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 124, isDefault = true, vehicleType = "Bulldozer", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/bulldozer",
}
