-- The crane dashboard's dash, in a working machine's yellow: the stick's socket with its four arrows left of the
-- middle and a hard hat on top. The stick, its lamp and the big action button on the right are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"
local layout = require("vehicle_dimensions").dashboard

return parts.model(dash.console {
  paint = palette.yellow, hood = palette.slate, stick = layout.craneStick, ornament = "hard_hat",
})
