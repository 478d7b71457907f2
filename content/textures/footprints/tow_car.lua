-- Under a car on the tow truck's frame: the car's round-cornered outline seen from above, lengthwise along the
-- picture's up, with brackets where its wheels stand.
return ShapeTexture {
  shape = "Frame", width = 84, height = 176,
  margin = 3, lineWidth = 8, cornerRadius = 26, tickLength = 40, tickWidth = 16, fill = 0.3, softness = 2,
}
