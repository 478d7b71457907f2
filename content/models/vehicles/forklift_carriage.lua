-- The forklift's fork carriage with its backrest and tines, which rides up and down the mast.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/forklift_carriage")())
