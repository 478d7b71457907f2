-- One open cart of the cart train: a yellow tub on one axle and a dark frame, with a red rail round it, two wooden
-- benches facing forward, an opening with a step on either side where passengers climb in, and a drawbar out to its
-- tip at the front. Nothing over the benches, so that the camera sees who rides. The wheels are cart_train_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").cartTrain.cart

local paint, rail, dark = palette.yellow, palette.red, palette.ink
local axle = dims.axle
local floor, tongue = dims.floor, dims.tongue

return function()
  local group = {
    parts.shadow { width = 1.6, length = 3.0 },
    parts.chassis { center = { 0, 0.32, 0 }, size = { 0.9, 0.16, 2.5 }, bevel = 0.03 },
    -- The tub from the side, arches round both axles.
    parts.body {
      points = { { -1.3, 0.3, 0 }, { -1.3, floor, 0.04 }, { 1.3, floor, 0.04 }, { 1.3, 0.3, 0 } },
      arches = { { z = axle, radius = 0.32 } }, axleHeight = dims.tyreRadius,
      width = 1.3, bevel = 0.08, color = paint,
    },
    -- The floor inside, the walls round it, the red rim and the benches with their backs.
    parts.box { center = { 0, floor + 0.01, 0 }, size = { 1.2, 0.03, 2.5 }, color = palette.slate },
    parts.box { center = { 0, (floor + 1.0) / 2, 1.25 }, size = { 1.3, 1.0 - floor, 0.08 }, bevel = 0.02,
                color = paint, finish = "gloss" },
    parts.box { center = { 0, (floor + 1.0) / 2, -1.25 }, size = { 1.3, 1.0 - floor, 0.08 }, bevel = 0.02,
                color = paint, finish = "gloss" },
    parts.box { center = { 0, 1.0, 1.27 }, size = { 1.36, 0.08, 0.1 }, bevel = 0.03, color = rail, finish = "gloss" },
    parts.box { center = { 0, 1.0, -1.27 }, size = { 1.36, 0.08, 0.1 }, bevel = 0.03, color = rail, finish = "gloss" },
    parts.bumper { z = -1.32, y = 0.42, width = 1.1, height = 0.14, depth = 0.1, color = dark, plate = false },
    -- The drawbar: a bar from under the front to its ring at the tip.
    parts.tube { path = { { 0, 0.4, 1.25 }, { 0, tongue[2], tongue[3] - 0.08 } }, radius = 0.05, sides = 8,
                 color = dark },
    parts.lathe { profile = { { 0.06, -0.03 }, { 0.1, -0.03 }, { 0.1, 0.03 }, { 0.06, 0.03 } }, segments = 10,
                  color = palette.chrome, finish = "gloss", position = tongue },
  }
  for _, z in ipairs { 0.42, -0.62 } do
    group[#group + 1] = parts.box { center = { 0, floor + 0.24, z }, size = { 1.12, 0.08, 0.42 }, bevel = 0.03,
                                    color = palette.wood }
    group[#group + 1] = parts.box { center = { 0, floor + 0.52, z - 0.24 }, size = { 1.12, 0.34, 0.07 },
                                    bevel = 0.03, color = palette.wood }
    group[#group + 1] = parts.box { center = { 0, floor + 0.11, z }, size = { 0.9, 0.2, 0.3 }, color = dark }
  end
  group[#group + 1] = placing.both(function()
    return {
      parts.box { center = { 0.62, (floor + 1.0) / 2, 0.62 }, size = { 0.06, 1.0 - floor, 1.3 }, bevel = 0.02,
                  color = paint, finish = "gloss" },
      parts.box { center = { 0.62, (floor + 1.0) / 2, -1.0 }, size = { 0.06, 1.0 - floor, 0.58 }, bevel = 0.02,
                  color = paint, finish = "gloss" },
      parts.box { center = { 0.66, 1.0, 0 }, size = { 0.1, 0.08, 2.6 }, bevel = 0.03, color = rail, finish = "gloss" },
      -- A grab post at each corner and the step by the door.
      parts.rail { path = { { 0.62, 0.98, 1.2 }, { 0.62, 1.3, 1.2 } }, radius = 0.03, color = palette.chrome },
      parts.rail { path = { { 0.62, 0.98, -1.2 }, { 0.62, 1.3, -1.2 } }, radius = 0.03, color = palette.chrome },
      parts.box { center = { 0.84, 0.56, -0.37 }, size = { 0.2, 0.05, 0.56 }, bevel = 0.02, color = palette.steel },
      parts.fender { z = axle, axleHeight = dims.tyreRadius, inner = 0.3, thickness = 0.05, x = 0.66, width = 0.24,
                     color = rail },
      parts.lamp_block { center = { 0.5, 0.6, -1.31 }, size = { 0.12, 0.08, 0.03 } },
    }
  end)
  return group
end
