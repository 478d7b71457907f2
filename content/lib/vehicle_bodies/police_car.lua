-- The police car: a white saloon with a blue band and a star on its doors, and a light bar on the roof. The bar's
-- red and blue lamps are drawn dim here; police_car_lamp_red and _blue glow over them while they flash. Its wheels
-- are car_wheel.
-- A five-pointed star standing on a door, as a viewer on the right sees it.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local skinning = require "skin_details"
local dims = require("vehicle_dimensions").policeCar

local paint, accent  -- the look's colours, set by each call
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local nose, tail = 2.02, -2.02
local bar = { 0, 1.64, -0.35 }

local function star(size)
  local points = {}
  for i = 0, 9 do
    local a, reach = math.pi / 2 + i * math.pi / 5, i % 2 == 0 and size or size * 0.45
    points[#points + 1] = { reach * math.cos(a), reach * math.sin(a) }
  end
  return points
end

return function(look)
  look = look or {}
  paint, accent = look.paint or palette.white, look.accent or palette.blue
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
    parts.fender { z = front, axleHeight = r, inner = 0.41, thickness = 0.07, x = 0.84, width = 0.2, color = accent },
    parts.fender { z = rear, axleHeight = r, inner = 0.41, thickness = 0.07, x = 0.84, width = 0.2, color = accent },
    parts.bumper { z = nose - 0.03, y = 0.37, width = 1.88, height = 0.22, depth = 0.3, color = palette.chrome },
    parts.bumper { z = tail + 0.03, y = 0.37, width = 1.88, height = 0.22, depth = 0.3, color = palette.chrome },
    parts.grille { center = { 0, 0.61, nose - 0.03 }, width = 0.74, height = 0.26, bars = 1 },
    -- The light bar: a chrome base, a white middle and dim lenses that the lamp models light up.
    parts.box { center = bar, size = { 1.3, 0.1, 0.36 }, bevel = 0.03, color = palette.chrome, finish = "gloss" },
    parts.box { center = { 0, bar[2] + 0.11, bar[3] }, size = { 0.26, 0.16, 0.26 }, bevel = 0.03,
                color = palette.white },
    parts.box { center = { -0.39, bar[2] + 0.13, bar[3] }, size = { 0.45, 0.2, 0.28 }, bevel = 0.07,
                color = parts.shade(palette.red, 0.55), finish = "gloss" },
    parts.box { center = { 0.39, bar[2] + 0.13, bar[3] }, size = { 0.45, 0.2, 0.28 }, bevel = 0.07,
                color = parts.shade(palette.blue, 0.55), finish = "gloss" },
    placing.both(function()
      -- The band along each side and the star on the front door, unless the look brings its own livery.
      local livery = look.plain and {} or {
        parts.box { center = { 0.915, 0.6, 0.05 }, size = { 0.02, 0.18, 3.1 }, color = accent, finish = "gloss" },
        parts.face { points = star(0.14), center = { 0.92, 0.8, -0.02 }, facing = "right", lift = 0.006,
                     color = palette.yellow, finish = "gloss" },
      }
      return {
        livery,
        parts.lamp { position = { 0.58, 0.66, nose - 0.02 }, radius = 0.13 },
        parts.lamp_block { center = { 0.6, 0.72, tail }, size = { 0.36, 0.16, 0.08 } },
        parts.box { center = { 0.91, 0.86, -0.22 }, size = { 0.04, 0.05, 0.2 }, color = palette.chrome,
                    finish = "gloss" },
        parts.box { center = { 0.905, 0.64, -0.42 }, size = { 0.012, 0.52, 0.02 }, color = parts.shade(paint, 0.7) },
      }
    end),
    parts.mirrors { position = { 0.96, 1.04, 0.62 }, height = 0.16, color = paint },
  }, look)
end
