-- Level 4, the police car: up the main street between two lines of cones that scatter when touched, right at the
-- market's crossing, to the crash site that blocks the street beyond; once parked there the camera looks at it.
local fleet = require "fleet"
local level = require "level"
local props = require "props"
local town = require "town"
local pickups = require "pickups"

local car, carSkin = fleet.policeCar { position = { 2, 0.05, -12 } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 2, -6 }, { 2, 4.6 }, { 2, 15.3 }, { 2, 25.9 }, { 2, 36.6 }, { 2, 47.2 }, { 2.4, 57.7 }, { 11, 62 },
} }

-- Parked at the crash, the camera turns to the wreck for a moment before the level ends.
local wreck = object { name = "Wreck", position = { 27, 1, 64.5 } }
local lookAtWreck = CameraFollowHandler { followTransform = wreck, startDuration = 0.6, followDuration = 1.2,
                                          maxAllowedAngle = 20 }
local atTheCrash = MiniScenarioController { timeToFinishScenario = 1.6,
                                            handlerInfos = { { delayBeforeStart = 0.1, handler = lookAtWreck } } }
wreck.components = { lookAtWreck, atTheCrash }
local bay = level.park { vehicle = carSkin, position = { 16, 0, 62 }, yaw = 90, extra = { 0.8, 0, 1.6 },
                         task = "ReachCrashSite", cameraAngle = 25 }
bay.info.finishController = atTheCrash

return level.scene {
  name = "Level04", seconds = 50,
  place = { gears, town.place { extra = {
    props.cones { from = { -0.6, 34 }, to = { -0.6, 56 }, every = 2.75, loose = true },
    props.cones { from = { 4.6, 34 }, to = { 4.6, 56 }, every = 2.75, loose = true },
    props.crash_site { at = { 27, 0, 64.5 }, yaw = 90 },
  } } },
  vehicles = { car, wreck },
  -- Up the main street the camera stands left of it and looks a little right, towards the corner the crash lies
  -- beyond; round the corner it looks east along the street to the crash, not over the houses south of it.
  cameraZones = { level.cameraZone { at = { 5, 0, 64 }, size = { 4, 8 }, angle = 95, seconds = 1 } },
  steps = { bay },
}
