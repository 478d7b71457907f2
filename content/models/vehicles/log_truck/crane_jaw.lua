-- One jaw of the grapple, hinged on x at its origin, its tines curving down and back towards -z; the other
-- jaw is this one mirrored along z.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").jaw())
