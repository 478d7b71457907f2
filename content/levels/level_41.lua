-- Level 41, the car: lose the police. A patrol car circles the block north-east of the first crossing, a parked one
-- watches the main street beyond it, and each sweeps the road ahead of it with its spotlight: a car caught in a beam
-- for a moment is caught for good. Up the main street to the crossing, wait there for the patrol to turn north, then
-- east along the cross street, round into the side street and down it to the lock-up at its far end, whose door
-- rolls up as the level begins and rolls down behind the car.
local chase = require "chase"
local fleet = require "fleet"
local level = require "level"
local parts = require "vehicle_parts"
local scenery = require "scenery"
local town = require "town"

local car, carSkin = fleet.car { position = { 2, 0.05, -42 } }

-- The spotlight of a police car: what it lights ahead of it, and round the car itself, sees the player.
local glare = scenery.model {
  parts.box { center = { 0, 0.03, 5.5 }, size = { 3.2, 0.02, 9 }, color = "FFE27A90", finish = "glow" },
}
-- Seen through: the road shows under the light.
glare.materials = { "materials/matte", "materials/gloss", "materials/glass", "materials/light_streak",
                    "materials/contact_shadow" }
local function spotlight()
  return object { name = "Spotlight", layer = "IgnoreRaycast", components = {
    MeshRenderer { model = glare, castShadows = false },
    BoxCollider { trigger = true, size = { 3.2, 2, 9 }, center = { 0, 1, 5.5 } },
    BoxCollider { trigger = true, size = { 2.6, 2, 5 }, center = { 0, 1, -1.95 } },
    FailTrigger { delay = 0.3 },
  } }
end

local beat, beatPiece = chase.road { name = "PatrolBeat", loop = true,
                                     points = { { 38, 22 }, { 2, 22 }, { 2, 62 }, { 38, 62 } } }
local patrol, patrolCar = chase.car { name = "Patrol", look = "police", at = { 22, 22 }, yaw = -90, speed = 7,
                                      extra = { spotlight() } }
local beatGroup = SpecialTrafficController {
  trafficPath = beatPiece, isCirclePath = true, trafficVehicles = { patrolCar },
  speedCurve = { keys = { { time = 0, value = 1 }, { time = 1, value = 1 } } },
}
local watch = chase.car { name = "Watch", look = "police", at = { -2, 36 }, yaw = 180, extra = { spotlight() } }

local hideout, open, close = chase.hideout { at = { 40, 0, -53 }, yaw = 180 }
local bay = level.park { vehicle = carSkin, position = { 40, 0, -53.4 }, yaw = 180, task = "HideFromPolice",
                         extra = { 0.4, 0, 0.6 } }

-- As the level begins the patrol sets off and the lock-up's door rolls up; once the car is in, it rolls down.
local openDoor, startPatrol = VeltweenHandler { tweenAnimation = open }, StartSpecialTrafficHandler {
  controller = beatGroup }
local onStart = MiniScenarioController { timeToFinishScenario = 0, handlerInfos = {
  { delayBeforeStart = 0, handler = startPatrol }, { delayBeforeStart = 0.4, handler = openDoor },
} }
local closeDoor = VeltweenHandler { tweenAnimation = close }
local freezeCar = FreezeVehicleHandler { freezeInfos = { { freezableVehicles = { carSkin.info } } } }
local onHidden = MiniScenarioController { timeToFinishScenario = 1.4, handlerInfos = {
  { delayBeforeStart = 0, handler = freezeCar }, { delayBeforeStart = 0.1, handler = closeDoor },
} }
bay.info.startController = onStart
bay.info.finishController = onHidden
local script = object { name = "Script", components = { beatGroup, openDoor, startPatrol, onStart, closeDoor,
                                                        freezeCar, onHidden } }

return level.scene {
  name = "Level41", seconds = 80,
  place = { town.place { extra = { hideout } } },
  vehicles = { car, patrol, watch, beat, script },
  cameraZones = {
    level.cameraZone { at = { 4, 0, 20 }, size = { 6, 8 }, angle = 80, seconds = 1 },
    level.cameraZone { at = { 36, 0, 20 }, size = { 6, 8 }, angle = 170, seconds = 1 },
  },
  steps = { bay },
}
