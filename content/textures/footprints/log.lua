-- Under a hanging log: a long capsule, as round at its ends as the log is thick.
return ShapeTexture {
  shape = "Frame", width = 256, height = 64,
  margin = 3, lineWidth = 9, cornerRadius = 29, fill = 0.32, softness = 2,
}
