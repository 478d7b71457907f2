-- The tow bar's mount under the pickup's rear bumper (see vehicle_bodies/pickup_tow_bar).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup_tow_bar").mount())
