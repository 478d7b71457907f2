-- The forklift: a green body low between its wheels, a dark counterweight rounded at the back, the driver's seat and
-- steering column under an overhead guard of four posts and a slatted roof with a beacon, and the mast's two dark
-- channels standing up at the front. The fork carriage that rides up the mast is forklift_carriage; the wheels are
-- forklift_wheel (front, driven) and forklift_rear_wheel (rear, steering).
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").forklift

local paint, dark = palette.leaf, palette.ink
local trim = parts.shade(paint, 0.78)
local front, rear = dims.wheels[1].position[3], dims.wheels[3].position[3]
local mast = dims.mast[3]

return function()
  local group = {
    parts.shadow { width = 1.5, length = 3.4 },
    -- The body from the side, arches cut round both axles, and the counterweight wrapped round its back.
    parts.body {
      points = { { -1.05, 0.16, 0 }, { -1.05, 0.98, 0.06 }, { 0.55, 0.98, 0.04 }, { 0.92, 0.84, 0.08 },
                 { 0.94, 0.16, 0 } },
      arches = { { z = front, radius = 0.36 }, { z = rear, radius = 0.28 } }, axleHeight = 0.3, width = 1.12,
      bevel = 0.08, color = paint,
    },
    parts.profile { points = { { -1.36, 0.18, 0.12 }, { -1.36, 1.02, 0.2 }, { -0.95, 1.1, 0.06 }, { -0.95, 0.18, 0 } },
                    width = 1.16, bevel = 0.06, color = dark, finish = "gloss" },
    parts.box { center = { 0, 1.1, -1.12 }, size = { 1.0, 0.06, 0.36 }, bevel = 0.03, color = trim },
    parts.chassis { center = { 0, 0.2, -0.2 }, size = { 0.8, 0.16, 2.1 }, bevel = 0.03 },
    -- The floor plate, the seat and its back, the hood over the engine, the steering column and its wheel.
    parts.box { center = { 0, 0.99, 0.22 }, size = { 0.98, 0.03, 0.62 }, color = palette.slate },
    parts.box { center = { 0, 1.14, -0.42 }, size = { 0.6, 0.3, 0.56 }, bevel = 0.08, color = trim },
    parts.box { center = { 0, 1.4, -0.52 }, size = { 0.54, 0.14, 0.5 }, bevel = 0.06, color = dark },
    parts.box { center = { 0, 1.7, -0.76 }, size = { 0.52, 0.5, 0.12 }, bevel = 0.05, color = dark },
    parts.tube { path = { { 0, 1.0, 0.62 }, { 0, 1.42, 0.44 } }, radius = 0.04, sides = 8, color = dark },
    parts.lathe { profile = { { 0.2, -0.025 }, { 0.2, 0.025 }, { 0.16, 0.025 }, { 0.16, -0.025 } }, segments = 14,
                  color = dark, position = { 0, 1.45, 0.42 }, rotation = { -60, 0, 0 } },
    parts.box { center = { 0, 1.12, 0.7 }, size = { 0.9, 0.24, 0.36 }, bevel = 0.07, color = paint, finish = "gloss" },
    -- The overhead guard: a roof frame with slats over four posts.
    parts.box { center = { 0, 2.08, -0.1 }, size = { 1.04, 0.06, 1.48 }, bevel = 0.02, color = dark },
    parts.beacon { position = { -0.32, 2.11, -0.7 } },
    parts.grille { center = { 0, 0.62, -1.37 }, width = 0.56, height = 0.3, bars = 2, frame = palette.slate },
    -- The mast: two channels, the cross members that join them and the lift cylinder between.
    parts.box { center = { 0, 2.3, mast }, size = { 0.86, 0.1, 0.12 }, bevel = 0.02, color = dark },
    parts.box { center = { 0, 0.18, mast }, size = { 0.86, 0.1, 0.12 }, bevel = 0.02, color = dark },
    parts.tube { path = { { 0, 0.24, mast - 0.04 }, { 0, 1.9, mast - 0.04 } }, radius = 0.05, sides = 10,
                 color = palette.chrome, finish = "gloss" },
    parts.tube { path = { { 0, 1.9, mast - 0.04 }, { 0, 2.25, mast - 0.04 } }, radius = 0.07, sides = 10,
                 color = dark },
  }
  for i = 0, 4 do
    group[#group + 1] = parts.box { center = { 0, 2.12, -0.7 + i * 0.3 }, size = { 0.96, 0.03, 0.06 }, color = dark }
  end
  group[#group + 1] = placing.both(function()
    return {
      parts.tube { path = { { 0.48, 1.0, 0.62 }, { 0.48, 2.05, 0.42 } }, radius = 0.04, sides = 8, color = dark },
      parts.tube { path = { { 0.48, 1.08, -0.82 }, { 0.48, 2.05, -0.78 } }, radius = 0.04, sides = 8, color = dark },
      parts.box { center = { 0.37, 1.22, mast }, size = { 0.1, 2.2, 0.14 }, bevel = 0.02, color = dark },
      parts.box { center = { 0.3, 1.22, mast + 0.02 }, size = { 0.04, 2.1, 0.08 }, color = palette.slate },
      -- Tilt cylinders from the body to the mast, lamps at the guard's front corners and at the back.
      parts.tube { path = { { 0.4, 0.86, 0.78 }, { 0.4, 0.95, mast - 0.06 } }, radius = 0.035, sides = 8,
                   color = palette.chrome, finish = "gloss" },
      parts.lamp { position = { 0.46, 1.97, 0.5 }, radius = 0.06 },
      parts.lamp_block { center = { 0.42, 0.86, -1.37 }, size = { 0.14, 0.1, 0.04 } },
      parts.fender { z = front, axleHeight = 0.3, inner = 0.33, thickness = 0.06, x = 0.5, width = 0.3,
                     color = dark, finish = "matte" },
    }
  end)
  return group
end
