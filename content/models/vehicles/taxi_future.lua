-- The taxi in its "taxiFuture" skin (skin_looks), the body alone.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/taxi")(require("skin_looks").taxiFuture))
