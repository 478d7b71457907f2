-- A traffic city car, orange with a cream roof.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").compact(palette.orange, palette.cream))
