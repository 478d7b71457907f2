-- The city bus's wheel: a wide tyre on a steel rim with a chrome hub.
-- A builder: each call gives a fresh wheel.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").cityBus

return function()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = require("palette").steel }
end
