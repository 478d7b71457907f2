-- The school bus, yellow under a white roof, its door open (the leaves are school_bus_door). Its wheels are
-- city_bus_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/school_bus")())
