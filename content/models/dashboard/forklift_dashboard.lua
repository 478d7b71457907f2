-- The forklift's drive dashboard, in the forklift's green: the car's layout with the cactus on top. The steering
-- wheel, the gear lever, the needles and the two fork buttons are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body { paint = palette.leaf, hood = palette.slate, ornament = true, gauges = dash.gauges.car })
