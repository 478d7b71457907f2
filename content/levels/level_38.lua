-- Level 38, the truck at a level crossing: north through the port to the rails across the apron, where the barriers
-- come down and the bells ring while a train goes by (touching it loses the level), then on to the third dock. The
-- first train comes about 13 s in and the next 30 s after.
local fleet = require "fleet"
local level = require "level"
local port = require "port"
local traffic = require "town_traffic"

local truck, truckSkin = fleet.euroTruck { position = { 2, 0.05, -30 } }

local railway = traffic.scene {
  roads = {
    { traffic.road { name = "Railway", type = "Train", lane = { { -95, 64 }, { 95, 64 } }, first = 10, every = 30,
                     max = 2, gap = 60 } },
  },
  pieces = {
    traffic.rails { from = { -70, 64 }, to = { 34, 64 } },
    traffic.crossing { at = { 0, 64 }, width = 8.4, reach = 50 },
  },
}

return level.scene {
  name = "Level38", seconds = 75,
  place = { port.place {} },
  vehicles = { truck },
  traffic = railway,
  steps = {
    level.park { vehicle = truckSkin, position = { -5.2, 0, 78 }, extra = { 0.8, 0, 1.5 }, camera = "EuroTruck1",
                 task = "ReachWarehouse" },
  },
}
