-- Running water: glossy, with pale ripples that a SlideWaterEffect slides along the channel.
return Material {
  kind = "gloss",
  keywords = { "SURFACE_NOISE" },
  colors = { _FoamColor = "FBF8F1B0" },
}
