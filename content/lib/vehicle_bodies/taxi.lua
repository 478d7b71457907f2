-- The taxi: a yellow saloon with a chequered band along its sides and a sign on its roof, lettered on both faces
-- by the vehicle (fleet.taxi). The sign is drawn unlit here; taxi_sign_lit glows over it while the sign is on. Its
-- wheels are car_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local skinning = require "skin_details"
local dims = require("vehicle_dimensions").taxi

local paint, trim  -- the look's colours, set by each call
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local nose, tail = 2.02, -2.02
local sign = dims.sign.position

-- Two rows of squares along the right side, every other one dark, between `from` and `to` (z).
local function chequers(from, to, y, size)
  local group = {}
  local count = math.floor((to - from) / size)
  for row = 0, 1 do
    for i = 0, count - 1 do
      if (i + row) % 2 == 0 then
        group[#group + 1] = parts.box {
          center = { 0.912, y + (row - 0.5) * size, from + (i + 0.5) * size }, size = { 0.02, size, size },
          color = trim,
        }
      end
    end
  end
  return group
end

return function(look)
  look = look or {}
  paint, trim = look.paint or palette.yellow, look.accent or palette.ink
  return skinning.dress({
    parts.shadow { width = 1.4, length = 3.6 },
    parts.body {
      points = { { tail, 0.27, 0 }, { tail, 0.94, 0.22 }, { 0.8, 0.96, 0.26 }, { nose, 0.86, 0.28 },
                 { nose, 0.27, 0 } },
      arches = { { z = front, radius = 0.42 }, { z = rear, radius = 0.42 } }, axleHeight = r,
      width = 1.82, bevel = 0.12, color = paint,
    },
    parts.chassis { center = { 0, 0.5, 0 }, size = { 1.2, 0.5, 3.6 } },
    parts.cabin {
      rearBottom = -1.5, rearTop = -1.05, frontTop = 0.35, frontBottom = 0.95, belt = 0.93, roof = 1.59,
      width = 1.72, taper = 0.2, color = paint, windows = 2,
    },
    parts.fender { z = front, axleHeight = r, inner = 0.41, thickness = 0.07, x = 0.84, width = 0.2,
                   color = palette.slate, finish = "matte" },
    parts.fender { z = rear, axleHeight = r, inner = 0.41, thickness = 0.07, x = 0.84, width = 0.2,
                   color = palette.slate, finish = "matte" },
    parts.bumper { z = nose - 0.03, y = 0.37, width = 1.88, height = 0.22, depth = 0.3, color = palette.chrome },
    parts.bumper { z = tail + 0.03, y = 0.37, width = 1.88, height = 0.22, depth = 0.3, color = palette.chrome },
    parts.grille { center = { 0, 0.61, nose - 0.03 }, width = 0.74, height = 0.26, bars = 2 },
    -- The roof sign: a dark foot and a white box, its faces towards the front and the back.
    parts.box { center = { sign[1], sign[2] - 0.2, sign[3] }, size = { 0.5, 0.06, 0.3 }, bevel = 0.02,
                color = palette.slate },
    parts.box { center = sign, size = { 0.78, 0.3, 0.3 }, bevel = 0.06, color = palette.white, finish = "gloss" },
    placing.both(function()
      local group = look.plain and {} or chequers(-1.45, 1.75, 0.62, 0.1)
      group[#group + 1] = parts.lamp { position = { 0.58, 0.66, nose - 0.02 }, radius = 0.13 }
      group[#group + 1] = parts.lamp_block { center = { 0.6, 0.72, tail }, size = { 0.36, 0.16, 0.08 } }
      group[#group + 1] = parts.box { center = { 0.91, 0.86, -0.22 }, size = { 0.04, 0.05, 0.2 },
                                      color = palette.chrome, finish = "gloss" }
      group[#group + 1] = parts.box { center = { 0.905, 0.64, -0.42 }, size = { 0.012, 0.52, 0.02 },
                                      color = parts.shade(paint, 0.7) }
      return group
    end),
    parts.mirrors { position = { 0.96, 1.04, 0.62 }, height = 0.16, color = paint },
  }, look)
end
