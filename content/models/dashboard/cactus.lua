-- The potted cactus that stands on the drive dashboard's left corner until a decoration takes its place.
local parts = require "vehicle_parts"
local dash = require "dashboard_parts"

return parts.model(dash.cactus { center = { 0, 0, 0 } })
