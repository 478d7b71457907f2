-- Under a hanging building panel: a wide, thin-edged frame with small corner brackets.
return ShapeTexture {
  shape = "Frame", width = 176, height = 80,
  margin = 3, lineWidth = 7, cornerRadius = 4, tickLength = 22, tickWidth = 16, fill = 0.3, softness = 2,
}
