-- The forklift's front wheel: a chunky solid tyre on a yellow rim.
-- A builder: each call gives a fresh wheel.
local palette = require "palette"
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").forklift

return function()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = palette.yellow, hub = palette.ink,
                       rimShare = 0.6, knobs = 10 }
end
