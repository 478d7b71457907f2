-- A traffic city car, yellow with a white roof.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").compact(palette.yellow, palette.white))
