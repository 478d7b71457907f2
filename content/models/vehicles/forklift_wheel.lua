-- The forklift's front wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/forklift_wheel")())
