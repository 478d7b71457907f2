-- Level 2, the car: up the main street, right at the first crossing, left up the side street, and into the petrol
-- station's forecourt, beside the pumps.
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local car, carSkin = fleet.car { position = { 2, 0.05, -26 } }

return level.scene {
  name = "Level02", seconds = 45,
  place = { town.place {} },
  vehicles = { car },
  steps = {
    level.park { vehicle = carSkin, position = { 51.2, 0, 42 }, extra = { 0.6, 0, 1.2 }, task = "ReachGasStation" },
  },
}
