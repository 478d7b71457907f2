-- A traffic saloon, red with a white roof stripe.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").sedan(palette.red, palette.white))
