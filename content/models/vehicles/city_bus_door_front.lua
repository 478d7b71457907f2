-- A leaf of the city bus's front door, half the opening wide.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").cityBus

return parts.model(require("vehicle_bodies/city_bus_door")(dims.doors[1].width / 2))
