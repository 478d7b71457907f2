-- The pickup's wheel: a wide knobbly tyre on a steel rim.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup_wheel")())
