-- The water gun's barrel, which tilts about its x axis between the turret's arms and points along +z: a pivot
-- drum, a chrome pipe tapering to a brass nozzle 1.15 m out, and a handle on top.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/fire_truck_barrel")())
