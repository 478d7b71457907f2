-- The trucks' drive dashboard, in blue: the car's layout with a slower speedometer. The steering wheel, the gear
-- lever, the needles and the command button are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body { paint = palette.blue, hood = palette.slate, gauges = dash.gauges.truck })
