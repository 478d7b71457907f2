-- Level 2, the car: up the main street, right at the first crossing, left up the side street, and into the petrol
-- station's forecourt, in the bay beside the pumps and clear of the canopy, which would hide the car from the camera.
local fleet = require "fleet"
local level = require "level"
local town = require "town"
local pickups = require "pickups"

local car, carSkin = fleet.car { position = { 2, 0.05, -26 } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 2, -20 }, { 2, -6.8 }, { 2, 6.3 }, { 6.7, 17.6 }, { 19.8, 18 }, { 33, 18 }, { 41.8, 25.7 }, { 48, 37.1 },
} }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level02", seconds = 45,
  place = { gears, town.place {} },
  vehicles = { car },
  -- The first turn: the lesson on steering, as the car comes up to the crossing; and short of the bay the game all
  -- but stops and shows how to brake: let go of the wheel.
  tutorialZones = {
    level.tutorialZone { type = "Steering", at = { 2, 0, 8 }, size = { 8, 3 } },
    level.tutorialZone { type = "Stop", at = { 48.3, 0, 37 }, size = { 5, 3 } },
  },
  -- Along the cross street the camera looks east from behind the car, not over the houses south of it, and swings
  -- back once the car is up the side street.
  cameraZones = {
    level.cameraZone { at = { 12, 0, 20 }, size = { 4, 8 }, angle = 95 },
    level.cameraZone { at = { 40, 0, 31 }, size = { 8, 4 }, angle = 0 },
  },
  steps = {
    level.park { vehicle = carSkin, position = { 48.4, 0, 42 }, extra = { 0.6, 0, 1.2 }, task = "ReachGasStation" },
  },
}
