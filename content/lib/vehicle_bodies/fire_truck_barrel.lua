-- The water gun's barrel, which tilts about its x axis between the turret's arms and points along +z: a pivot
-- drum, a chrome pipe tapering to a brass nozzle 1.15 m out, and a handle on top.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"

return function()
  return {
    parts.tube { path = { { -0.14, 0, 0 }, { 0.14, 0, 0 } }, radius = 0.09, sides = 12, color = palette.slate },
    parts.tube { path = { { 0, 0, -0.12 }, { 0, 0, 0.85 } }, radius = 0.075, sides = 12, color = palette.chrome,
                 finish = "gloss" },
    parts.lathe { profile = { { 0.09, 0 }, { 0.09, 0.06 }, { 0.05, 0.3 }, { 0.045, 0.32 } }, segments = 12,
                  position = { 0, 0, 0.83 }, rotation = { 90, 0, 0 }, color = palette.yellow, finish = "gloss" },
    parts.tube { path = { { 0, 0.08, 0.1 }, { 0, 0.2, 0.2 }, { 0, 0.2, 0.45 }, { 0, 0.08, 0.55 } }, radius = 0.02,
                 sides = 6, color = palette.ink },
  }
end
