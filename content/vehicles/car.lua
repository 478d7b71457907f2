-- The player's first car: the car tuning as it stands.
local rig = require "vehicle_rig"
local dims = require("vehicle_dimensions").car

local car = rig.vehicle {
  name = "Car", dashboard = "car_dashboard",
  type = "Car", tuning = rig.car, dims = dims, model = "car", wheel = "car_wheel",
  footprint = { width = 1.86, length = 3.8, z = 0 }, roof = 1.7,
}
return car
