-- A car's wheel, for the car, the police car and other small vehicles: chrome rim, oversize tyre.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").car

return parts.model(parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth })
