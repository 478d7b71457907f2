-- A pickup: a teal cab with white stripes on its bonnet, an open bed with a roll bar, lamps on the roof rack and
-- knobbly tyres (pickup_wheel).
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local skinning = require "skin_details"
local dims = require("vehicle_dimensions").pickup

local paint, accent  -- the look's colours, set by each call
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local nose, tail = 2.0, -2.1
local bed, belt, cabBack = 0.9, 1.12, -0.6  -- heights of the bed floor and the cab's belt; where the cab ends

return function(look)
  look = look or {}
  paint, accent = look.paint or palette.teal, look.accent or palette.white
  return skinning.dress({
    parts.shadow { width = 1.5, length = 3.6 },
    parts.body {
      points = { { tail, 0.34, 0 }, { tail, bed, 0.06 }, { cabBack, bed, 0 }, { cabBack, belt, 0 },
                 { 0.75, belt + 0.02, 0.14 }, { nose, 1.0, 0.24 }, { nose, 0.34, 0 } },
      arches = { { z = front, radius = 0.44 }, { z = rear, radius = 0.44 } }, axleHeight = r,
      width = 1.84, bevel = 0.12, color = paint,
    },
    parts.chassis { center = { 0, 0.52, -0.05 }, size = { 1.3, 0.46, 3.7 } },
    parts.cabin {
      rearBottom = cabBack, rearTop = cabBack + 0.08, frontTop = 0.2, frontBottom = 0.75, belt = belt, roof = 1.86,
      width = 1.76, taper = 0.12, color = paint, windows = 1,
    },
    -- Bonnet stripes, laid along its slope.
    placing.both(function()
      return parts.box { center = { 0.22, 0, 0 }, size = { 0.18, 0.02, 1.15 }, position = { 0, 1.07, 1.38 },
                         rotation = { 5.3, 0, 0 }, color = accent, finish = "gloss" }
    end),
    -- The bed: walls on the body, a ribbed floor, a tailgate and a roll bar behind the cab.
    placing.both(function()
      return {
        parts.profile { points = { { tail, bed - 0.02, 0 }, { tail, 1.24, 0.04 }, { cabBack - 0.02, 1.24, 0.04 },
                                   { cabBack - 0.02, bed - 0.02, 0 } },
                        width = 0.12, offset = 0.86, bevel = 0.04, color = paint, finish = "gloss" },
        parts.fender { z = front, axleHeight = r, inner = 0.43, thickness = 0.1, x = 0.86, width = 0.22,
                       color = palette.slate, finish = "matte", drop = -0.1 },
        parts.fender { z = rear, axleHeight = r, inner = 0.43, thickness = 0.1, x = 0.86, width = 0.22,
                       color = palette.slate, finish = "matte", drop = -0.1 },
        parts.lamp { position = { 0.6, 0.8, nose - 0.02 }, radius = 0.14 },
        parts.lamp_block { center = { 0.84, 0.98, tail + 0.02 }, size = { 0.14, 0.26, 0.08 } },
        parts.box { center = { 0.905, 1.0, -0.2 }, size = { 0.04, 0.05, 0.2 }, color = palette.chrome,
                    finish = "gloss" },
      }
    end),
    parts.box { center = { 0, bed + 0.01, -1.35 }, size = { 1.62, 0.02, 1.46 }, color = palette.slate },
    {
      parts.box { center = { 0, bed + 0.035, -1.75 }, size = { 1.5, 0.03, 0.06 }, color = palette.steel },
      parts.box { center = { 0, bed + 0.035, -1.35 }, size = { 1.5, 0.03, 0.06 }, color = palette.steel },
      parts.box { center = { 0, bed + 0.035, -0.95 }, size = { 1.5, 0.03, 0.06 }, color = palette.steel },
    },
    parts.box { center = { 0, 1.07, tail + 0.06 }, size = { 1.6, 0.34, 0.1 }, bevel = 0.04, color = paint,
                finish = "gloss" },
    parts.box { center = { 0, 1.07, tail + 0.005 }, size = { 0.9, 0.08, 0.02 }, color = accent },
    parts.rail { path = { { 0.78, 1.2, -0.82 }, { 0.72, 1.62, -0.82 }, { 0.6, 1.72, -0.82 }, { -0.6, 1.72, -0.82 },
                          { -0.72, 1.62, -0.82 }, { -0.78, 1.2, -0.82 } }, radius = 0.05, color = palette.ink,
                 finish = "matte" },
    -- Front and rear: a chunky bumper with a skid bar, a grille and a roof rack of lamps.
    parts.bumper { z = nose + 0.02, y = 0.5, width = 1.94, height = 0.26, depth = 0.32, color = palette.slate,
                   finish = "matte" },
    parts.box { center = { 0, 0.34, nose + 0.06 }, size = { 1.2, 0.1, 0.2 }, bevel = 0.04, color = palette.steel,
                finish = "gloss" },
    parts.bumper { z = tail - 0.02, y = 0.5, width = 1.94, height = 0.24, depth = 0.3, color = palette.slate,
                   finish = "matte" },
    parts.grille { center = { 0, 0.8, nose - 0.03 }, width = 0.78, height = 0.32, bars = 2 },
    parts.box { center = { 0, 1.9, -0.2 }, size = { 1.5, 0.06, 0.5 }, bevel = 0.03, color = palette.slate },
    {
      parts.lamp { position = { -0.45, 2.02, 0.0 }, radius = 0.08, segments = 10 },
      parts.lamp { position = { -0.15, 2.02, 0.0 }, radius = 0.08, segments = 10, color = palette.yellow },
      parts.lamp { position = { 0.15, 2.02, 0.0 }, radius = 0.08, segments = 10, color = palette.yellow },
      parts.lamp { position = { 0.45, 2.02, 0.0 }, radius = 0.08, segments = 10 },
      parts.box { center = { 0, 2.0, -0.08 }, size = { 1.25, 0.12, 0.12 }, bevel = 0.03, color = palette.ink },
    },
    parts.mirrors { position = { 0.98, 1.36, 0.5 }, height = 0.2, color = palette.slate },
  }, look)
end
