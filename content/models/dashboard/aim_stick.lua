-- The joystick dashboard's stick, about its pivot in the boot: as the crane's, with a yellow ball that stands out
-- on the red dash.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.stick { length = 0.16, ball = 0.085, color = palette.yellow })
