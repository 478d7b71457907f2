-- A traffic hatchback, blue with a white roof panel.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").hatch(palette.blue, palette.white))
