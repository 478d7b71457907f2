-- A truck's wheel, for the tractor unit and the semi-trailer: a wide tyre on a chrome rim.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").euroTruck

return parts.model(parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, spokes = 6 })
