-- A broken-down car waiting for a tow: the hatchback in faded plum, its bonnet propped open over the engine.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"

local paint = parts.shade(palette.plum, 1.15)

return function()
  local shapes = require("vehicle_bodies/car")(paint)
  -- The engine bay shows dark under the bonnet, which stands open on its prop.
  shapes[#shapes + 1] = parts.box { center = { 0, 0.9, 1.25 }, size = { 1.4, 0.06, 0.9 }, color = palette.ink }
  shapes[#shapes + 1] = parts.box { center = { 0, 0.03, 0.48 }, size = { 1.52, 0.05, 0.96 }, bevel = 0.02,
                                    position = { 0, 0.99, 0.82 }, rotation = { -40, 0, 0 }, color = paint,
                                    finish = "gloss" }
  shapes[#shapes + 1] = parts.box { center = { 0, 0.26, 0 }, size = { 0.03, 0.52, 0.03 },
                                    position = { 0.55, 0.92, 1.45 }, rotation = { -25, 0, 0 }, color = palette.steel }
  return shapes
end
