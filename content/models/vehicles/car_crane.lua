-- The truck crane's carrier (vehicle_bodies/car_crane).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/car_crane").carrier())
