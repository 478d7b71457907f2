-- The joystick dashboard's dash, in red, with the stick's socket in the middle between two vents: it aims a tool, and
-- has no button.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"
local layout = require("vehicle_dimensions").dashboard

return parts.model(dash.console {
  paint = palette.red, hood = palette.slate, stick = layout.aimStick,
  vents = { { center = { -0.4, 0.3, 0 }, width = 0.16, height = 0.07, slats = 5 },
            { center = { 0.4, 0.3, 0 }, width = 0.16, height = 0.07, slats = 5 } },
  lamps = { { center = { 0.4, 0.17, 0.01 }, colors = { "4BE07A", palette.red } } },
})
