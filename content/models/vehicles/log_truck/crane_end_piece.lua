-- The crane's end piece, hanging from the tip: 0.45 m down to the rotator knuckle.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").end_piece())
