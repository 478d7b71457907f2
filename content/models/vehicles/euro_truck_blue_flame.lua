-- The euro truck in its "euroTruckBlueFlame" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/euro_truck")(require("skin_looks").euroTruckBlueFlame))
