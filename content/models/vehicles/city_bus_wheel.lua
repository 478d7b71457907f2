-- The city bus's wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/city_bus_wheel")())
