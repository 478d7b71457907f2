-- The Forklift's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 121, isDefault = true, vehicleType = "Forklift", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/forklift",
}
