-- Level 18, a longer tow: up the main street, right at the first crossing and left up the side street, where a car
-- has broken down on the right lane past the crossing; pass it, pull in ahead of it and back up to it. Then tow it on
-- up the side street, left along the second cross street and left again down the main street, and leave it in the
-- marked bay on the main street's far lane; then drive on to the next bay and watch the bar let it down.
local fleet = require "fleet"
local level = require "level"
local props = require "props"
local town = require "town"
local pickups = require "pickups"

local pickup, pickupSkin = fleet.pickupRigidHitch { position = { 2, 0.05, -10 } }
local car, carSkin = fleet.brokenCar { position = { 42, 0.05, 36 } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 2, -4 }, { 9.8, 18 }, { 35.9, 19.7 }, { 41.2, 44.9 }, { 42, 53.4 }, { 24.6, 66 }, { -1, 61.9 }, { -2, 35.3 },
} }

return level.scene {
  name = "Level18", seconds = 150,
  place = { gears, town.place { extra = {
    props.cones { from = { 40.8, 30 }, to = { 43.2, 30 }, every = 1.2 },
  } } },
  vehicles = { pickup, car },
  cameraZones = {
    -- East along the first cross street, then north up the side street.
    level.cameraZone { at = { 12, 0, 18 }, size = { 4, 8 }, angle = 90 },
    level.cameraZone { at = { 40, 0, 27 }, size = { 8, 4 }, angle = 0 },
    -- Passing the car on the left lane, the camera swings round to look back over the pickup at it, for backing up.
    level.cameraZone { at = { 38.5, 0, 40 }, size = { 2.5, 4 }, angle = 180 },
    -- With the car on the bar: west along the second cross street, then south down the main street.
    level.cameraZone { at = { 32, 0, 66 }, size = { 4, 8 }, angle = -90 },
    level.cameraZone { at = { -2, 0, 59 }, size = { 4, 3 }, angle = 180 },
  },
  steps = {
    level.towTake { vehicle = pickupSkin, car = carSkin, position = { 42, 0, 36 }, camera = "Car1" },
    level.towDrop { vehicle = pickupSkin, position = { -2, 0, 45.7 }, yaw = 180, task = "ReachTowYard" },
    -- Driving off, the player sees the bar set the car down behind the pickup.
    level.park { vehicle = pickupSkin, position = { -2, 0, 33 }, yaw = 180, task = "ReachGreenArea",
                 cameraAngle = 180 },
  },
}
