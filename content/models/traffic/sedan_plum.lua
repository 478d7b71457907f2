-- A traffic saloon, plum with a yellow roof stripe.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").sedan(palette.plum, palette.yellow))
