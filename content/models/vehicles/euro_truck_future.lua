-- The euro truck in its "euroTruckFuture" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/euro_truck")(require("skin_looks").euroTruckFuture))
