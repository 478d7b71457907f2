-- Under the empty hook: a ring with four ticks pointing in and a dot where the hook would come down.
return ShapeTexture {
  shape = "Ring", width = 128, height = 128,
  margin = 3, lineWidth = 12, tickLength = 18, tickWidth = 9, dotRadius = 10, fill = 0.3, softness = 2,
}
