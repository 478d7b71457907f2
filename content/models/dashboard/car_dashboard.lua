-- The car's drive dashboard, in red: two gauges in a dark hood, a vent, the gear gate and a cactus on top. The
-- steering wheel, the gear lever and the command button are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body {
  paint = palette.red, hood = palette.slate, ornament = true,
  gauges = { { at = { -0.43, 1.9 }, radius = 0.34, reading = 25, icon = "speed" },
             { at = { 0.43, 1.9 }, radius = 0.34, reading = -50, icon = "fuel" } },
})
