-- The log trailer: a bed of log stakes on two axles and a drawbar to the truck's hitch. Its wheels are truck_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_trailer")())
