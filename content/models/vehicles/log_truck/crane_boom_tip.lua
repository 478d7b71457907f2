-- The crane's boom tip, which slides out beyond the telescope: 0.5 m along +z to its pulley head.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").boom_tip())
