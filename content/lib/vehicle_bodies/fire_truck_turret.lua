-- The water gun's turret, which turns about its y axis on the fire truck's roof: a round base and a yoke whose
-- arms hold the barrel's pivot.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"

return function()
  return {
    parts.lathe { profile = { { 0.3, -0.12 }, { 0.3, 0.02 }, { 0.24, 0.08 }, { 0, 0.1 } }, segments = 18,
                  color = palette.slate },
    parts.lathe { profile = { { 0.16, 0.05 }, { 0.16, 0.24 }, { 0, 0.26 } }, segments = 14, color = palette.chrome,
                  finish = "gloss" },
    parts.box { center = { -0.17, 0.34, 0 }, size = { 0.06, 0.22, 0.16 }, bevel = 0.02, color = palette.chrome,
                finish = "gloss" },
    parts.box { center = { 0.17, 0.34, 0 }, size = { 0.06, 0.22, 0.16 }, bevel = 0.02, color = palette.chrome,
                finish = "gloss" },
  }
end
