-- Level 7, the truck and its trailer: north through the port past a forklift that shuttles beside the lane (touch it
-- and the level is lost), leave the trailer on the apron before the warehouse, and park the truck at the third dock.
local fleet = require "fleet"
local level = require "level"
local port = require "port"

local truck, truckSkin = fleet.euroTruck { position = { 2, 0.05, -30 } }
local trailer, trailerSkin = fleet.semiTrailer { position = { 2, 0.05, -34.45 } }
level.coupled(truckSkin, trailerSkin)

return level.scene {
  name = "Level07", seconds = 90,
  place = { port.place { extra = {
    level.hazard { piece = port.forklift { yaw = 0 }, from = { -6.6, 0, 4 }, to = { -6.6, 0, 34 }, seconds = 7 },
  } } },
  vehicles = { truck, trailer },
  steps = {
    level.uncouple { vehicle = truckSkin, position = { 0, 0, 58 }, extra = { 1.2, 0, 6.5 }, camera = "EuroTruck2" },
    level.park { vehicle = truckSkin, position = { -5.2, 0, 78 }, extra = { 0.8, 0, 1.5 }, camera = "EuroTruck1",
                 task = "ReachWarehouse" },
  },
}
