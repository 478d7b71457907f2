-- The crane's rope: two hoses 1 m down along -y exactly, stretched to the rope's length.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").rope())
