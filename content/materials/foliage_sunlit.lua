-- The same leaning grass as materials/foliage, a little sunnier, so that a row of clumps is not all one green.
return Material {
  kind = "matte",
  color = "F4F0B0",
  keywords = { "INTERACT_FOLIAGE" },
  floats = { _bendRadius = 4.5, _bendAmount = 0.8 },
}
