-- A box lorry in the traffic, a red cab and a blue band on its white box.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(require("traffic_bodies").truck(palette.red, palette.blue))
