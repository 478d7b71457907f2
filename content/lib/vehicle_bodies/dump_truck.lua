-- The dump truck: an orange cab over the front axle with a white roof and a beacon, a dark frame with two rear axles,
-- and fuel tanks at its sides. The yellow tipping body is dump_truck_body, hinged at the rear of the frame; the wheels
-- are dump_truck_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").dumpTruck

local paint, roof = palette.orange, palette.white
local front, r = dims.wheelbase / 2, dims.tyreRadius
local cabBack, nose = front - 0.9, front + 1.18

return function()
  return {
    parts.shadow { width = 2.0, length = 5.9 },
    parts.body {
      points = { { cabBack, 0.48, 0 }, { cabBack, 1.57, 0 }, { nose - 0.03, 1.57, 0 }, { nose, 0.48, 0 } },
      arches = { { z = front, radius = 0.585 } }, axleHeight = r, width = 2.4, bevel = 0.14, color = paint,
    },
    parts.cabin {
      rearBottom = cabBack, rearTop = cabBack + 0.04, frontTop = front + 0.88, frontBottom = nose - 0.03, belt = 1.53,
      roof = 2.5, width = 2.38, taper = 0.08, color = paint, windows = 1,
    },
    parts.plate { points = parts.rect(2.0, 1.5, 0.25), center = { 0, 2.52, front - 0.05 }, height = 0.1, bevel = 0.04,
                  color = roof, finish = "gloss" },
    parts.beacon { position = { -0.62, 2.57, front + 0.55 } },
    parts.fender { z = front, axleHeight = r, inner = 0.57, thickness = 0.1, x = 1.15, width = 0.26,
                   color = palette.slate, finish = "matte" },
    parts.grille { center = { 0, 1.13, nose }, width = 1.2, height = 0.58, bars = 3 },
    parts.bumper { z = nose, y = 0.6, width = 2.5, height = 0.33, depth = 0.38, bevel = 0.11, color = palette.slate },
    placing.both(function()
      return {
        parts.lamp { position = { 0.87, 1.01, nose }, radius = 0.15 },
        parts.lamp_block { center = { 0.87, 1.32, nose }, size = { 0.3, 0.1, 0.06 }, color = parts.amber },
        parts.box { center = { 1.2, 1.35, front - 0.45 }, size = { 0.04, 0.06, 0.24 }, color = palette.chrome,
                    finish = "gloss" },
        parts.box { center = { 1.22, 0.62, front - 0.5 }, size = { 0.32, 0.1, 0.5 }, bevel = 0.03,
                    color = palette.steel, finish = "gloss" },
        -- Fuel tank, rear mudguards over the two axles and rear lamps.
        parts.tube { path = { { 0.9, 0.66, -0.38 }, { 0.9, 0.66, 0.78 } }, radius = 0.25, sides = 10,
                     color = palette.chrome, finish = "gloss" },
        parts.profile { points = { { -3.08, 0.72, 0 }, { -3.0, 1.18, 0.2 }, { -0.7, 1.18, 0.2 }, { -0.62, 0.9, 0 },
                                   { -0.72, 0.9, 0 }, { -0.8, 1.08, 0.15 }, { -2.9, 1.08, 0.15 }, { -2.98, 0.72, 0 } },
                        width = 0.6, offset = 1.0, bevel = 0.03, color = palette.slate },
        parts.lamp_block { center = { 0.95, 0.86, -3.22 }, size = { 0.36, 0.14, 0.06 } },
      }
    end),
    parts.mirrors { position = { 1.5, 1.96, front + 0.85 }, height = 0.45, color = palette.slate },
    -- The frame, the hinge the body turns on and a rear bumper.
    parts.chassis { center = { 0, 0.83, -0.98 }, size = { 1.3, 0.4, 4.7 }, bevel = 0.05 },
    parts.box { center = { 0, 0.8, 1.9 }, size = { 1.7, 0.7, 1.9 }, color = palette.ink },
    parts.tube { path = { { -0.9, dims.tipper.hinge[2], dims.tipper.hinge[3] },
                          { 0.9, dims.tipper.hinge[2], dims.tipper.hinge[3] } },
                 radius = 0.09, sides = 8, color = palette.slate },
    parts.box { center = { 0, 0.6, -3.24 }, size = { 2.3, 0.18, 0.16 }, bevel = 0.05, color = palette.chrome,
                finish = "gloss" },
  }
end
