-- The tractor unit: the truck tuning on six wheels, and the semi-trailer's coupling at its fifth wheel. The cab and
-- the frame are separate hulls, kept clear of a coupled trailer's floor.
local rig = require "vehicle_rig"
local dims = require("vehicle_dimensions").euroTruck

local truck = rig.vehicle {
  name = "EuroTruck", dashboard = "truck_dashboard",
  type = "EuroTruck", dims = dims, model = "euro_truck", wheel = "truck_wheel",
  tuning = rig.truck,
  hulls = {
    { center = { 0, 1.62, 1.15 }, size = { 2.3, 2.15, 3.5 } },
    { center = { 0, 0.78, -1.72 }, size = { 2.3, 0.45, 2.25 } },
  },
  footprint = { width = 2.5, length = 5.9, z = 0.02 }, roof = 3.2,
  hitch = dims.fifthWheel, coupling = true,
}
return truck
