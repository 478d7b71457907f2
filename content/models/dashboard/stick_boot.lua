-- The rubber boot round the foot of a joystick's stick, about the stick's pivot.
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.stick_boot())
