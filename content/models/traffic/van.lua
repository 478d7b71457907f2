-- A delivery van in the traffic, white with a teal stripe.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").van(palette.white, palette.teal))
