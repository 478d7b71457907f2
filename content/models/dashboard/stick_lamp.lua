-- The lamp round the stick's socket while the stick answers: a green ring.
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.lamp_ring { radius = 0.121, width = 0.014, color = "4BE07A" })
