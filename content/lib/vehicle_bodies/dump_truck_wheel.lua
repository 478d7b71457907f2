-- The dump truck's wheel: a knobbly tyre on a yellow rim.
-- A builder: each call gives a fresh wheel.
local palette = require "palette"
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").dumpTruck

return function()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = palette.yellow,
                       hub = palette.chrome, knobs = 12 }
end
