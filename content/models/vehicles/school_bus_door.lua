-- A leaf of the school bus's folding door, half the opening wide.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").schoolBus

return parts.model(require("vehicle_bodies/city_bus_door")(dims.doors[1].width / 2))
