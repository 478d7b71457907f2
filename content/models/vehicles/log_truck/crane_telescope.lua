-- The crane's telescope: 1 m along +z exactly, stretched to the length it slides out by.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").telescope())
