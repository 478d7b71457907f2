-- The CarCrane's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 131, isDefault = true, vehicleType = "CarCrane", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/car_crane",
}
