-- A traffic cone, drawn at 125% so that it reads from the street camera.
local palette = require "palette"
local big = {1.25, 1.25, 1.25}

return Model {
  materials = { "materials/matte" },
  shapes = {
    Box { center = {0, 0.04, 0}, size = {0.56, 0.08, 0.56}, color = "D8751E", scale = big },
    Lathe { profile = { {0.22, 0.08}, {0.16, 0.32} }, segments = 8, color = palette.orange, scale = big },
    Lathe { profile = { {0.16, 0.32}, {0.115, 0.5} }, segments = 8, color = palette.white, scale = big },
    Lathe { profile = { {0.115, 0.5}, {0.05, 0.76}, {0, 0.77} }, segments = 8, color = palette.orange, scale = big },
  },
}
