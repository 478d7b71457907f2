-- Level 40, the police car: follow the getaway car. It pulls out ahead of the patrol car on the main street, runs
-- north, east along the upper cross street and south down the side street to the roadblock at its far end, slowing
-- down when the police fall behind and speeding up when they close in; a red arrow bobs over it, the needle over the
-- patrol car points at it, and the chase ends in the bay behind it at the roadblock. Once parked, the camera turns
-- to the stopped car while its trails die away.
local chase = require "chase"
local fleet = require "fleet"
local level = require "level"
local props = require "props"
local town = require "town"

local car, carSkin = fleet.policeCar { position = { 2, 0.05, -42 } }
local compass, needle = chase.compass()
carSkin.children[#carSkin.children + 1] = compass

local road, piece = chase.road { name = "GetawayRoad",
                                 points = { { 2, -24 }, { 2, 62 }, { 38, 62 }, { 38, -30 } } }
local marker = chase.marker()
local streaks, trails = chase.tailTrails()
local suspect, suspectCar, suspectBody = chase.car { name = "GetawayCar", look = "suspect", road = road, speed = 9,
                                                     extra = { marker, streaks } }

local bay = level.park { vehicle = carSkin, position = { 38, 0, -19.6 }, yaw = 180, task = "FollowSuspect",
                         extra = { 0.6, 0, 1 } }
local single = SingleTrafficHandler { trafficVehicle = suspectCar, vehiclePath = piece }
local follow = ChaseTrafficHandler {
  arrowFX = marker, startedHandler = bay.info.scenarioHandler, trafficVehicle = suspectCar,
  playerVehicle = carSkin.info, distance = { min = 12, max = 45 }, speedFactor = { min = 0.35, max = 1 },
  trails = trails, distanceRange = { min = 10, max = 40 }, trailsTimeRange = { min = 0.25, max = 0.8 },
  modifyPerSpeed = { min = 1, max = 0.5 },
}

-- As the chase starts the needle grows in and points at the getaway car; once it is caught the camera looks at it.
local aim = VeltweenAnimation { duration = 0.05, onSetEndState = { call(needle, "SetTarget", suspectBody) } }
local pointAtSuspect = VeltweenHandler { tweenAnimation = aim }
local onStart = MiniScenarioController { timeToFinishScenario = 0, handlerInfos = {
  { delayBeforeStart = 0, handler = pointAtSuspect },
} }
local hide = VeltweenAnimation { duration = 0.05, onSetEndState = { call(needle, "ResetTarget") } }
local dropNeedle = VeltweenHandler { tweenAnimation = hide }
local caught = object { name = "CaughtCar", position = { 38, 1, -32 } }
local lookAtIt = CameraFollowHandler { followTransform = caught, startDuration = 0.6, followDuration = 1.4,
                                       maxAllowedAngle = 20 }
local onCaught = MiniScenarioController { timeToFinishScenario = 1.8, handlerInfos = {
  { delayBeforeStart = 0, handler = dropNeedle },
  { delayBeforeStart = 0.1, handler = lookAtIt },
} }
local script = object { name = "Script", components = { aim, pointAtSuspect, onStart, hide, dropNeedle, onCaught,
                                                        lookAtIt }, children = { caught } }
bay.info.startController = onStart
bay.info.finishController = onCaught

return level.scene {
  name = "Level40", seconds = 75,
  place = { town.place { extra = {
    props.barrier { at = { 38, 0, -36.5 }, width = 7.6 },
    props.cones { from = { 36.6, -34.5 }, to = { 43.4, -34.5 }, every = 1.7 },
  } } },
  vehicles = { car, suspect, road, script, object { name = "Chase", components = { single, follow } } },
  waitForScenario = { single },
  cameraZones = {
    level.cameraZone { at = { 2, 0, 58 }, size = { 8, 6 }, angle = 95, seconds = 1 },
    level.cameraZone { at = { 34, 0, 64 }, size = { 6, 8 }, angle = 185, seconds = 1 },
  },
  steps = { bay },
}
