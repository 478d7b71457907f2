-- The tow bar's beam, 1 m along +z from its hitch end, which the bar stretches (see vehicle_bodies/pickup_tow_bar).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup_tow_bar").beam())
