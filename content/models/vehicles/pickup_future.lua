-- The pickup in its "pickupFuture" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup")(require("skin_looks").pickupFuture))
