-- The crane's turntable: a slewing ring and a post up to the main boom's pivot at (0, 1.1, 0).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").turntable())
