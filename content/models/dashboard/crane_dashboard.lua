-- The crane dashboard's dash, in a working machine's yellow: the stick's socket with its four arrows left of the
-- middle, a column of lamps on the right, a vent on the left and hazard stripes below. The stick with its boot, its
-- lamp, the big action button on the right and the hard hat on top are models of their own.
local palette = require "palette"
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"
local layout = require("vehicle_dimensions").dashboard

return parts.model(dash.console {
  paint = palette.yellow, hood = palette.slate, stick = layout.craneStick, hazard = true,
  -- Beside the button, the crane's power, load and warning lamps; under the hard hat, a vent.
  lamps = { { center = { 0.475, 0.27, 0.01 }, colors = { "4BE07A", palette.yellow, palette.red } } },
  vents = { { center = { -0.44, 0.3, 0 }, width = 0.12, height = 0.07, slats = 4 } },
})
