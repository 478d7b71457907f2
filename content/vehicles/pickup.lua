-- The pickup: a car a little heavier and stronger, on stiffer springs, with a longer body.
local rig = require "vehicle_rig"
local dims = require("vehicle_dimensions").pickup

local pickup = rig.vehicle {
  name = "Pickup", dashboard = "car_dashboard",
  type = "Pickup", dims = dims, model = "pickup", wheel = "pickup_wheel",
  tuning = rig.with(rig.car, {
    mass = 1800, comHeight = 0.55, power = 24, brakeTorque = 1700,
    spring = { force = 11000 }, damper = { bump = 600, rebound = 720 },
  }),
  footprint = { width = 1.94, length = 4.3, z = -0.05 }, roof = 1.86,
}
return pickup
