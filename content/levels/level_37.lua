-- Level 37, the car and the tram: up the main street to the tram line on the market's cross street, wait for the
-- tram to pass (touching it loses the level), then on into the bay before the car park. A tram leaves the west end
-- every 14 s; the first passes the main street about 8 to 12 s in.
local fleet = require "fleet"
local level = require "level"
local town = require "town"
local traffic = require "town_traffic"

local car, carSkin = fleet.car { position = { 2, 0.05, -38 } }

local tramLine = traffic.scene {
  roads = {
    { traffic.road { name = "TramLine", type = "Tram", lane = { { -58, 64 }, { 40, 64 }, { 40, -48 } }, radius = 9,
                     every = 14, max = 3, gap = 25 } },
  },
  pieces = {
    traffic.rails { from = { -60, 64 }, to = { 31, 64 } },
    traffic.rails { from = { 40, 55 }, to = { 40, -50 } },
  },
}

return level.scene {
  name = "Level37", seconds = 60,
  place = { town.place { carPark = false } },
  vehicles = { car },
  traffic = tramLine,
  steps = { level.park { vehicle = carSkin, position = { 2, 0, 76 }, camera = "Car1", task = "ReachMarket" } },
}
