-- The car's drive dashboard, in red: a speedometer and a rev counter in a dark hood, a vent, the gear gate and a
-- cactus on top. The steering wheel, the gear lever, the needles and the command button are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body { paint = palette.red, hood = palette.slate, ornament = true, gauges = dash.gauges.car })
