-- The player's vehicles, one function each. A vehicle's file returns one; a level calls them to place its own,
-- each call a vehicle of its own: `fleet.car { position = {0, 0, 5}, rotation = {0, 90, 0} }` gives the root and its
-- skin (see vehicle_rig.vehicle).
local rig = require "vehicle_rig"
local dimensions = require "vehicle_dimensions"
local footprint = require "footprint"
local jawCrane = require "jaw_crane"
local palette = require "palette"

local fleet = {}

local function place(root, at)
  if at then
    root.position = at.position or root.position
    root.rotation = at.rotation or root.rotation
    root.name = at.name or root.name
  end
  return root
end

-- A horn on a skin, sounded from its dashboard's "horn" button.
local function horn(skin, clip)
  local sound = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/" .. clip, volume = 0.6 } }
  skin.components[#skin.components + 1] = sound
  skin.components[#skin.components + 1] = VehicleHorn { vehicleVariant = skin.variant, hornContainer = sound }
end

-- The player's first car: the car tuning as it stands, with a horn. Its hull is on "CarCollider", which a car
-- carrier's slot switches off while the car rides on its deck.
function fleet.car(at)
  local dims = dimensions.car

  local car, skin = rig.vehicle {
    name = "Car", dashboard = "car_dashboard",
    type = "Car", tuning = rig.car, dims = dims, model = "car", wheel = "car_wheel",
    footprint = { width = 1.86, length = 3.8, z = 0 }, roof = 1.7, hullLayer = "CarCollider",
  }
  horn(skin, "car_horn")
  return place(car, at), skin
end

-- The pickup: a car a little heavier and stronger, on stiffer springs, with a longer body and the car's horn.
-- A pickup that tows rides on heavy-duty springs, so that a car's front on its bar squats it little.
local function pickupRig(name, type, hitch, skins)
  local springs = hitch and { spring = { force = 17000 }, damper = { bump = 900, rebound = 1080 } }
                        or { spring = { force = 11000 }, damper = { bump = 600, rebound = 720 } }
  local pickup, skin = rig.vehicle {
    name = name, dashboard = "car_dashboard",
    type = type, dims = dimensions.pickup, model = "pickup", wheel = "pickup_wheel",
    tuning = rig.with(rig.with(rig.car, { mass = 1800, comHeight = 0.55, power = 24, brakeTorque = 1700 }), springs),
    footprint = { width = 1.94, length = 4.3, z = -0.05 }, roof = 1.86,
    hitch = hitch, coupling = hitch ~= nil, skins = skins,
  }
  for _, each in ipairs(skin.all) do horn(each, "car_horn") end
  return pickup, skin
end

function fleet.pickup(at)
  local pickup, skin = pickupRig("Pickup", "Pickup", nil, {
    { variant = "PickupFuture", model = "pickup_future" }, { variant = "PickupOld", model = "pickup_classic" } })
  return place(pickup, at), skin
end

-- The police car: a quicker car with a light bar whose red and blue lamps flash in turn with the siren, switched by
-- "switch_lights". They come on by themselves the first time its drive dashboard appears.
function fleet.policeCar(at)
  local dims = dimensions.policeCar

  local car, skin = rig.vehicle {
    name = "PoliceCar", dashboard = "police_car_dashboard",
    type = "PoliceCar", dims = dims, model = "police_car", wheel = "car_wheel",
    tuning = rig.with(rig.car, { power = 22, speed = { forward = 11 } }),
    footprint = { width = 1.88, length = 4.2, z = 0 }, roof = 1.9,
    skins = { { variant = "PoliceFuture", model = "police_car_future" },
               { variant = "PoliceAmericanOld", model = "police_car_classic" } },
  }
  -- Every skin carries the vehicle's own parts.
  for _, each in ipairs(skin.all) do

    local red, redFlash = rig.flasher("police_car_lamp_red", dims.lamps.red.position, 1)
    local blue, blueFlash = rig.flasher("police_car_lamp_blue", dims.lamps.blue.position, 2)
    local siren = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/police_siren", volume = 0.55 } }
    each.children[#each.children + 1] = red
    each.children[#each.children + 1] = blue
    each.components[#each.components + 1] = siren
    each.components[#each.components + 1] = PoliceCar {
      vehicleVariant = each.variant, lights = { redFlash, blueFlash }, sirenContainer = siren,
    }
  end
  return place(car, at), skin
end

-- The dump truck: the truck tuning on six wheels, with a tipping body that "dumpbody_lift" raises over three seconds
-- to its full angle and lowers again, the pump sounding while it moves.
function fleet.dumpTruck(at)
  local dims = dimensions.dumpTruck

  local cabBack, nose = dims.wheelbase / 2 - 0.9, 3.27
  local truck, skin = rig.vehicle {
    name = "DumpTruck", dashboard = "dump_truck_dashboard",
    type = "DumpTruck", tuning = rig.truck, dims = dims, model = "dump_truck",
    wheel = "dump_truck_wheel",
    hulls = {
      { center = { 0, 1.5, (cabBack + nose) / 2 }, size = { 2.4, 2.0, nose - cabBack } },
      { center = { 0, 0.85, (cabBack - 3.24) / 2 }, size = { 2.3, 0.7, cabBack + 3.24 } },
    },
    footprint = { width = 2.5, length = 6.5, z = 0 }, roof = 2.6,
  }

  local hinge = dims.tipper.hinge
  local bed = object { name = "Bed", layer = "Vehicle",
                       components = { MeshRenderer { model = "models/vehicles/dump_truck_body" } } }
  local tipper = object { name = "Tipper", layer = "Vehicle", position = hinge, children = { bed } }
  local lift, tilt = rig.motion("rotation", tipper, { 0, 0, 0 }, { dims.tipper.maxAngle, 0, 0 }, 3)
  local pump = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/dump_body_hydraulics", volume = 0.7 } }
  skin.children[#skin.children + 1] = tipper
  skin.components[#skin.components + 1] = pump
  skin.components[#skin.components + 1] = tilt
  skin.components[#skin.components + 1] = lift
  skin.components[#skin.components + 1] = DumpTruck {
    vehicleVariant = skin.variant, dumpBodyLiftAnimation = lift, soundContainer = pump,
  }
  return place(truck, at), skin
end

-- The tractor unit: the truck tuning on six wheels, and the semi-trailer's coupling at its fifth wheel. The cab and
-- the frame are separate hulls, kept clear of a coupled trailer's floor. It has an air horn.
function fleet.euroTruck(at)
  local dims = dimensions.euroTruck

  local truck, skin = rig.vehicle {
    name = "EuroTruck", dashboard = "truck_dashboard",
    type = "EuroTruck", dims = dims, model = "euro_truck", wheel = "truck_wheel",
    tuning = rig.truck,
    hulls = {
      { center = { 0, 1.62, 1.15 }, size = { 2.3, 2.15, 3.5 } },
      { center = { 0, 0.78, -1.72 }, size = { 2.3, 0.45, 2.25 } },
    },
    footprint = { width = 2.5, length = 5.9, z = 0.02 }, roof = 3.2,
    hitch = dims.fifthWheel, coupling = true,
    skins = { { variant = "EuroTruckFuture", model = "euro_truck_future" },
               { variant = "EuroTruckBlueRed", model = "euro_truck_blue_flame" } },
  }
  -- Every skin carries the vehicle's own parts.
  for _, each in ipairs(skin.all) do
    horn(each, "truck_horn")
  end
  return place(truck, at), skin
end

-- The semi-trailer: a 6 t box on two axles, loaded towards them, its front on the landing stand while it stands alone
-- and on the tractor's fifth wheel while it is towed. Coupled, the stand rises out of the way; coupling and
-- uncoupling puff at the king pin and flash the box white for a second.
function fleet.semiTrailer(at)
  local dims = dimensions.semiTrailer

  local trailer, skin = rig.vehicle {
    name = "SemiTrailer", type = "EuroTruckWithTrailer", tuning = rig.semiTrailer, dims = dims, model = "semi_trailer",
    wheel = "truck_wheel",
    hulls = { { center = { 0, 2.1, 0 }, size = { 2.44, 1.86, 6.12 } } },
    footprint = { width = 2.48, length = 6.2, z = 0 }, roof = 3.05,
    hitch = dims.kingPin, trailer = true, comZ = -0.6,
  }

  -- The stand's leg collider carries the front down to the ground, a little longer than the legs look, so that the
  -- king pin stands just above a tractor's fifth wheel and the tractor slides under it; the model rises by `travel`
  -- once coupled. Its foot slides: the trailer's braked wheels hold all of it, and a gripping foot would only pivot
  -- the trailer on it and let it glide.
  local stand, reach = dims.landingStand, 0.08
  local leg = BoxCollider { center = { 0, (1.17 - reach) / 2, stand.position[3] }, size = { 1.6, 1.17 + reach, 0.3 },
                           friction = 0 }
  local lowered = { stand.position[1], stand.position[2] - reach, stand.position[3] }
  local legs = object { name = "LandingStand", layer = "Vehicle", position = lowered,
                        components = { MeshRenderer { model = "models/vehicles/semi_trailer_landing_stand" } } }
  local raised = { lowered[1], lowered[2] + stand.travel, lowered[3] }
  local drop, slide = rig.motion("position", legs, raised, lowered, 0.8)
  skin.physics.trailer.trailerStand = TrailerStand { colliders = { leg }, activateAnimation = drop }

  -- The effects: a puff of air at the king pin, and a shell over the box that the flash draws on.
  local function puff()
    return ParticleSystem {
      playOnStart = false, looping = false, duration = 0.6, rate = 0, bursts = { { time = 0, count = 14 } },
      lifetime = { 0.4, 0.7 }, speed = { 0.8, 1.8 }, spread = 75, radius = 0.3, drag = 2, gravity = -0.1,
      startSize = { 0.22, 0.22, 0.22 }, sizeScale = { 0.8, 1.3 }, endSize = 2.4,
      startColor = "FBF8F1", endColor = "FBF8F100",
      model = "models/vehicles/coupling_puff", material = "materials/contact_shadow",
    }
  end
  local coupled, uncoupled = puff(), puff()
  local shell = MeshRenderer { model = "models/vehicles/semi_trailer_flash", materials = { "materials/clear" },
                               castShadows = false, receiveShadows = false }
  local pin = dims.kingPin
  skin.children[#skin.children + 1] = legs
  skin.children[#skin.children + 1] = object { name = "CouplingPuff", layer = "Vehicle",
                                               position = { pin[1], pin[2] - 0.1, pin[3] }, components = { coupled } }
  skin.children[#skin.children + 1] = object { name = "UncouplingPuff", layer = "Vehicle",
                                               position = { pin[1], pin[2] - 0.1, pin[3] }, components = { uncoupled } }
  skin.children[#skin.children + 1] = object { name = "FlashShell", layer = "Vehicle", components = { shell } }
  skin.components[#skin.components + 1] = leg
  skin.components[#skin.components + 1] = slide
  skin.components[#skin.components + 1] = drop
  skin.components[#skin.components + 1] = skin.physics.trailer.trailerStand
  skin.components[#skin.components + 1] = TrailerHandler {
    couplingFx = coupled, unCouplingFx = uncoupled, trailerRenderer = { shell },
    outlineMaterial = "materials/coupling_flash",
  }
  return place(trailer, at), skin
end

-- The truck crane: the truck tuning on six wheels under a long deck, a turntable over the rear axles with a boom of
-- four telescoping sections laid forward over the cab, a hook on a rope at its tip and four outriggers that swing out
-- and press their legs down while the crane works. The sections, the rope and the hook are the parts its crane mode
-- moves; the names below are what it is given.
function fleet.carCrane(at)
  local dims = dimensions.carCrane
  local boom, out = dims.boom, dims.outriggers

  local cabBack, nose = dims.wheelbase / 2 - 0.65, dims.wheelbase / 2 + 1.25
  local truck, skin = rig.vehicle {
    name = "CarCrane", dashboard = { "truck_dashboard", "crane_dashboard" },
    type = "CarCrane", tuning = rig.with(rig.truck, { comHeight = 0.9 }), dims = dims,
    model = "car_crane", wheel = "truck_wheel",
    hulls = {
      { center = { 0, 1.5, (cabBack + nose) / 2 }, size = { 2.44, 1.9, nose - cabBack } },
      { center = { 0, 0.9, (cabBack - 3.75) / 2 }, size = { 2.3, 0.8, cabBack + 3.75 } },
    },
    footprint = { width = 2.5, length = 7.3, z = -0.15 }, roof = 3.2,
  }

  -- What hangs under the hook is on "IgnoreProjector", so that the footprint falls past it onto the ground.
  local function part(name, model, fields, layer)
    fields = fields or {}
    fields.name, fields.layer = name, layer or "Vehicle"
    if model then fields.components = { MeshRenderer { model = "models/vehicles/" .. model } } end
    return object(fields)
  end

  -- The hook: a kinematic point at the sheave that the crane places, and the block below it on a ball joint, held still
  -- while the truck drives and swinging while the crane works, but not spinning on its rope. Its box only senses: it
  -- pushes nothing about.
  local tipEnd = boom.tip.length + boom.head
  local hookPointBody = Body { kinematic = true, mass = 50 }
  local followPoint = part("CraneRootFollowPoint")
  local drawn, projector = footprint.projector { position = { 0, -0.3, 0 } }
  local hookPoint = part("HookPoint", nil, { position = { 0, -boom.hookDrop, tipEnd }, components = { hookPointBody },
                                             children = { followPoint, drawn } })
  local takePoint = part("TakeCargoPoint", nil, { position = { 0, -0.65, 0 } }, "IgnoreProjector")
  local block = part("HookBlock", "car_crane_hook", { position = { 0, -boom.rope, 0 }, children = { takePoint } },
                     "IgnoreProjector")
  local rope = part("Rope", "car_crane_rope", nil, "IgnoreProjector")
  local rotator = part("HookRotator", nil, { children = { rope, block } }, "IgnoreProjector")
  local hookBody = Body { kinematic = true, mass = 60, drag = 0.4, angularDrag = 3,
                          centerOfMass = { 0, -boom.rope - 0.3, 0 } }
  local hook = part("Hook", nil, {
    position = { 0, -boom.hookDrop, tipEnd },
    components = { hookBody,
                   BoxCollider { center = { 0, -boom.rope - 0.3, 0 }, size = { 0.34, 0.6, 0.2 }, trigger = true },
                   Joint { connectedBody = hookPointBody, angularX = { mode = "Free" },
                           angularZ = { mode = "Free" } } },
    children = { rotator },
  }, "IgnoreProjector")

  local endPoint = part("EndHandPoint", nil, { position = { 0, -0.1, tipEnd } })
  local tip = part("TipSection", "car_crane_boom_tip", { position = { 0, 0, boom.tip.z },
                                                         children = { endPoint, hookPoint, hook } })
  local third = part("ThirdSection", "car_crane_boom_third", { position = { 0, 0, boom.third.z } })
  local second = part("SecondSection", "car_crane_boom_second", { position = { 0, 0, boom.second.z } })
  local pivot = part("BoomPivot", nil, {
    position = dims.pivot, rotation = { boom.restPitch, 0, 0 },
    children = { part("BaseSection", "car_crane_boom_base"), second, third, tip },
  })
  local turntable = part("Turntable", "car_crane_turntable", { position = dims.turntable, children = { pivot } })
  skin.children[#skin.children + 1] = turntable

  -- The outriggers: on the left a beam's +x points inwards as it stands, on the right it is turned round.
  local supports = {}
  for _, z in ipairs(out.z) do
    for _, side in ipairs({ -1, 1 }) do
      local leg = part("Leg", "car_crane_outrigger_leg", { position = { -0.04, -out.footDrop, 0 } })
      local beam = part("Beam", "car_crane_outrigger_beam", { children = { leg } })
      local support = CraneSupport { mainSupport = beam, supportLeg = leg }
      supports[#supports + 1] = support
      skin.children[#skin.children + 1] = part("Outrigger", nil, {
        position = { side * out.halfWidth, out.y, z }, rotation = { 0, side > 0 and 180 or 0, 0 },
        components = { support }, children = { beam },
      })
    end
  end
  skin.supports = CraneSupportController {
    supports = supports,
    supportData = { lengthData = { size = out.travel, time = 0.6 }, heightData = { size = 1.0, time = 0.4 } },
  }
  skin.components[#skin.components + 1] = skin.supports
  -- The crane mode: the hook keeps 4.8 m over the truck, and 5.5 m from the turntable.
  local detector = BoxCollider { center = { 0, 4.8, -0.15 }, size = { 4.6, 0.2, 9.4 }, trigger = true,
                                 enabled = false }
  skin.children[#skin.children + 1] = object { name = "HeightDetector", layer = "HeightDetector",
                                               components = { detector } }
  local hookFootprint = footprint.info("hook")
  local craneProjector = footprint.crane(projector)
  local renderer = function(objectOf) return objectOf.components[1] end
  skin.craneMode = CarCraneController {
    craneProjector = craneProjector, projectorInfo = hookFootprint, jawRotator = rotator,
    craneRigidBody = skin.variant.vehicleRigidbody, heightDetectorCollider = detector,
    supportController = skin.supports,
    craneRoot = turntable, craneHandRoot = pivot, endCranePoint = hookPointBody, jawRoot = hookBody,
    craneRootFollowPoint = followPoint, craneRange = { min = 5.5, max = 0 }, speed = 5,
    secondCraneHand = renderer(second), thirdCraneHand = renderer(third), endCraneHand = tip, endHandPoint = endPoint,
    jawHandler = renderer(rope), jaw = block, takeCargoPoint = takePoint, changeHeightSpeed = 3,
    autoRotateRadius = 6, fullAutoRotateRadius = 1.5, autoMovingSpeed = 5, changeProjectorSizeTime = 0.25,
    correctPositionTime = 0.4, correctRotationTime = 0.3, changeHandlerLenghtTime = 0.6, delayAfterTake = 0.3,
    dropFX = "effects/load_landing", dropSound = "sounds/machinery/load_landing",
  }
  skin.components[#skin.components + 1] = hookFootprint
  skin.components[#skin.components + 1] = craneProjector
  skin.components[#skin.components + 1] = skin.craneMode
  skin.modes[#skin.modes + 1] = skin.craneMode
  skin.crane = { turntable = turntable, pivot = pivot, second = second, third = third, tip = tip, endPoint = endPoint,
                 hookPoint = hookPoint, hook = hook, rotator = rotator, rope = rope, block = block,
                 takePoint = takePoint, followPoint = followPoint }
  return place(truck, at), skin
end

-- The log truck: the truck tuning on six wheels with a loader crane on the platform behind its cab, folded over the
-- bed while it drives. Its drive dashboard drives it, its crane dashboard works the crane: the stick swings the
-- grapple over the ground, the button takes or drops a load. It has an air horn.
function fleet.logTruck(at)
  local dims = dimensions.logTruck
  local cabBack, nose = dims.wheelbase / 2 - 0.9, dims.wheelbase / 2 + 1.18
  local truck, skin = rig.vehicle {
    name = "LogTruck", dashboard = { "truck_dashboard", "crane_dashboard" },
    type = "LogTruck", tuning = rig.with(rig.truck, { mass = 9000 }), dims = dims, model = "log_truck/log_truck",
    wheel = "truck_wheel",
    hulls = {
      { center = { 0, 1.55, (cabBack + nose) / 2 }, size = { 2.4, 2.0, nose - cabBack } },
      { center = { 0, (0.55 + dims.deck) / 2, (cabBack - 5.6) / 2 }, size = { 2.3, dims.deck - 0.55, cabBack + 5.6 } },
    },
    footprint = { width = 2.5, length = 8.2, z = -0.9 }, roof = 2.9,
    hitch = dims.hitch, coupling = true,
  }
  local crane, components, mode = jawCrane.arm { position = dims.crane }
  skin.children[#skin.children + 1] = crane
  for _, component in ipairs(components) do skin.components[#skin.components + 1] = component end
  skin.modes[#skin.modes + 1] = mode
  skin.crane = mode
  horn(skin, "truck_horn")
  return place(truck, at), skin
end

-- The tow truck: the log truck's chassis with a blue cab and a white body, and on the platform behind the cab the
-- loader's boom with a jaw frame under its hook in place of a grapple: a spine, a cross bar at each end that slides
-- along it, a slider at each end of a bar that runs across it, and under each slider a jaw on a ram. The crane
-- dashboard works it: the stick swings the frame over a broken-down car or the drop zone, the button lifts the car
-- or sets it down. A car that a level hangs under `skin.carRoot` starts on the frame.
function fleet.towTruck(at)
  local dims = dimensions.towTruck
  local frame = dims.frame
  local cabBack, nose = dims.wheelbase / 2 - 0.9, dims.wheelbase / 2 + 1.18
  local truck, skin = rig.vehicle {
    name = "TowTruck", dashboard = { "truck_dashboard", "crane_dashboard" },
    type = "TowTruck", tuning = rig.with(rig.truck, { mass = 8500 }), dims = dims, model = "tow_truck/tow_truck",
    wheel = "truck_wheel",
    hulls = {
      { center = { 0, 1.55, (cabBack + nose) / 2 }, size = { 2.4, 2.0, nose - cabBack } },
      { center = { 0, (0.55 + dims.deck) / 2, (cabBack - 5.6) / 2 }, size = { 2.3, dims.deck - 0.55, cabBack + 5.6 } },
    },
    footprint = { width = 2.5, length = 8.2, z = -0.9 }, roof = 2.9,
  }

  local layer = "IgnoreProjector"
  local function piece(name, model, fields)
    fields = fields or {}
    fields.name, fields.layer = name, layer
    if model then fields.components = { MeshRenderer { model = "models/vehicles/tow_truck/" .. model } } end
    return object(fields)
  end
  local jaws, sliders = {}, {}
  local function bar(name, z)
    local children = {}
    for _, side in ipairs { -1, 1 } do
      local expander = piece("Expander", "frame_expander", { scale = { 1, 0.5, 1 } })
      -- The prongs reach inwards: the left jaw is the right one mirrored.
      local jaw = piece("Jaw", nil, { position = { 0, -0.5, 0 }, children = {
        piece("JawShape", "frame_jaw", { scale = { side, 1, 1 } }) } })
      local slider = piece("Slider", "frame_slider", { position = { side * frame.size[1] / 2, -0.2, 0 },
                                                       children = { expander, jaw } })
      jaws[#jaws + 1] = { jaw = jaw, jawExpander = expander }
      sliders[#sliders + 1] = slider
      children[#children + 1] = slider
    end
    return piece(name, "frame_bar", { position = { 0, -0.12, z }, children = children })
  end
  local front, back = bar("FrontBar", frame.size[2] / 2), bar("RearBar", -frame.size[2] / 2)
  local transfer = piece("CarTransferPoint")
  -- The jaws' prongs stand 0.93 m below a raised jaw's slider: lowering by the depth to this point puts them under
  -- the wheels of a car on the ground, and a lifted car hangs this far below the transfer point.
  local check = piece("CheckDistancePoint", nil, { position = { 0, -0.93, 0 } })
  local carriage = piece("Carriage", "frame_spine", { position = { 0, -frame.drop, 0 },
                                                      children = { front, back, transfer, check } })

  local crane, components, ik, drawn, craneProjector = jawCrane.arm {
    position = dims.crane, head = carriage, rope = 1.2,
  }
  -- The drop check: the four corners of a carried car's footprint, under the footprint's projector.
  local corners = {}
  for i, p in ipairs { { 0.75, 1.6 }, { -0.75, 1.6 }, { -0.75, -1.6 }, { 0.75, -1.6 } } do
    corners[i] = object { name = "DropRay" .. i, position = { p[1], p[2], 0 } }
  end
  drawn.children = corners
  local empty = footprint.info("hook", { size = 0.55 })
  local mode = TowTruckVehicleController {
    carriage = { carTransferPoint = transfer, checkDistancePoint = check, forwardParts = { front, back },
                 sideParts = sliders },
    jawInfos = jaws, jawExpanderMesh = "models/vehicles/tow_truck/frame_expander", jawWidthOffset = 0.5,
    jawHeightOffset = 0.2, defaultSize = frame.size, craneProjector = craneProjector, projectorInfo = empty,
    rayCount = 8, additionalRayPoints = corners, craneController = ik, additionalCraneOffset = 1.5, speed = 4,
    autoRotateRadius = 5, fullAutoRotateRadius = 1.2, timeToCorrectPosition = 0.4, timeToCorrectRotate = 0.4,
    timeToChangeSize = 0.5, timeToChangeLenght = 0.8, jawSound = "sounds/machinery/tow_jaw",
  }
  skin.children[#skin.children + 1] = crane
  for _, component in ipairs(components) do skin.components[#skin.components + 1] = component end
  skin.components[#skin.components + 1] = empty
  skin.components[#skin.components + 1] = mode
  skin.modes[#skin.modes + 1] = mode
  skin.crane = mode
  -- A car placed here is hung on the frame as the truck is made.
  skin.carRoot = object { name = "CarRoot" }
  skin.children[#skin.children + 1] = skin.carRoot
  local carrier = TowTruckChangeSkinHelper {
    skinInfos = { { type = "Default", towTruckController = mode, carRoot = skin.carRoot } },
  }
  truck.components[#truck.components + 1] = carrier
  skin.info.changeSkinHelpers = { carrier }
  horn(skin, "truck_horn")
  return place(truck, at), skin
end

-- The car carrier's trailer: a lower deck along its whole length and an upper deck over its front part, on two axles,
-- towed by a tractor unit (`desc.truck`, a skin from fleet.euroTruck) at its king pin. The player drives a car up its
-- ramps or off them; the carrier itself is not driven in its jobs. Its decks, kerbs, posts and ramps are on
-- "Default", so that a car's wheel rays ride on them; the spine under the deck is its hull. Two track ramps stow
-- under the lower deck and come out in two seconds, sliding back and tipping onto the road; the upper deck's
-- rear part tilts down. The slots are `skin.slots.lower` and `skin.slots.upper`, each a `TransferCarPoint` that asks
-- for the ramps out and the tilt as it needs it; `desc.lower` and `desc.upper` are cars that start on them, each
-- given as { root, skin } from fleet.car.
function fleet.carCarrier(desc)
  local dims = dimensions.carCarrier
  local deck, upper, ramp = dims.deck, dims.upper, dims.ramp
  local middle, length = (deck.front + deck.back) / 2, deck.front - deck.back

  local trailer, skin = rig.vehicle {
    name = "CarCarrier", type = "EuroTruckWithTrailer", tuning = rig.with(rig.semiTrailer, { mass = 7000 }),
    dims = dims, model = "car_carrier", wheel = "truck_wheel",
    hulls = { { center = { 0, deck.top - 0.22, middle }, size = { 0.8, 0.2, length - 0.3 } } },
    footprint = { width = deck.width, length = length, z = middle }, roof = upper.top + 0.4,
    hitch = dims.kingPin, trailer = true, comZ = 0.8,
  }

  local function solid(name, at, boxes, fields)
    local colliders = {}
    for i, box in ipairs(boxes) do colliders[i] = BoxCollider { center = box[1], size = box[2] } end
    for _, extra in ipairs(fields and fields.components or {}) do colliders[#colliders + 1] = extra end
    return object { name = name, layer = "Default", position = at, children = fields and fields.children,
                    components = colliders }
  end

  -- The fixed decks, the kerbs along the lower one and the posts between them.
  local postHeight = upper.top - upper.thick - deck.top
  local fixed = upper.front - upper.hinge
  local boxes = {
    { { 0, deck.top - deck.thick / 2, middle }, { deck.width, deck.thick, length } },
    { { 0, upper.top - upper.thick / 2, upper.hinge + fixed / 2 }, { deck.width, upper.thick, fixed } },
  }
  for _, side in ipairs({ -1, 1 }) do
    boxes[#boxes + 1] = { { side * 1.16, deck.top + 0.06, middle }, { 0.06, 0.12, length - 0.2 } }
    for _, z in ipairs(dims.posts.z) do
      boxes[#boxes + 1] = { { side * dims.posts.x, deck.top + postHeight / 2, z }, { 0.14, postHeight, 0.14 } }
    end
  end
  skin.children[#skin.children + 1] = solid("Decks", nil, boxes)

  -- The motor that drives the ramps out and in, heard from the trailer's tail.
  local motor = AudioSource { clip = "sounds/machinery/carrier_ramps", group = "Effects", spatial = true }
  skin.children[#skin.children + 1] = object { name = "RampMotor", position = { 0, deck.top, deck.back },
                                               components = { motor } }

  -- The ramps: out from under the deck, then tipped down onto the road.
  local slide, tip = 1.2, 0.8
  local entries = {}
  for _, side in ipairs({ -1, 1 }) do
    local x = side * ramp.x
    local rampObject = solid("Ramp", { x, ramp.stowed[2], ramp.stowed[3] },
                             { { { 0, -0.04, -ramp.length / 2 }, { ramp.width, 0.08, ramp.length } } },
                             { components = { MeshRenderer { model = "models/vehicles/car_carrier_ramp" } } })
    skin.children[#skin.children + 1] = rampObject
    local out = VeltweenPosition {
      target = rampObject, duration = slide, easingMethod = "EaseInOut", easingType = "Sine",
      startPosition = { x, ramp.stowed[2], ramp.stowed[3] }, endPosition = { x, deck.top, deck.back },
    }
    local down = VeltweenRotation {
      target = rampObject, duration = tip, easingMethod = "EaseInOut", easingType = "Sine",
      startRotation = { 0, 0, 0 }, endRotation = { -ramp.slope, 0, 0 },
    }
    if side < 0 then
      out.tweenEvents = { { eventName = "out", time = 0.02, executeFlag = "Forward",
                            currentEvent = { call(motor, "Play") } } }
      down.tweenEvents = { { eventName = "in", time = tip - 0.02, executeFlag = "Backward",
                             currentEvent = { call(motor, "Play") } } }
    end
    skin.components[#skin.components + 1] = out
    skin.components[#skin.components + 1] = down
    entries[#entries + 1] = { tween = out }
    entries[#entries + 1] = { tween = down, delay = slide }
  end
  local ramps = VeltweenAnimation { tweensInfos = entries, duration = slide + tip }

  -- The upper deck's rear part, tilting about its hinge.
  local tiltObject = solid("UpperTilt", { 0, upper.top, upper.hinge },
                           { { { 0, -upper.thick / 2, -(upper.hinge - upper.back) / 2 },
                               { deck.width, upper.thick, upper.hinge - upper.back } } },
                           { components = { MeshRenderer { model = "models/vehicles/car_carrier_tilt" } } })
  skin.children[#skin.children + 1] = tiltObject
  local tilt, tiltTween = rig.motion("rotation", tiltObject, { 0, 0, 0 }, { -upper.tilt, 0, 0 }, 1.5)

  -- The slots, each asking for the deck as it needs it.
  local function slot(name, at, tilted, car)
    local point = TransferCarPoint {
      requestAnimations = { { tweenAnimation = ramps, state = "EndState" },
                            { tweenAnimation = tilt, state = tilted and "EndState" or "BeginState" } },
      currentVehicle = car and car[2].info,
    }
    local slotObject = object { name = name, position = at, components = { point } }
    -- A carried car rides under its slot, standing on the deck.
    if car then
      car[1].position, car[1].rotation = { 0, 0, 0 }, { 0, 0, 0 }
      slotObject.children = { car[1] }
    end
    skin.children[#skin.children + 1] = slotObject
    return point, slotObject
  end
  local lower, lowerObject = slot("LowerSlot", dims.slots.lower, false, desc.lower)
  local upperPoint, upperObject = slot("UpperSlot", dims.slots.upper, true, desc.upper)
  skin.slots = { lower = lower, upper = upperPoint, lowerObject = lowerObject, upperObject = upperObject }

  skin.transfer = TransferCarController {
    parkingHandlerTemplate = "levels/transfer_parking", truckVehicleInfo = desc.truck.info,
    trailerRigidbody = skin.variant.vehicleRigidbody, trailerAnimations = { ramps, tilt },
    transferPoints = { lower, upperPoint },
  }
  skin.components[#skin.components + 1] = tiltTween
  skin.components[#skin.components + 1] = tilt
  skin.components[#skin.components + 1] = ramps
  skin.components[#skin.components + 1] = skin.transfer
  skin.modes[#skin.modes + 1] = skin.transfer
  return place(trailer, desc), skin
end

-- The forklift: small and stiff, its big front wheels driven and its small rear ones steering, a counterweight low at
-- the back. Its fork carriage rides up the mast on a timeline while "forklift_up" or "forklift_down" is held; four
-- rays on the tines look up for a pallet ("CargoItem"), and a zone under the fork and one over it ("ForkliftZone")
-- stop it on what it would push into. Nothing on the fork is solid: the forklift's front ends behind the carriage,
-- so that it drives up against a pallet with its tines under the pallet's deck.
function fleet.forklift(at)
  local dims = dimensions.forklift
  local front = dims.hullFront
  local forklift, skin = rig.vehicle {
    name = "Forklift", dashboard = "forklift_dashboard",
    type = "Forklift", dims = dims, model = "forklift", wheel = "forklift_wheel",
    tuning = rig.with(rig.car, {
      mass = 2600, comHeight = 0.45, mountHeight = 0.45, power = 16, brakeTorque = 1800,
      spring = { length = 0.25, force = 16000 }, damper = { bump = 900, rebound = 1100 },
      antiRoll = { front = 9000, rear = 7000 },
      speed = { forward = 5, backward = 4 }, steering = { low = 42, high = 30 },
    }),
    hulls = {
      { center = { 0, 0.6, (front - 1.36) / 2 }, size = { 1.12, 0.86, front + 1.36 } },
      { center = { 0, 1.6, -0.15 }, size = { 1.04, 0.9, 1.3 } },
    },
    footprint = { width = 1.2, length = 2.5, z = -0.13 }, roof = 2.15, comZ = -0.05,
  }

  local lowered, raised = dims.carriage, { dims.carriage[1], dims.carriage[2] + dims.lift, dims.carriage[3] }
  local tineZ, halfGap, top = dims.tineLength / 2 + 0.05, dims.tineGap / 2, dims.tineTop
  local roots = {}
  for _, x in ipairs { -halfGap, halfGap } do
    for _, z in ipairs { 0.45, dims.tineLength - 0.15 } do
      roots[#roots + 1] = object { name = "CargoRay", layer = "Vehicle", position = { x, top + 0.005, z } }
    end
  end
  local function zone(name, y, height, isBottom)
    local trigger = ForkliftTrigger { isBottom = isBottom }
    return object {
      name = name, layer = "ForkliftZone", position = { 0, y, tineZ },
      components = { BoxCollider { size = { 0.92, height, dims.tineLength - 0.1 }, trigger = true }, trigger },
    }, trigger
  end
  local over, topTrigger = zone("TopTrigger", top + 0.02, 0.025, false)
  local under, bottomTrigger = zone("BottomTrigger", 0.015, 0.02, true)
  local children = { over, under }
  for _, root in ipairs(roots) do children[#children + 1] = root end
  local carriage = object { name = "ForkCarriage", layer = "Vehicle", position = lowered,
                            components = { MeshRenderer { model = "models/vehicles/forklift_carriage" } },
                            children = children }
  local slide = VeltweenPosition { target = carriage, startPosition = lowered, endPosition = raised,
                                   duration = dims.liftSeconds, easingMethod = "None", easingType = "Linear" }
  local lift = VeltweenAnimation { tweensInfos = { { tween = slide } }, duration = dims.liftSeconds }
  local fork = ForkliftVehicleController {
    forkTransform = carriage, bottomTrigger = bottomTrigger, topTrigger = topTrigger, forkAnimation = lift,
    bottomAnimationThreshold = 0.12, cargoRaycastRoots = roots, cargoRaycastLayers = { "CargoItem" },
  }
  skin.children[#skin.children + 1] = carriage
  skin.components[#skin.components + 1] = slide
  skin.components[#skin.components + 1] = lift
  skin.components[#skin.components + 1] = fork
  skin.modes[#skin.modes + 1] = fork
  skin.fork = fork
  horn(skin, "car_horn")
  return place(forklift, at), skin
end

-- The pickup with a tow bar: the pickup, with a receiver under its rear bumper and a yellow beam from it to a clamp
-- folded back behind the bumper. Its tow-bar mode reaches the clamp out to a broken-down car's grip point, grips the
-- bumper and draws the car in to `reach` behind the pivot, its front lifted; the bar then rides between a joint on each
-- vehicle, the clamp kept `rideHeight` over the ground. Its step calls back 3.4 s after a take begins, once the car's
-- parking sensors have joined the pickup's. Both its tow-bar mode and its coupling mode sit on the root.
function fleet.pickupRigidHitch(at)
  local bar = dimensions.pickup.towBar
  local pickup, skin = pickupRig("PickupRigidHitch", "PickupRigidHitch", bar.hitch)

  -- The bar aims and stretches its beam at the clamp as it starts.
  local rest = { bar.rest[1] - bar.hitch[1], bar.rest[2] - bar.hitch[2], bar.rest[3] - bar.hitch[3] }
  local beam = object { name = "Beam", layer = "Vehicle",
                        components = { MeshRenderer { model = "models/vehicles/pickup_tow_beam" } } }
  local clamp = object { name = "Clamp", layer = "Vehicle", position = rest, components = {
    MeshRenderer { model = "models/vehicles/pickup_tow_clamp" },
    BoxCollider { center = { 0, 0.05, 0.06 }, size = { 1.3, 0.2, 0.2 } },
  } }
  local hitch = RigidHitch {
    dynamicPart = beam, staticPart = clamp, beamLength = bar.reach, liftHeight = bar.rideHeight,
    raycastLayers = { "Default" }, defaultAngles = { min = -3, max = 3 },
  }
  skin.children[#skin.children + 1] = object {
    name = "TowBar", layer = "Vehicle", position = bar.hitch,
    components = { Body { mass = 60, kinematic = true }, hitch },
    children = { beam, clamp },
  }
  skin.children[#skin.children + 1] = object {
    name = "TowMount", layer = "Vehicle", position = bar.hitch,
    components = { MeshRenderer { model = "models/vehicles/pickup_tow_mount" } },
  }

  skin.rigidHitch = RigidHitchVehicleController {
    currentVehicleController = skin.physics, rigidHitch = hitch, finishDelay = 3.4,
  }
  skin.modes[#skin.modes + 1] = skin.rigidHitch
  pickup.components[#pickup.components + 1] = skin.rigidHitch
  return place(pickup, at), skin
end

-- A broken-down car to tow: a light hatchback in faded plum with its bonnet up and its hazard lamps flashing, towed
-- by the grip point under its front bumper. It has no engine of its own and no driver, and fails no level by itself.
function fleet.brokenCar(at)
  local dims = dimensions.car
  local car, skin = rig.vehicle {
    name = "BrokenCar", type = "Car", tuning = rig.with(rig.car, { power = 0, mass = 1100 }), dims = dims,
    model = "broken_car", wheel = "car_wheel", footprint = { width = 1.86, length = 3.8, z = 0 }, roof = 1.7,
    hitch = dimensions.pickup.towBar.grip, trailer = true,
  }
  local lamps, flash = rig.flasher("broken_car_hazard", { 0, 0, 0 }, 1, 0.8)
  flash.playOnStart = true
  skin.children[#skin.children + 1] = lamps
  return place(car, at), skin
end

-- The fire truck: the truck tuning on four wheels, a light bar whose red and blue lamps flash with the siren
-- ("switch_lights", on by themselves the first time its drive dashboard appears), and a water gun on its roof behind
-- the cab. At a fire its joystick dashboard aims the gun: the turret turns it (yaw) and the barrel tilts it (pitch);
-- the jet and its spray reach from the nozzle to where the water lands.
function fleet.fireTruck(at)
  local dims = dimensions.fireTruck
  local gun = dims.gun

  local cabBack, nose = dims.wheelbase / 2 - 0.95, dims.wheelbase / 2 + 1.2
  local truck, skin = rig.vehicle {
    name = "FireTruck", dashboard = { "truck_dashboard", "joystick_dashboard" },
    type = "FireTruck", tuning = rig.with(rig.truck, { speed = { forward = 9 } }), dims = dims,
    model = "fire_truck", wheel = "truck_wheel",
    hulls = {
      { center = { 0, 1.55, (cabBack + nose) / 2 }, size = { 2.4, 2.0, nose - cabBack } },
      { center = { 0, 1.5, (cabBack - 3.35) / 2 }, size = { 2.4, 1.9, cabBack + 3.35 } },
    },
    footprint = { width = 2.5, length = 6.8, z = -0.1 }, roof = 2.9,
    skins = { { variant = "FireTruckFuture", model = "fire_truck_future" },
               { variant = "FireTruckOld", model = "fire_truck_heritage" } },
  }
  -- Every skin carries the vehicle's own parts.
  for _, each in ipairs(skin.all) do

    local red, redFlash = rig.flasher("fire_truck_lamp_red", dims.lamps.red.position, 1)
    local blue, blueFlash = rig.flasher("fire_truck_lamp_blue", dims.lamps.blue.position, 2)
    local siren = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/fire_siren", volume = 0.5 } }
    each.children[#each.children + 1] = red
    each.children[#each.children + 1] = blue
    each.components[#each.components + 1] = siren
    each.components[#each.components + 1] = FireTruck {
      vehicleVariant = each.variant, lights = { redFlash, blueFlash }, sirenContainer = siren,
    }

    -- The water: drops that fly as far as the stream reaches (the stream sets their speed to three times its length,
    -- and they live a third of a second), the jet drawn to where it lands and the spray there.
    local drops = ParticleSystem {
      playOnStart = false, rate = 70, lifetime = { 0.3, 0.36 }, speed = { 30, 30 }, spread = 1.5, radius = 0.05,
      startSize = { 0.12, 0.12, 0.12 }, sizeScale = { 0.7, 1.3 }, endSize = 2.5, maxParticles = 60,
      startColor = "E8F6FFB0", endColor = "CFEFFF30", model = "models/droplet",
      material = "materials/water",
    }
    local spray = ParticleSystem {
      playOnStart = false, rate = 40, lifetime = { 0.35, 0.7 }, speed = { 1.5, 3.5 }, spread = 70, radius = 0.3,
      gravity = 0.6, drag = 1, startSize = { 0.25, 0.25, 0.25 }, sizeScale = { 0.7, 1.4 }, endSize = 2.2,
      maxParticles = 40, startColor = "F4FBFFC0", endColor = "E8F6FF00", model = "models/droplet",
      material = "materials/water",
    }
    local jet = WaterJet { radius = 0.1, endRadius = 0.34, sag = 0.6, color = "E6F6FFE0", material = "materials/water",
                           spray = spray }
    local stream = WaterStream { mainParticle = drops, particleSystems = { drops }, jet = jet, lengthMultiplier = 3 }
    local nozzle = object {
      name = "Nozzle", layer = "Vehicle", position = gun.nozzle, components = { stream, jet },
      children = {
        object { name = "Drops", layer = "Vehicle", rotation = { 90, 0, 0 }, components = { drops } },
        -- The spray leaves upwards from where the water lands.
        object { name = "Spray", layer = "Vehicle", components = { spray } },
      },
    }
    local barrel = object { name = "Barrel", layer = "Vehicle", position = gun.pitch,
                            components = { MeshRenderer { model = "models/vehicles/fire_truck_barrel" } },
                            children = { nozzle } }
    local turret = object { name = "Turret", layer = "Vehicle", position = gun.yaw,
                            components = { MeshRenderer { model = "models/vehicles/fire_truck_turret" } },
                            children = { barrel } }
    each.children[#each.children + 1] = turret
    local waterGun = WaterGun {
      horizontalRoot = turret, verticalRoot = barrel, waterStream = stream,
      setHorizontalAnimation = { duration = 0.8 }, resetHorizontalAnimation = { duration = 0.8 },
      resetVerticalAnimation = { duration = 0.5 }, layerMask = { "Default", "Fire" },
    }
    -- A full stick swings the aim 1.5 degrees a frame sideways and 1 up or down, as fast as the pivots follow, so
    -- that the stream moves with the thumb and stops when it lets go.
    each.fireMode = FireController { waterGun = waterGun, waterGunSensitivity = { 1.5, -1 } }
    each.components[#each.components + 1] = waterGun
    each.components[#each.components + 1] = each.fireMode
    each.modes[#each.modes + 1] = each.fireMode
    each.gun = { turret = turret, barrel = barrel, nozzle = nozzle }
  end
  return place(truck, at), skin
end

-- The combine harvester: a heavy, slow machine on big drive wheels with the header hung before its cab. When its
-- step starts the header tips down to the stubble over a second and its cutting bar starts marking the field; the
-- reel turns while the wheel is held. `at.logic` picks what it does with the grain: "heap" fills its own tank,
-- "drop" pours it through the tube into `at.trailer` (the grain tractor's skin, fleet.grainTractor), "pack" fills
-- the tank and puts a bale out of the rear door at each quarter of the field. Its kind is "Crawler".
function fleet.harvester(at)
  local dims = dimensions.harvester
  local h = dims.header
  local harvester, skin = rig.vehicle {
    name = "Harvester", dashboard = "truck_dashboard",
    type = "Crawler", dims = dims, model = "harvester", wheel = "harvester_wheel",
    tuning = rig.with(rig.truck, {
      mass = 9500, comHeight = 1.0, hullHeight = 2.2, power = 90, sound = "Tractor",
      speed = { forward = 5.5, backward = 3 }, steering = { low = 42, high = 30 },
    }),
    hulls = {
      { center = { 0, 1.8, -0.95 }, size = { 2.0, 1.9, 4.3 } },
      { center = { 0, 3.35, 0.85 }, size = { 1.9, 1.2, 1.7 } },
    },
    footprint = { width = 2.9, length = 6.4, z = -0.6 }, roof = 4.0,
  }
  -- The skin's object is the one that moves: what drives beside the harvester follows it.
  skin.object = harvester.children[1]
  local function part(name, model, fields)
    fields = fields or {}
    fields.name, fields.layer = name, "Vehicle"
    if model then fields.components = { MeshRenderer { model = "models/vehicles/" .. model } } end
    return object(fields)
  end

  -- The header on its pivot, its reel and its cutting bar, which marks the ground it covers as it passes.
  local reel = part("Reel", "harvester_reel", { position = h.reel })
  local cutter = MaskBrush { width = h.width - 0.2, depth = 0.6 }
  local bar = object { name = "CuttingBar", layer = "Vehicle", position = { h.bar[1], h.bar[2], h.bar[3] - 0.3 },
                       components = { cutter } }
  local straw = ParticleSystem {
    playOnStart = false, looping = true, duration = 1, rate = 30, lifetime = { 0.5, 0.9 }, speed = { 1.5, 3 },
    spread = 50, radius = 2.2, drag = 1.5, gravity = 0.6, startSize = { 0.3, 0.3, 0.3 },
    sizeScale = { 0.6, 1.3 }, endSize = 0.6, startColor = "F2D27A", endColor = "E9C46A00",
    startRotation = { 0, 360 }, spin = { -300, 300 },
    model = "models/vehicles/straw_bit", material = "materials/contact_shadow",
  }
  local chaff = object { name = "CutStraw", layer = "Vehicle", position = { 0, h.bar[2] + 0.7, h.bar[3] - 0.8 },
                         rotation = { -70, 0, 0 }, components = { straw } }
  local pivot = part("HeaderPivot", nil, { position = h.pivot, rotation = { h.raised, 0, 0 },
                                            children = { part("Header", "harvester_header"), reel, bar, chaff } })
  local lower, tip = rig.motion("rotation", pivot, { h.raised, 0, 0 }, { h.lowered, 0, 0 }, 1.2)
  local spin = VeltweenRotation { target = reel, startRotation = { 0, 0, 0 }, endRotation = { 360, 0, 0 },
                                  duration = 0.9, loopType = "Loop", easingMethod = "None", easingType = "Linear" }
  local reap = VeltweenAnimation { tweensInfos = { { tween = spin } }, duration = 0.25, useInfinityTime = true }

  -- The tank's heap, the tube and the bale door.
  local heap = HeapShape { size = dims.tank.size, height = 1.15, edgeHeight = 0.55, divisions = 12,
                           color = "F2C14E", material = "materials/matte" }
  local tube = part("Tube", "harvester_tube", { position = dims.tube })
  local door = part("BaleDoor", "harvester_door", { position = dims.door })
  local open, swing = rig.motion("rotation", door, { 0, 0, 0 }, { 75, 0, 0 }, 0.5)
  skin.children[#skin.children + 1] = pivot
  skin.children[#skin.children + 1] = tube
  skin.children[#skin.children + 1] = door
  skin.children[#skin.children + 1] = object { name = "TankHeap", layer = "Vehicle", position = dims.tank.floor,
                                               components = { heap } }

  local logic
  local kind = at and at.logic or "heap"
  if kind == "drop" then
    local stream = ParticleSystem {
      playOnStart = false, looping = true, duration = 1, rate = 70, lifetime = { 0.5, 0.6 }, speed = { 1.5, 2.2 },
      spread = 8, radius = 0.1, gravity = 1, startSize = { 0.3, 0.3, 0.3 }, sizeScale = { 0.7, 1.2 },
      endSize = 0.8, startColor = "F2C14E", endColor = "F2C14E",
      model = "models/vehicles/straw_bit", material = "materials/matte",
    }
    local pour = AudioSource { clip = "sounds/machinery/grain_pour", group = "Effects", spatial = true, loop = true,
                               volume = 0.7 }
    tube.children = { object { name = "Grain", layer = "Vehicle", position = { 0, 0.15, 4.8 },
                               rotation = { 90, 0, 0 }, components = { stream, pour } } }
    logic = HarvesterDropHandler {
      harvesterTube = tube, harvesterTrailer = at.trailer.root, trailerHeap = at.trailer.heap,
      dropInTrailerFX = stream, dropSound = pour, dropTime = 1.4, dropDelay = 0.5, smoothSpeed = 3, timeToStart = 0.8,
    }
  elseif kind == "pack" then
    local spawn = object { name = "BalePoint", layer = "Vehicle", position = dims.bale, rotation = { 0, 180, 0 } }
    local detect = BoxCollider { center = { 0, 1.0, -3.9 }, size = { 2.2, 1.8, 2.0 }, trigger = true }
    skin.children[#skin.children + 1] = spawn
    skin.children[#skin.children + 1] = object { name = "BaleDetector", layer = "Vehicle", components = { detect } }
    logic = HarvesterPackHandler {
      openDoorAnimation = open, packTemplate = "levels/hay_bale", spawnPackPoint = spawn,
      spawnPackCount = at.bales or 4, detectPackCollider = detect, forcePower = 40000, harvesterHeap = heap,
      updateHeapTime = 0.8,
    }
  else
    logic = HarvesterCollectHandler { harvesterHeap = heap, updateHeapTime = 0.8 }
  end

  local mode = HarvesterController {
    harvesterHandler = logic, harvesterPrepareAnimation = lower, harvesterReaperAnimation = reap,
    cutCornFX = straw, cutter = cutter, additionalDelay = 0.2, cutCornTime = 1.4,
  }
  for _, component in ipairs({ tip, lower, spin, reap, swing, open, logic, mode }) do
    skin.components[#skin.components + 1] = component
  end
  skin.modes[#skin.modes + 1] = mode
  skin.harvester = { header = pivot, reel = reel, tube = tube, door = door, heap = heap }
  return place(harvester, at), skin
end

-- The grain tractor and its trailer, driving beside `leader` (a vehicle's root) at `offset` in its space, for the
-- harvester to pour into: a model with its wheels, and the heap in the trailer. It gives the root and a table of
-- the `root` and the trailer's `heap`.
function fleet.grainTractor(at)
  local dims = dimensions.grainTractor
  local floor = dims.trailerFloor
  local heap = HeapShape { size = dims.trailerSize, height = 1.3, edgeHeight = 0.6, divisions = 12, color = "F2C14E",
                           material = "materials/matte" }
  local wheels, spun = {}, {}
  local axles = { { z = -0.6, scale = 1.5, x = 0.95 }, { z = 1.35, scale = 1.0, x = 0.75 },
                  { z = floor[3] + 0.9, scale = 1.1, x = 1.0 }, { z = floor[3] - 0.9, scale = 1.1, x = 1.0 } }
  for _, axle in ipairs(axles) do
    for _, side in ipairs({ -1, 1 }) do
      local tyre = object { name = "Tyre", layer = "Vehicle", scale = { side * axle.scale, axle.scale, axle.scale },
                            components = { MeshRenderer { model = "models/vehicles/grain_tractor_wheel" } } }
      local hub = object { name = "Wheel", layer = "Vehicle", position = { side * axle.x, 0.5 * axle.scale, axle.z },
                           children = { tyre } }
      wheels[#wheels + 1] = hub
      spun[#spun + 1] = tyre
    end
  end
  local children = { object { name = "Body", layer = "Vehicle",
                              components = { MeshRenderer { model = "models/vehicles/grain_tractor" } } },
                     object { name = "TrailerHeap", layer = "Vehicle", position = floor, components = { heap } } }
  for _, wheel in ipairs(wheels) do children[#children + 1] = wheel end
  local trailerPoint = object { name = "TrailerPoint", position = { 0, floor[2], floor[3] } }
  children[#children + 1] = trailerPoint
  local root = object {
    name = "GrainTractor", layer = "Vehicle", position = at.position, rotation = at.rotation,
    components = { AlongsideFollower { leader = at.leader, offset = at.offset or { -6.5, 0, 3 }, smoothSpeed = 2,
                                       wheels = spun, wheelRadius = 0.75 } },
    children = children,
  }
  return root, { root = trailerPoint, heap = heap }
end

-- The bulldozer: a heavy, slow machine on two tracks, driven as the rig drives four wheels inside them, which turn the
-- sprocket hubs. Its blade is part of its body: a moldboard collider across the front, its cutting edge just clear
-- of the ground, with end bits turned in that keep what it pushes before it. The blade pushes scrap without counting
-- as a crash: only the hull's box is the collision tracker's. It has the trucks' dashboard and air horn.
function fleet.bulldozer(at)
  local dims = dimensions.bulldozer
  local blade, t = dims.blade, dims.tracks

  local dozer, skin = rig.vehicle {
    name = "Bulldozer", dashboard = "truck_dashboard",
    type = "Bulldozer", dims = dims, model = "bulldozer", wheel = "bulldozer_wheel",
    tuning = rig.with(rig.truck, {
      mass = 12000, comHeight = 0.7, mountHeight = 0.67, power = 130, brakeTorque = 14000,
      spring = { length = 0.45, force = 72000 }, damper = { bump = 3800, rebound = 4600 },
      antiRoll = { front = 14000, rear = 14000 },
      speed = { forward = 4.5, backward = 3.5 }, steering = { low = 40, high = 30 }, sound = "Default",
    }),
    hulls = { { center = { 0, 1.45, -0.3 }, size = { 2.6, 1.3, 3.6 } } },
    footprint = { width = 2.7, length = 5.2, z = 0.3 }, roof = 2.7,
  }

  local h, w = blade.height, blade.width
  local board = BoxCollider { center = { 0, blade.lift + h / 2, blade.z - 0.12 }, size = { w, h, 0.26 },
                              friction = 0.3 }
  skin.components[#skin.components + 1] = board
  skin.children[#skin.children + 1] = object {
    name = "Blade", layer = "Vehicle", components = { MeshRenderer { model = "models/vehicles/bulldozer_blade" } },
  }
  for _, side in ipairs { -1, 1 } do
    skin.children[#skin.children + 1] = object {
      name = "BladeEnd", layer = "Vehicle", position = { side * (w / 2 - 0.05), blade.lift + h * 0.45, blade.z + 0.08 },
      rotation = { 0, side * 14, 0 },
      components = { BoxCollider { size = { 0.08, h * 0.8, 0.42 }, friction = 0.3 } },
    }
  end
  -- The track frames under the deck, which keep what climbs the blade off the wheels.
  for _, side in ipairs { -1, 1 } do
    skin.components[#skin.components + 1] = BoxCollider {
      center = { side * t.gauge / 2, 0.62, 0 }, size = { t.width, 0.4, t.groundTo - t.groundFrom + 0.6 },
    }
  end
  horn(skin, "truck_horn")
  return place(dozer, at), skin
end

-- Passenger vehicles -------------------------------------------------------------------------------------------

-- The inside of a passenger vehicle on its skin: a seat at each of `seats` (Sitting), a door at each of `doors`,
-- and the container over them, with `riders` passengers to start with. A taxi's riders are hidden; a bus's sit in
-- their seats.
local function passengerInside(skin, seats, doors, riders, hide)
  local places, entrances, children = {}, {}, {}
  for i, at in ipairs(seats) do
    local seat = PassengerPlace { passengerState = "Sitting" }
    places[i] = seat
    children[#children + 1] = object { name = "Seat" .. i, position = at, components = { seat } }
  end
  for i, at in ipairs(doors) do
    local door = PassengerPlace {}
    entrances[i] = door
    -- Facing away from the vehicle, as people who step out do.
    children[#children + 1] = object { name = "Door" .. i, position = at, rotation = { 0, at[1] < 0 and -90 or 90, 0 },
                                       components = { door } }
  end
  local container = PassengersContainer {
    passengerPlaces = places, entrancePlaces = entrances, startSpawnCount = riders or 0, isHidePassenger = hide,
  }
  skin.children[#skin.children + 1] = object { name = "Passengers", components = { container },
                                               children = children }
  return container
end

-- A lit lamp that stays on while its vehicle's lights are: the lamp model emitted afresh twice a frame.
local function steadyGlow(model, position)
  local bursts = {}
  for i = 0, 59 do bursts[#bursts + 1] = { time = i / 120, count = 1 } end
  local effect = ParticleSystem {
    playOnStart = false, looping = true, duration = 0.5, rate = 0, bursts = bursts, maxParticles = 8,
    lifetime = { 0.012, 0.012 }, speed = { 0, 0 }, spread = 0, startSize = { 1, 1, 1 },
    model = "models/vehicles/" .. model, material = "materials/unlit",
  }
  return object { name = "Glow", layer = "Vehicle", position = position, components = { effect } }, effect
end

local function doorSounds(mode, chime)
  mode.doorSound = "sounds/machinery/vehicle_door"
  if chime then mode.arrivalSound = "sounds/machinery/bus_chime" end
  return mode
end

-- The taxi: a car with a roof sign, lettered front and back, that "switch_lights" lights and puts out (it starts
-- lit). People get in and out by the rear doors and ride hidden; `at.riders` start on board.
function fleet.taxi(at)
  local dims = dimensions.taxi

  local car, skin = rig.vehicle {
    name = "Taxi", dashboard = "taxi_dashboard",
    type = "Taxi", dims = dims, model = "taxi", wheel = "car_wheel",
    tuning = rig.with(rig.car, { power = 21, speed = { forward = 10.5 } }),
    footprint = { width = 1.88, length = 4.2, z = 0 }, roof = 2.0,
    skins = { { variant = "TaxiFuture", model = "taxi_future" },
               { variant = "TaxiLondonOld", model = "taxi_classic" } },
  }
  -- Every skin carries the vehicle's own parts.
  for _, each in ipairs(skin.all) do
    local sign = dims.sign.position
    local glow, lit = steadyGlow("taxi_sign_lit", sign)
    each.children[#each.children + 1] = glow
    for _, face in ipairs({ { z = 0.18, yaw = 180 }, { z = -0.18, yaw = 0 } }) do
      each.children[#each.children + 1] = object {
        name = "SignLetters", layer = "Vehicle", position = { sign[1], sign[2], sign[3] + face.z },
        rotation = { 0, face.yaw, 0 },
        components = { WorldText { text = "TAXI", fontSize = 0.2, color = palette.ink, outlineWidth = 0 } },
      }
    end
    each.components[#each.components + 1] = Taxi {
      vehicleVariant = each.variant, lights = { lit }, enableLightsOnAwake = true,
    }
    local inside = passengerInside(each, dims.seats, dims.doors, at and at.riders, true)
    local mode = doorSounds(TaxiVehicleController { passengersContainer = inside })
    each.modes[#each.modes + 1] = mode
    each.components[#each.components + 1] = mode
    horn(each, "car_horn")
  end
  return place(car, at), skin
end

-- The city bus: the truck tuning, lighter and a little quicker, on a long wheelbase, with a horn. Its two doors on
-- the right open at each stop, each leaf swinging out and sliding aside, with the door sound and a chime, and close
-- once everybody is through. People board by the front door and leave by the rear one; riders sit in sight of the
-- windows. `at.riders` start on board.
function fleet.cityBus(at)
  local dims = dimensions.cityBus

  local bus, skin = rig.vehicle {
    name = "CityBus", dashboard = "truck_dashboard",
    type = "CityBus", dims = dims, model = "city_bus", wheel = "city_bus_wheel",
    tuning = rig.with(rig.truck, { mass = 7000, power = 100, speed = { forward = 8.5 }, steering = { low = 42 } }),
    hulls = { { center = { 0, 1.9, -0.1 }, size = { 2.44, 2.3, 9.1 } } },
    footprint = { width = 2.5, length = 9.3, z = -0.1 }, roof = 3.3,
  }

  local doors = {}
  for i, door in ipairs(dims.doors) do
    local model = i == 1 and "city_bus_door_front" or "city_bus_door_rear"
    for side = -1, 1, 2 do
      local closed = { dims.width / 2 + 0.005, 1.5, door.z + side * door.width / 4 }
      local open = { closed[1] + 0.14, closed[2], door.z + side * door.width * 0.72 }
      local leaf = object { name = "DoorLeaf", layer = "Vehicle", position = closed,
                            components = { MeshRenderer { model = "models/vehicles/" .. model } } }
      local timeline, slide = rig.motion("position", leaf, closed, open, 0.45)
      skin.children[#skin.children + 1] = leaf
      skin.components[#skin.components + 1] = slide
      skin.components[#skin.components + 1] = timeline
      doors[#doors + 1] = timeline
    end
  end
  local inside = passengerInside(skin, dims.seats, dims.stops, at and at.riders, false)
  local mode = doorSounds(BusController { passengersContainer = inside, doorAnimations = doors }, true)
  skin.modes[#skin.modes + 1] = mode
  skin.components[#skin.components + 1] = mode
  horn(skin, "truck_horn")
  return place(bus, at), skin
end

-- The school bus: the city bus's tuning on a longer wheelbase, a little slower. Its one door on the right folds open at
-- each stop, the children getting on and off there, and they sit in pairs in sight of the windows. The boards front
-- and back are lettered. `at.riders` start on board.
function fleet.schoolBus(at)
  local dims = dimensions.schoolBus

  local bus, skin = rig.vehicle {
    name = "SchoolBus", dashboard = "truck_dashboard",
    type = "SchoolBus", dims = dims, model = "school_bus", wheel = "city_bus_wheel",
    tuning = rig.with(rig.truck, { mass = 6500, power = 90, speed = { forward = 8 },
                                   steering = { low = 46, high = 31 } }),
    hulls = { { center = { 0, 2.05, -1.0 }, size = { 2.4, 2.1, 8.0 } },
              { center = { 0, 1.2, 3.8 }, size = { 2.3, 0.7, 1.9 } } },
    footprint = { width = 2.45, length = 9.9, z = -0.15 }, roof = 3.2,
  }
  for _, board in ipairs({ { z = dims.cab + 0.045, yaw = 180 }, { z = dims.tail - 0.045, yaw = 0 } }) do
    skin.children[#skin.children + 1] = object {
      name = "BoardLetters", layer = "Vehicle", position = { 0, 2.74, board.z }, rotation = { 0, board.yaw, 0 },
      components = { WorldText { text = "SCHOOL BUS", fontSize = 0.22, color = palette.yellow, outlineWidth = 0 } },
    }
  end

  local doors, door = {}, dims.doors[1]
  for side = -1, 1, 2 do
    local closed = { dims.width / 2 + 0.005, 1.4, door.z + side * door.width / 4 }
    local open = { closed[1] + 0.12, closed[2], door.z + side * door.width * 0.7 }
    local leaf = object { name = "DoorLeaf", layer = "Vehicle", position = closed,
                          components = { MeshRenderer { model = "models/vehicles/school_bus_door" } } }
    local timeline, slide = rig.motion("position", leaf, closed, open, 0.4)
    skin.children[#skin.children + 1] = leaf
    skin.components[#skin.components + 1] = slide
    skin.components[#skin.components + 1] = timeline
    doors[#doors + 1] = timeline
  end
  local inside = passengerInside(skin, dims.seats, dims.stops, at and at.riders, false)
  local mode = doorSounds(BusController { passengersContainer = inside, doorAnimations = doors }, true)
  skin.modes[#skin.modes + 1] = mode
  skin.components[#skin.components + 1] = mode
  horn(skin, "truck_horn")
  return place(bus, at), skin
end

-- The cart train: a small tractor and `carts` (3) open carts behind it, one vehicle root with each cart a vehicle of
-- its own below it. The carts are not trailers, which nothing would switch on: each has its own driver, driving mode
-- and tuning, and its physics takes the tractor's steering and throttle once the chain is coupled, which each
-- `AutoCreateCoupling` does as the scene starts, hanging a cart's drawbar tip on the hitch in front of it. A cart has
-- no power of its own and its one axle does not steer: pulled by its drawbar, it follows the tractor's track without
-- snaking. The carts of `skin.carts` are listed front to back, each with its `root`, `skin` and `seats` (the
-- passenger container that the cart's skin carries, over its bench seats and a door on either side); `riders` lists
-- how many sit in each cart as the level starts. Every command button sounds the horn.
function fleet.cartTrain(at)
  local dims = dimensions.cartTrain
  -- The coupling adds the tractor's own mass and each cart's but the last to the tractor's body, 2.4 t in all, which
  -- its springs carry.
  local tuning = rig.with(rig.car, {
    mass = 800, comHeight = 0.45, mountHeight = 0.5, power = 18, brakeTorque = 2400,
    spring = { length = 0.3, force = 14500 }, damper = { bump = 790, rebound = 950 },
    antiRoll = { front = 8500, rear = 7000 },
    speed = { forward = 6, backward = 3 }, steering = { low = 32, high = 22 },
  })
  local train, skin = rig.vehicle {
    name = "CartTrain", dashboard = "cart_train_dashboard",
    type = "CartTrain", tuning = tuning, dims = dims.tractor, model = "cart_train_tractor",
    wheel = "cart_train_tractor_wheel", hulls = { { center = { 0, 0.85, 0.05 }, size = { 1.2, 0.9, 2.9 } } },
    footprint = { width = 1.3, length = 3.0, z = 0.05 }, roof = 2.3,
  }
  local hornSound = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/cart_train_horn", volume = 0.55 } }
  skin.components[#skin.components + 1] = hornSound
  skin.cartTrain = CartTrainController { hornContainer = hornSound }
  skin.components[#skin.components + 1] = skin.cartTrain
  skin.modes[#skin.modes + 1] = skin.cartTrain
  local hitch = object { name = "CartHitch", layer = "Vehicle", position = dims.tractor.hitch }
  skin.children[#skin.children + 1] = hitch

  local cartTuning = rig.with(tuning, { mass = 380, comHeight = 0.4, power = 0, brakeTorque = 500,
                                        spring = { force = 2400 }, damper = { bump = 130, rebound = 155 },
                                        antiRoll = { front = 1400, rear = 1400 }, sound = "None" })
  local links = { AutoCreateCoupling { currentVehicle = skin.info, prefTrailerAttachPoint = hitch } }
  train.components[#train.components + 1] = links[1]
  skin.carts = {}
  local containers = {}
  local z = 0
  for i = 1, (at and at.carts) or 3 do
    z = z - (i == 1 and dims.tractorToCart or dims.cartToCart)
    local cart, cartSkin = rig.vehicle {
      name = "Cart" .. i, type = "CartTrain", tuning = cartTuning, dims = dims.cart, model = "cart_train_cart",
      wheel = "cart_train_cart_wheel", hulls = { { center = { 0, 0.72, 0 }, size = { 1.3, 0.5, 2.6 } } },
      footprint = { width = 1.3, length = 2.7, z = 0 }, roof = 1.6,
    }
    cart.position = { 0, 0, z }
    local tongue = object { name = "Drawbar", layer = "Vehicle", position = dims.cart.tongue }
    local rear = object { name = "CartHitch", layer = "Vehicle", position = dims.cart.hitch }
    cartSkin.children[#cartSkin.children + 1] = tongue
    cartSkin.children[#cartSkin.children + 1] = rear
    -- Riders leave by the side nearer their station, as they climb in.
    local seats = passengerInside(cartSkin, dims.cart.seats, dims.cart.doors, (at and at.riders or {})[i], false)
    seats.exitPlaces = seats.entrancePlaces
    local link = AutoCreateCoupling { mainVehicle = skin.info, currentVehicle = cartSkin.info,
                                      prefTrailerAttachPoint = tongue }
    cart.components[#cart.components + 1] = link
    links[#links].nextTrailer = cart
    links[#links + 1] = link
    skin.carts[i] = { root = cart, skin = cartSkin, seats = seats }
    containers[i] = seats
    train.children[#train.children + 1] = cart
  end
  links[1].mainVehicle = skin.info
  skin.cartTrain.passengersContainers = containers
  return place(train, at), skin
end

return fleet
