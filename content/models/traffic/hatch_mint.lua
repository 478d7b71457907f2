-- A traffic hatchback, mint with a cream roof panel.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").hatch(palette.teal, palette.cream))
