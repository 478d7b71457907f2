-- The fire truck: a red cab with a light bar, a locker body with a white band, a ladder on its roof. The water gun is
-- fire_truck_turret and fire_truck_barrel; the wheels are truck_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/fire_truck")())
