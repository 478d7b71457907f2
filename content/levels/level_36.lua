-- Level 36, the car at a crossing with lights: up the main street and over the first crossing while the cross
-- street's traffic waits at red, then into a bay. The lights give the main street 14 s of green from the start, and
-- the cross street 9 s after that.
local fleet = require "fleet"
local level = require "level"
local town = require "town"
local traffic = require "town_traffic"

local car, carSkin = fleet.car { position = { 2, 0.05, -38 } }

local east, eastLight = traffic.light { name = "EastboundLight", at = { -5, 14.6 }, yaw = 90, stop = { -7.5, 18 },
                                        red = true }
local west, westLight = traffic.light { name = "WestboundLight", at = { 5, 25.4 }, yaw = -90, stop = { 7.5, 20.8 },
                                        red = true }
local north, northLight = traffic.light { name = "NorthboundLight", at = { 5, 14 }, yaw = 0, stop = { 2, 13 } }
local south, southLight = traffic.light { name = "SouthboundLight", at = { -5, 26 }, yaw = 180, stop = { -2, 27 } }

local streetTraffic = traffic.scene {
  roads = {
    { traffic.road { name = "Eastbound", lane = { { -58, 18 }, { 38, 18 }, { 38, -48 } }, every = 5, dispersion = 1.5,
                     max = 7, prerun = 14 } },
    { traffic.road { name = "Westbound", lane = { { 42, -48 }, { 42, 20.8 }, { -58, 20.8 } }, every = 6, dispersion = 2,
                     max = 7, prerun = 14 } },
  },
  pieces = {
    east, west, north, south,
    traffic.cycle { start = { go = { northLight, southLight }, stop = { eastLight, westLight } }, steps = {
      { 14, go = { eastLight, westLight }, stop = { northLight, southLight } },
      { 9, go = { northLight, southLight }, stop = { eastLight, westLight } },
    } },
  },
}

return level.scene {
  name = "Level36", seconds = 45,
  place = { town.place {} },
  vehicles = { car },
  traffic = streetTraffic,
  steps = { level.park { vehicle = carSkin, position = { 2, 0, 48 }, camera = "Car1" } },
}
