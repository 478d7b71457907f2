-- Level 17, the tow bar: a car has broken down on the main street's right lane, its bonnet up; back the pickup up to
-- it until the bar can grip its front bumper, then tow it up the street, right at the second crossing, and leave it
-- in the marked bay on the cross street's right lane; then drive on to the next bay and watch the bar let it down.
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
  -- Short of the crossing the camera turns to look east, so that the yard's bay shows round the corner before the
  -- player has to turn into the cross street.
  cameraZones = {
    level.cameraZone { at = { 2.5, 0, 52 }, size = { 6, 6 }, angle = 90 },
  },
  steps = {
    -- Backing up to the car, the camera looks south over the pickup at it.
    level.towTake { vehicle = pickupSkin, car = carSkin, position = { 2, 0, 30 }, cameraAngle = 180 },
    level.towDrop { vehicle = pickupSkin, position = { 22, 0, 62 }, yaw = 90, task = "ReachTowYard" },
    -- Driving off, the player sees the bar set the car down behind the pickup.
    level.park { vehicle = pickupSkin, position = { 36, 0, 62 }, yaw = 90, task = "ReachGreenArea", cameraAngle = 90 },
  },
}
