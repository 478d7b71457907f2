-- One leaf of a city bus door: a white frame round a tall pane, with a rubber edge where it meets its pair. It
-- stands in the door opening, its origin at its middle; the bus swings it out and slides it along the side.
-- A builder: `width` is the leaf's.
local palette = require "palette"
local parts = require "vehicle_parts"

return function(width)
  return {
    parts.box { size = { 0.06, 2.3, width }, bevel = 0.02, color = palette.white, finish = "gloss" },
    parts.box { center = { 0.03, 0.15, 0 }, size = { 0.02, 1.75, width - 0.14 }, bevel = 0.008,
                color = palette.glass, finish = "glass" },
    parts.box { center = { 0.035, -0.3, 0 }, size = { 0.02, 0.04, width - 0.14 }, color = palette.chrome,
                finish = "gloss" },
  }
end
