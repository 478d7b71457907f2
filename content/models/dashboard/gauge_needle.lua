-- A gauge's needle, one unit from its hub to the dial's rim; the dashboard scales it to each dial and turns it.
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.needle())
