-- The fire truck in its "fireTruckHeritage" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/fire_truck")(require("skin_looks").fireTruckHeritage))
