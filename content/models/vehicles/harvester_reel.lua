-- The combine harvester's reel (vehicle_bodies/harvester).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/harvester").reel())
