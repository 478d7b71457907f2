-- A truck's wheel, for the tractor unit and the semi-trailer: a wide tyre on a chrome rim.
-- A builder: each call gives a fresh wheel.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").euroTruck

return function()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, spokes = 6 }
end
