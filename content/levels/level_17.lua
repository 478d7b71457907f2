-- Level 17, the tow bar: a car has broken down on the main street's right lane, its bonnet up; back the pickup up to
-- it until the bar can grip its front bumper, then tow it up the street, right at the second crossing, and leave it
-- in the marked bay on the cross street's right lane.
local fleet = require "fleet"
local level = require "level"
local props = require "props"
local town = require "town"

-- The pickup waits ahead of the car, facing away from it: a few metres of reversing bring the grip points together.
local pickup, pickupSkin = fleet.pickupRigidHitch { position = { 2, 0.05, 40 } }
local car, carSkin = fleet.brokenCar { position = { 2, 0.05, 30 } }

return level.scene {
  name = "Level17", seconds = 100,
  place = { town.place { extra = {
    -- A warning triangle's worth of cones behind the broken-down car.
    props.cones { from = { 0.8, 24 }, to = { 3.2, 24 }, every = 1.2 },
  } } },
  vehicles = { pickup, car },
  -- Along the cross street the camera looks east from behind the pair.
  cameraZones = {
    level.cameraZone { at = { 8, 0, 64 }, size = { 4, 8 }, angle = 90 },
  },
  steps = {
    -- Backing up to the car, the camera looks south over the pickup at it.
    level.towTake { vehicle = pickupSkin, car = carSkin, position = { 2, 0, 30 }, cameraAngle = 180 },
    level.towDrop { vehicle = pickupSkin, position = { 22, 0, 62 }, yaw = 90, task = "ReachTowYard" },
  },
}
