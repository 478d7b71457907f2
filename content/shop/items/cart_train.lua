-- The Cart Train's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 138, isDefault = true, vehicleType = "CartTrain", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/cart_train",
}
