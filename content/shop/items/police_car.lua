-- The PoliceCar's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 118, isDefault = true, vehicleType = "PoliceCar", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/police_car",
}
