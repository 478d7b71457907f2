-- The tow bar's clamp, its origin on the grip point (see vehicle_bodies/pickup_tow_bar).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup_tow_bar").clamp())
