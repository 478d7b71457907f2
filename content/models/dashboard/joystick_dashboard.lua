-- The joystick dashboard's dash, in red, with the stick's socket in the middle: it aims a tool, and has no button.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"
local layout = require("vehicle_dimensions").dashboard

return parts.model(dash.console { paint = palette.red, hood = palette.slate, stick = layout.aimStick })
