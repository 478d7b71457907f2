-- The taxi in its "taxiClassic" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/taxi")(require("skin_looks").taxiClassic))
