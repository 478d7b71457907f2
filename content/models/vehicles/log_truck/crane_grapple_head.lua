-- The grapple's head round its rotator, centred on its origin, with the jaws' hinge pins.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").grapple_head())
