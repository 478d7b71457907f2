-- The pickup in its "pickupClassic" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup")(require("skin_looks").pickupClassic))
