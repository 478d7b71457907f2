-- The police car in its "policeClassic" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/police_car")(require("skin_looks").policeClassic))
