-- The level kit: a level is a scene with one root that carries the `Level`, its `ScenarioController` and its
-- countdown, the scenery of its place, the vehicles it is played with and one object per scenario step. A level
-- file names them:
--
--   local car, carSkin = fleet.car { position = {0, 0, 0} }
--   return level.scene {
--     name = "Level01", place = { town.place {} }, seconds = 40,
--     vehicles = { car },
--     steps = { level.park { vehicle = carSkin, position = {0, 0, 40} } },
--   }
local level = {}

-- A step's entry in the scenario and its object in the scene: the handler, played with `desc.vehicle` and seen from
-- the camera preset `desc.camera` (or `camera`) turned by `desc.cameraAngle` degrees (-10).
local function step(desc, handler, components, name, camera)
  return {
    info = { scenarioHandler = handler, vehicle = desc.vehicle.info, cameraPresetType = desc.camera or camera,
             rotateAngle = desc.cameraAngle or -10 },
    object = object { name = desc.name or name, position = desc.position or desc.hitch,
                      rotation = { 0, desc.yaw or 0, 0 }, components = components },
  }
end

--- A parking step: drive `vehicle` (a skin from the fleet) into the bay at `position`, turned by `yaw` degrees.
--- `extra` widens the bay ({x, y, z} m beyond the vehicle's own rectangle); `task` names the HUD's task text
--- (a `TaskType`, "ReachParkingArea" by default). The camera takes the preset `camera` ("Car1" by default), turned
--- by `cameraAngle` degrees (-10).
function level.park(desc)
  local handler = ParkingHandler {
    triggerTemplate = "levels/parking_zone", additionalSize = desc.extra, taskType = desc.task or "ReachParkingArea",
  }
  return step(desc, handler, { handler }, "Bay", "Car1")
end

--- A coupling step: reverse `vehicle` (a towing skin) up to `trailer` (the trailer's skin), whose king pin stands at
--- `hitch`; the step couples the two once the hitch points meet.
function level.couple(desc)
  local handler = CouplingHandler {
    visualZoneTemplate = "levels/coupling_zone", bounds = desc.trailer.bounds, trailer = desc.trailer.info,
    updateTriggerCount = true, taskType = desc.task or "PickUpTrailer",
  }
  return step(desc, handler, { handler }, "Hitch", "EuroTruck1")
end

--- An uncoupling step: park `vehicle` and what it tows in the bay at `position` (turned by `yaw`), then leave the
--- trailer there.
function level.uncouple(desc)
  local park = ParkingHandler { triggerTemplate = "levels/parking_zone", additionalSize = desc.extra }
  local handler = UncouplingHandler { parkingHandler = park, taskType = desc.task or "LeaveTrailerInGreenArea" }
  return step(desc, handler, { handler, park }, "DropBay", "EuroTruck1")
end

--- A truck that starts with its trailer coupled: `truck` and `trailer` are the two skins, the trailer placed behind.
function level.coupled(truck, trailer)
  truck.coupling.attachOnPlay = true
  truck.coupling.targetVehicleInfo = trailer.info
end

--- A moving hazard: `piece` (a scenery piece with its colliders) shuttles between `from` and `to` ({x, y, z}) every
--- `seconds`, and touching it fails the level.
function level.hazard(desc)
  local piece = desc.piece
  piece.position = desc.from
  local components = piece.components
  components[#components + 1] = Body { kinematic = true, useGravity = false }
  components[#components + 1] = FailCollider {}
  components[#components + 1] = VeltweenPosition {
    target = piece, startPosition = desc.from, endPosition = desc.to, duration = desc.seconds or 6,
    loopType = "PingPong", playOnAwake = true, easingMethod = "EaseInOut", easingType = "Sine",
  }
  return piece
end

--- A zone that swings the follow camera round as the driven vehicle enters it, so that it looks along a street that
--- turns instead of over the houses on the corner: to `angle` degrees about the level's up axis (0 looks along +z
--- from behind, 90 along +x), over `seconds` (1.2). `at` is the zone's centre on the ground, `size` its {x, z} in m.
function level.cameraZone(desc)
  return object {
    name = desc.name or "CameraZone", position = desc.at, layer = "IgnoreRaycast",
    components = {
      BoxCollider { trigger = true, size = { desc.size[1], 3, desc.size[2] }, center = { 0, 1.5, 0 } },
      CameraTrigger { overrideRotateAngle = true, rotateAngle = desc.angle, duration = desc.seconds or 1.2 },
    },
  }
end

--- A crane transfer step: with the jaw crane of `vehicle`, move `count` loads from the zone `from` into the zone
--- `into` (zones of cargo.zone). `task` names the HUD's text ("LoadCargo" by default); the camera takes `camera`
--- ("LogTruck1").
function level.transfer(desc)
  local handler = TransferCargoHandler {
    unloadContainer = desc.from.components[1], loadedContainer = desc.into.components[1],
    transferCargoCount = desc.count or 1, taskType = desc.task or "LoadCargo",
  }
  return step(desc, handler, { handler }, "Transfer", "LogTruck1")
end

--- A crane sorting step: with the jaw crane of `vehicle`, put `count` loads from the zones `from` each into the bin
--- of `into` that takes its kind. `task` is "SortGoods" by default, the camera "LogTruck2".
function level.sort(desc)
  local sources, bins = {}, {}
  for i, zone in ipairs(desc.from) do sources[i] = zone.components[1] end
  for i, zone in ipairs(desc.into) do bins[i] = zone.components[1] end
  local handler = SortingCargoHandler {
    unloadContainers = sources, loadedContainers = bins, transferCargoCount = desc.count or 1,
    taskType = desc.task or "SortGoods",
  }
  return step(desc, handler, { handler }, "Sorting", "LogTruck2")
end

--- A truck crane step: with the truck crane of `vehicle`, move `count` loads from the zones `from` into the zones
--- `into` (zones of cargo.zone); with `snap` each load glides onto the middle of the zone it was set down in. `task`
--- names the HUD's text ("LoadCargo" by default); the camera takes `camera` ("CraneTopDown"), turned by
--- `cameraAngle` degrees (-10): look across the truck at the zones beyond it, so that the hook and the zones stay
--- above the dashboard.
function level.carCrane(desc)
  local sources, targets = {}, {}
  for i, zone in ipairs(desc.from) do sources[i] = zone.components[1] end
  for i, zone in ipairs(desc.into) do targets[i] = zone.components[1] end
  local handler = CarCraneHandler {
    unloadContainers = sources, loadedContainers = targets, transferCargoCount = desc.count or 1,
    snapCargoToContainer = desc.snap or false, taskType = desc.task or "LoadCargo",
  }
  return step(desc, handler, { handler }, "CarCrane", "CraneTopDown")
end

--- A tow truck step: with the boom of the tow truck `vehicle`, lift the broken-down `car` (junkyard.brokenCar) onto
--- the jaw frame, or, given the zone `into` (cargo.zone), set the carried `car` down in it. The camera follows the
--- point `follow` of the way (0.5) from the truck to the step's `position` (the car's or the zone's place) and takes
--- `camera` ("CarEvacuation"). `task` is "PickUpBrokenCar" or "PlaceCar" by default.
function level.tow(desc)
  local handler = TowTruckHandler {
    towTruckHandlerType = desc.into and "UnloadCar" or "LoadCar", targetCar = desc.car,
    container = desc.into and desc.into.components[1] or nil, followPointFactor = desc.follow or 0.5,
    taskType = desc.task or (desc.into and "PlaceCar" or "PickUpBrokenCar"),
  }
  return step(desc, handler, { handler }, "TowTruck", "CarEvacuation")
end

--- A car-carrier step with the car `vehicle` and the carrier `carrier` (a skin from fleet.carCarrier): "load" drives
--- the car up the ramps onto the slot `slot` ("lower" or "upper"); "unload" drives the car on that slot off and
--- into the bay at `position`, turned by `yaw`. With `finish` the ramps go back in and the carrier is free to move at
--- the step's end. `task` names the HUD's text ("GetOnCarCarrier" loading, "ReachGreenArea" unloading); the camera
--- takes `camera` ("Car1").
function level.carTransfer(desc)
  local loading = desc.job == "load"
  local handler = TransferCarHandler {
    trailer = desc.carrier.info, carPoint = desc.carrier.slots[desc.slot or "lower"],
    type = loading and "LoadCar" or "UnloadCar", playFinishAnimation = desc.finish or false,
    taskType = desc.task or (loading and "GetOnCarCarrier" or "ReachGreenArea"),
  }
  return step(desc, handler, { handler }, loading and "Loading" or "Unloading", "Car1")
end

--- A forklift step: with the forklift of `vehicle`, set the pallets of `pallets` (objects of pallets.pallet) down
--- in the slot `into` (of pallets.slot) until it is full. `task` names the HUD's text ("DeliverGoods" by default);
--- the camera takes `camera` ("Forklift1"), turned by `cameraAngle` degrees (-10).
function level.forklift(desc)
  local items = {}
  for i, pallet in ipairs(desc.pallets) do items[i] = require("pallets").cargoOf(pallet) end
  local handler = ForkliftCargoHandler {
    cargoItems = items, cargoContainer = desc.into.components[1], timeToDisableRigidbody = desc.settle or 0.5,
    taskType = desc.task or "DeliverGoods",
  }
  return step(desc, handler, { handler }, "Forklift", "Forklift1")
end

--- A tow-bar take: reverse `vehicle` (the tow-bar pickup's skin) up to `car` (a broken-down car's skin) standing at
--- `position`; a pulse round the car marks it, and the bar takes the car once the two grip points are within
--- `distance` m (1.2) and lined up. The camera takes `camera` ("Car2", close and steep): turn it by `cameraAngle`
--- to look back over the pickup at the car.
function level.towTake(desc)
  local handler = RigidHitchHandler {
    type = "TakeCar", visualZoneTemplate = "levels/coupling_zone", bounds = desc.car.bounds, trailer = desc.car.info,
    minimalDistance = desc.distance or 1.2, updateTriggerCount = true, taskType = desc.task or "ReachBrokenCar",
  }
  return step(desc, handler, { handler }, "TowTake", "Car2")
end

--- A tow-bar put-down: park `vehicle` and the car on its bar in the zone centred at `position` (turned by `yaw`), which
--- holds the pair lying along its z axis with the pickup's nose at +z, then the bar puts the car down.
function level.towDrop(desc)
  local handler = RigidHitchHandler { type = "DropCar", parkingHandlerTemplate = "levels/tow_drop_bay",
                                      taskType = desc.task or "ReachTowYard" }
  return step(desc, handler, { handler }, "TowDrop", "CarEvacuation2")
end

--- A fire step: with the water gun of `vehicle` (the fire truck's skin, standing still), put out every fire of
--- `fires` (FirePlaces of fire.lua). The camera follows the step's own object, placed `at` {x, y, z} (best between
--- the truck and the fires, a little above the ground), through the preset `camera` ("FireTruck1") turned by
--- `cameraAngle` degrees (-10). `task` names the HUD's text ("ExtinguishFire" by default).
function level.fire(desc)
  local handler = FireHandler { firePlaces = desc.fires, taskType = desc.task or "ExtinguishFire" }
  desc.position = desc.at
  return step(desc, handler, { handler }, "Fire", "FireTruck1")
end

--- A harvester step: drive the combine of `vehicle` over the field of `field` (the controller farm.place gives)
--- until `percent` (0.9) of its corn is cut, holding the wheel to drive and turn the reel. `task` names the HUD's
--- text ("HarvestField" by default); the camera takes `camera` ("Tractor1"), turned by `cameraAngle` degrees.
function level.harvest(desc)
  local handler = HarvesterHandler {
    cutCornController = desc.field, completePercent = desc.percent or 0.9, delayBeforeFinish = desc.delay or 1,
    taskType = desc.task or "HarvestField",
  }
  return step(desc, handler, { handler }, "Harvest", "Tractor1")
end

--- A bulldozer step: with `vehicle`, push the scrap `pieces` (of scrap.piece) out of the areas `clear` and into the
--- areas `fill` (objects of scrap.area). With `showOutline` (default true) the pieces still to push wear their
--- outlines. `task` names the HUD's text ("MoveObstacle" by default). The camera stands `view.height` m up and
--- `view.radius` m back (14 and 12: steep enough to see the blade and the scrap before it, with the areas above the
--- dashboard), turned by `cameraAngle` degrees (-10).
function level.bulldoze(desc)
  local scrap = require "scrap"
  local function containers(list)
    local out = {}
    for i, area in ipairs(list or {}) do out[i] = area.components[2] end
    return out
  end
  local pieces = {}
  for i, piece in ipairs(desc.pieces) do pieces[i] = scrap.component(piece) end
  local handler = BulldozerHandler {
    containersToClear = containers(desc.clear), containersToFill = containers(desc.fill), scrapList = pieces,
    showOutline = desc.showOutline ~= false, taskType = desc.task or "MoveObstacle",
  }
  local entry = step(desc, handler, { handler }, "Bulldozer", "None")
  local view = desc.view or {}
  entry.info.startCameraSettings = { height = view.height or 14, radius = view.radius or 12,
                                     rotateAngle = desc.cameraAngle or -10 }
  return entry
end

--- A taxi step: pull `vehicle` (the taxi's skin) into the bay at `position` (turned by `yaw`) beside the rank or stop
--- whose container is `stop` (of stops.lua); then `board` people waiting there get in and `leave` riders get out.
--- `task` names the HUD's text ("ReachPassenger" by default); the camera takes `camera` ("Car1").
function level.taxi(desc)
  local handler = TaxiHandler {
    parkingHandlerTemplate = "levels/passenger_stop_bay", passengersContainer = desc.stop,
    inVehiclePassengersCount = desc.board or 0, outVehiclePassengersCount = desc.leave or 0,
    taskType = desc.task or "ReachPassenger",
  }
  return step(desc, handler, { handler }, "TaxiStop", "Car1")
end

--- A bus step: stop `vehicle` (the bus's skin) in the bay at `position` (turned by `yaw`) beside the stop whose
--- container is `stop`; then `board` people waiting there get on by the front door and `leave` riders get off by
--- the rear one. `task` names the HUD's text ("ReachBusStop" by default); the camera takes `camera` ("Bus_1").
function level.bus(desc)
  local handler = BusHandler {
    parkingHandlerTemplate = "levels/passenger_stop_bay", passengersContainer = desc.stop,
    inTrolleybusPassengersCount = desc.board or 0, outTrolleybusPassengersCount = desc.leave or 0,
    taskType = desc.task or "ReachBusStop",
  }
  return step(desc, handler, { handler }, "BusStop", "Bus_1")
end

--- A cart-train stop: draw the tractor of `vehicle` (the cart train's skin) up in the bay at `position`, heading
--- `yaw`, beside `station` (the container farm_show.station gives); then `leave` riders get off and walk onto the
--- platform, and `board` people waiting there climb into carts with room. `task` names the HUD's text
--- ("DeliverPassengers" by default); the camera takes `camera` ("CartTrain"), turned by `cameraAngle` degrees.
function level.cartTrain(desc)
  local handler = CartTrainHandler {
    parkingHandlerTemplate = "levels/cart_train_stop_bay", passengersContainer = desc.station,
    inPassengersCount = desc.board or 0, outPassengersCount = desc.leave or 0,
    taskType = desc.task or "DeliverPassengers",
  }
  return step(desc, handler, { handler }, "CartTrainStop", "CartTrain")
end

--- The level's scene: its root with the steps in order, its `place` (a list of scenery objects), its `vehicles`,
--- its `cameraZones`, the `seconds` its countdown starts from (none without) and its `traffic` (town_traffic.scene).
--- `waitForScenario` lists `SingleTrafficHandler`s that set off at the player's first touch of the first step.
function level.scene(desc)
  local infos, stepObjects = {}, {}
  for index, entry in ipairs(desc.steps) do
    infos[index] = entry.info
    stepObjects[index] = entry.object
  end
  local scenario = ScenarioController { scenarioInfos = infos,
                                        trafficController = desc.traffic and desc.traffic.controller }
  -- Placed traffic that waits for the player's first touch watches the scenario.
  for _, handler in ipairs(desc.waitForScenario or {}) do handler.scenario = scenario end
  local children = { object { name = "Steps", children = stepObjects } }
  for _, vehicle in ipairs(desc.vehicles) do children[#children + 1] = vehicle end
  for _, zone in ipairs(desc.cameraZones or {}) do children[#children + 1] = zone end
  for _, zone in ipairs(desc.tutorialZones or {}) do children[#children + 1] = zone end
  local components = { Level { scenarioController = scenario }, scenario }
  if desc.seconds then components[#components + 1] = LevelTimerHandler { timer = desc.seconds } end
  local objects = { object { name = desc.name, components = components, children = children } }
  for _, piece in ipairs(desc.place or {}) do objects[#objects + 1] = piece end
  if desc.traffic then objects[#objects + 1] = desc.traffic.object end
  return scene { objects = objects }
end

--- A zone where a lesson of the dashboard is due (`TutorialTrigger`): the first time the driven vehicle enters it,
--- the tutorial of kind `type` starts `delay` seconds later. `at` is the zone's centre on the ground, `size` its
--- {x, z} in m. A scene lists them as `tutorialZones`.
function level.tutorialZone(desc)
  return object {
    name = desc.name or "TutorialZone", position = desc.at, layer = "IgnoreRaycast",
    components = {
      BoxCollider { trigger = true, size = { desc.size[1], 3, desc.size[2] }, center = { 0, 1.5, 0 } },
      TutorialTrigger { type = desc.type, delay = desc.delay or 0 },
    },
  }
end

return level
