-- Level 1, the car: up the main street, over the crossing, straight into a bay. Holding the wheel without turning it
-- wins.
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local car, carSkin = fleet.car { position = { 2, 0.05, -38 } }

return level.scene {
  name = "Level01", seconds = 40,
  place = { town.place {} },
  vehicles = { car },
  steps = { level.park { vehicle = carSkin, position = { 2, 0, 48 } } },
}
