-- The city bus, teal and white, its doors open (the leaves are city_bus_door_front and _rear). Its wheels are
-- city_bus_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/city_bus")())
