-- The car's drive dashboard, in red: a speedometer and a rev counter in a dark hood, a vent and the gear gate. The
-- steering wheel, the gear lever, the needles, the command button and the cactus on top are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body { paint = palette.red, hood = palette.slate, gauges = dash.gauges.car })
