-- The water gun's turret, which turns about its y axis on the fire truck's roof: a round base and a yoke whose
-- arms hold the barrel's pivot.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/fire_truck_turret")())
