-- Under a hanging car: a frame with the round corners of a car seen from above, and brackets where its wheels stand.
return ShapeTexture {
  shape = "Frame", width = 176, height = 84,
  margin = 3, lineWidth = 8, cornerRadius = 26, tickLength = 40, tickWidth = 16, fill = 0.3, softness = 2,
}
