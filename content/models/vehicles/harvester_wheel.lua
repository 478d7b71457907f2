-- The combine harvester's wheel (vehicle_bodies/harvester).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/harvester").wheel())
