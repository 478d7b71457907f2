-- Under a hanging port container: a long frame with brackets at the four corner castings.
return ShapeTexture {
  shape = "Frame", width = 192, height = 80,
  margin = 3, lineWidth = 7, cornerRadius = 6, tickLength = 28, tickWidth = 17, fill = 0.3, softness = 2,
}
