-- The pickup with a tow bar as the unlock screen presents it: turned three-quarters away, so that its bar shows.
return object {
  name = "PickupRigidHitchPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/pickup_rigid_hitch", rotation = { 28, 135, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "PickupRigidHitch" },
  },
}
