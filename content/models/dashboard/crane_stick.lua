-- The joystick's stick, about its pivot in the boot: a chrome shaft and a big red ball along +y, which the dashboard
-- turns towards the driver.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.stick { length = 0.16, ball = 0.085, color = palette.red })
