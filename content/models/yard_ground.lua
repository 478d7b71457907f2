-- A paved yard, 120 m square: asphalt with a lighter margin, for levels before their place is dressed.
local palette = require "palette"

return Model {
  materials = { "materials/matte" },
  shapes = {
    Box { center = {0, -0.25, 0}, size = {120, 0.5, 120}, color = palette.road },
  },
}
