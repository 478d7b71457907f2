-- The chrome ring round a command button, in the dash's face; it stands only where a dashboard has a button.
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.button_bezel { center = { 0, 0, 0 } })
