-- The player's first car: a round little hatchback, coral with a white roof. Its wheels are car_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy; `paint` repaints it.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").car

local accent = palette.white
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local nose, tail = 1.82, -1.8

return function(paint)
  paint = paint or palette.coral
  return {
    parts.shadow { width = 1.4, length = 3.3 },
    parts.body {
      points = { { tail, 0.27, 0 }, { tail, 0.95, 0.22 }, { 0.8, 0.97, 0.26 }, { nose, 0.86, 0.28 },
                 { nose, 0.27, 0 } },
      arches = { { z = front, radius = 0.41 }, { z = rear, radius = 0.41 } }, axleHeight = r,
      width = 1.8, bevel = 0.12, color = paint,
    },
    parts.chassis { center = { 0, 0.5, 0 }, size = { 1.2, 0.5, 3.3 } },
    parts.cabin {
      rearBottom = -1.68, rearTop = -1.4, frontTop = 0.28, frontBottom = 0.92, belt = 0.94, roof = 1.7,
      width = 1.72, taper = 0.2, color = paint, windows = 2,
    },
    parts.plate { points = parts.rect(1.3, 1.5, 0.25), center = { 0, 1.7, -0.58 }, height = 0.08, bevel = 0.035,
                  color = accent, finish = "gloss" },
    parts.fender { z = front, axleHeight = r, inner = 0.41, thickness = 0.07, x = 0.83, width = 0.2,
                   color = palette.slate, finish = "matte" },
    parts.fender { z = rear, axleHeight = r, inner = 0.41, thickness = 0.07, x = 0.83, width = 0.2,
                   color = palette.slate, finish = "matte" },
    parts.bumper { z = nose - 0.03, y = 0.37, width = 1.86, height = 0.22, depth = 0.3 },
    parts.bumper { z = tail + 0.03, y = 0.37, width = 1.86, height = 0.22, depth = 0.3 },
    parts.grille { center = { 0, 0.61, nose - 0.03 }, width = 0.72, height = 0.26, bars = 1 },
    placing.both(function()
      return {
        parts.lamp { position = { 0.58, 0.66, nose - 0.02 }, radius = 0.13 },
        parts.lamp_block { center = { 0.6, 0.72, tail }, size = { 0.34, 0.16, 0.08 } },
        parts.box { center = { 0.9, 0.8, -0.12 }, size = { 0.04, 0.05, 0.2 }, color = palette.chrome,
                    finish = "gloss" },
        parts.box { center = { 0.895, 0.62, -0.32 }, size = { 0.012, 0.5, 0.02 }, color = parts.shade(paint, 0.6) },
      }
    end),
    parts.mirrors { position = { 0.95, 1.06, 0.6 }, height = 0.16, color = paint },
  }
end
