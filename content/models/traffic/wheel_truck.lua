-- A box lorry's wheel, built for the right side.
local parts = require "vehicle_parts"
local bodies = require "traffic_bodies"

return parts.model(bodies.wheel(0.48, 0.36))
