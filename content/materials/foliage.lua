-- Leaves and grass that lean away from the vehicle as it passes (InteractFoliage writes where it is).
return Material {
  kind = "matte",
  keywords = { "INTERACT_FOLIAGE" },
  floats = { _bendRadius = 4.5, _bendAmount = 0.8 },
}
