-- The crane's outer boom, the second bone: from the knuckle along +z, 2.6 m.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").boom_outer())
