-- The hard hat on the crane dashboard's left corner, about the corner's place, until a decoration takes its place.
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.hard_hat { center = { 0.02, 0.008, -0.01 }, scale = 0.15 })
