-- The pickup with a tow bar's own skin: always open, the star track's item for the vehicle.
return VehicleCustomizeShopItem {
  id = 132, isDefault = true, vehicleType = "PickupRigidHitch", vehicleVariantType = "Default",
  iconSprite = "models/vehicles/icons/pickup_rigid_hitch",
}
