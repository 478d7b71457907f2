-- The trucks' drive dashboard, in blue: the car's layout with a third gauge for the air brakes. The steering wheel,
-- the gear lever and the command button are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.body {
  paint = palette.blue, hood = palette.slate,
  gauges = { { at = { -0.62, 1.82 }, radius = 0.3, reading = 40, icon = "speed" },
             { at = { 0, 2.02 }, radius = 0.3, reading = -20 },
             { at = { 0.62, 1.82 }, radius = 0.3, reading = -60, icon = "fuel" } },
})
