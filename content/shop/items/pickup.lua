-- The Pickup's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 114, isDefault = true, vehicleType = "Pickup", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/pickup",
}
