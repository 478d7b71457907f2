-- The combine harvester's door (vehicle_bodies/harvester).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/harvester").door())
