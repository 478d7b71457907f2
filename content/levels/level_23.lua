-- Level 23, the fire truck: a car is burning at the kerb on the main street. Race up the street to the bay behind
-- it, then aim the water gun with the stick until the flames are out.
local fire = require "fire"
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local truck, truckSkin = fleet.fireTruck { position = { 1.8, 0.05, -44 } }
local car, burning = fire.car { at = { -2.1, 0, 0 }, putOut = 2.5 }

return level.scene {
  name = "Level23", seconds = 90,
  place = { town.place {}, car },
  vehicles = { truck },
  steps = {
    level.park { vehicle = truckSkin, position = { 1.8, 0, -16 }, extra = { 0.8, 0, 1.6 }, task = "ReachFire",
                 camera = "EuroTruck1" },
    -- Between the truck and the car, so that the camera behind the truck sees its stream reach the flames.
    level.fire { vehicle = truckSkin, fires = { burning }, at = { 0, 1, -8 } },
  },
}
