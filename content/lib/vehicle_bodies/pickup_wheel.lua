-- The pickup's wheel: a wide knobbly tyre on a steel rim.
-- A builder: each call gives a fresh wheel.
local palette = require "palette"
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").pickup

return function()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = palette.steel,
                       hub = palette.chrome, knobs = 12 }
end
