-- The forklift's drive dashboard, in the forklift's green: the car's layout. The steering wheel, the gear lever, the
-- needles, the two fork buttons and the cactus on top are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body { paint = palette.leaf, hood = palette.slate, gauges = dash.gauges.car })
