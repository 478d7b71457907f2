-- Under a hanging box: a square frame with heavy corner brackets, the corners a box lands on.
return ShapeTexture {
  shape = "Frame", width = 128, height = 128,
  margin = 3, lineWidth = 8, cornerRadius = 10, tickLength = 36, tickWidth = 18, fill = 0.3, softness = 2,
}
