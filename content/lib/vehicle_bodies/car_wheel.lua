-- A car's wheel, for the car, the police car and other small vehicles: chrome rim, oversize tyre.
-- A builder: each call gives a fresh wheel.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").car

return function()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth }
end
