-- The cart train's tractor: a little park engine in red with cream trim, a rounded bonnet over the front axle with
-- a chrome grille, two round headlamps and a tall black stack with a brass band, the driver's bench behind it under
-- a striped canopy on four posts, and the hitch under the rear step. The wheels are cart_train_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").cartTrain.tractor

local paint, trim, dark = palette.red, palette.cream, palette.ink
local front, rear = dims.wheels[1].position[3], dims.wheels[3].position[3]
local brass = "E2B04A"

return function()
  local group = {
    parts.shadow { width = 1.7, length = 3.3 },
    parts.chassis { center = { 0, 0.36, -0.05 }, size = { 0.9, 0.2, 2.8 }, bevel = 0.04 },
    -- The body from the side, arches round both axles: the bonnet at the front and the low deck behind it.
    parts.body {
      points = { { -1.35, 0.3, 0 }, { -1.35, 0.78, 0.08 }, { -0.2, 0.78, 0.02 }, { -0.15, 1.22, 0.1 },
                 { 1.05, 1.2, 0.28 }, { 1.42, 0.9, 0.18 }, { 1.45, 0.3, 0 } },
      arches = { { z = front, radius = 0.42 }, { z = rear, radius = 0.42 } }, axleHeight = dims.tyreRadius,
      width = 1.18, bevel = 0.1, color = paint,
    },
    -- A cream band along the bonnet's sides and a cream deck plate.
    parts.box { center = { 0, 0.8, -0.78 }, size = { 1.2, 0.05, 1.12 }, bevel = 0.02, color = trim },
    parts.box { center = { 0, 1.24, 0.48 }, size = { 0.5, 0.04, 1.0 }, bevel = 0.02, color = trim },
    parts.grille { center = { 0, 0.86, 1.44 }, width = 0.72, height = 0.5, bars = 3 },
    parts.bumper { z = 1.52, y = 0.42, width = 1.26, height = 0.18, depth = 0.16, color = dark, plate = false },
    parts.bumper { z = -1.42, y = 0.42, width = 1.2, height = 0.16, depth = 0.12, color = dark, plate = false },
    -- The stack with its band and cap.
    parts.tube { path = { { 0, 1.2, 0.95 }, { 0, 1.95, 0.95 } }, radius = 0.09, sides = 12, color = dark,
                 finish = "gloss" },
    parts.tube { path = { { 0, 1.62, 0.95 }, { 0, 1.7, 0.95 } }, radius = 0.1, sides = 12, color = brass,
                 finish = "gloss" },
    parts.lathe { profile = { { 0.09, 0 }, { 0.16, 0.12 }, { 0.16, 0.16 }, { 0.1, 0.16 } }, segments = 12,
                  color = dark, finish = "gloss", position = { 0, 1.93, 0.95 } },
    -- The driver's bench, its back, the steering column and wheel.
    parts.box { center = { 0, 0.98, -0.82 }, size = { 0.9, 0.14, 0.5 }, bevel = 0.05, color = palette.wood },
    parts.box { center = { 0, 1.28, -1.08 }, size = { 0.9, 0.5, 0.1 }, bevel = 0.04, color = palette.wood },
    parts.tube { path = { { 0, 0.95, -0.2 }, { 0, 1.4, -0.38 } }, radius = 0.035, sides = 8, color = dark },
    parts.lathe { profile = { { 0.19, -0.02 }, { 0.19, 0.02 }, { 0.15, 0.02 }, { 0.15, -0.02 } }, segments = 14,
                  color = dark, position = { 0, 1.42, -0.4 }, rotation = { -62, 0, 0 } },
    -- The canopy: a striped roof with a cream rim on four posts.
    parts.plate { points = parts.rect(1.4, 1.7, 0.16), center = { 0, 2.2, -0.52 }, height = 0.08, color = trim,
                  finish = "gloss" },
    parts.plate { points = parts.rect(1.3, 1.6, 0.12), center = { 0, 2.26, -0.52 }, height = 0.05, color = paint,
                  finish = "gloss" },
    parts.beacon { position = { 0, 2.28, -0.52 }, color = palette.yellow },
  }
  for i = -1, 1 do
    group[#group + 1] = parts.box { center = { i * 0.42, 2.29, -0.52 }, size = { 0.18, 0.02, 1.58 }, color = trim }
  end
  group[#group + 1] = placing.both(function()
    return {
      parts.rail { path = { { 0.6, 0.8, -0.2 }, { 0.6, 2.18, -0.2 } }, radius = 0.035, color = trim },
      parts.rail { path = { { 0.6, 0.8, -1.28 }, { 0.6, 2.18, -1.28 } }, radius = 0.035, color = trim },
      parts.lamp { position = { 0.42, 1.06, 1.42 }, radius = 0.1 },
      parts.lamp_block { center = { 0.5, 0.6, -1.36 }, size = { 0.14, 0.1, 0.04 } },
      parts.fender { z = front, axleHeight = dims.tyreRadius, inner = 0.4, thickness = 0.06, x = 0.6, width = 0.3,
                     color = dark, finish = "matte" },
      parts.fender { z = rear, axleHeight = dims.tyreRadius, inner = 0.4, thickness = 0.06, x = 0.6, width = 0.3,
                     color = dark, finish = "matte" },
      -- Brass rivets along the bonnet's band.
      parts.box { center = { 0.6, 1.0, 0.48 }, size = { 0.02, 0.06, 1.2 }, color = brass, finish = "gloss" },
    }
  end)
  return group
end
