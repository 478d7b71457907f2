-- The truck crane's boom third (vehicle_bodies/car_crane).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/car_crane").boomThird())
