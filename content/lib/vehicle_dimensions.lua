-- Where each vehicle's wheels and moving parts sit, shared by its models and by the vehicle rig, so that both use
-- the same numbers. Metres, in the body's space: x right, y up, z forward, the origin on the ground under the middle
-- of the wheelbase. Wheel models are built for the right side (outer face towards +x); a left wheel is the same
-- model with its x scale negated (`mirrored`). The physics works with the track, wheelbase and tyre radius: where a
-- truck shows two rear axles, they stand evenly about the physics rear axle.
-- A vehicle's measures and its wheels: two at the front, which steer, and `rearAxles` axles `spacing` apart.
local function vehicle(track, wheelbase, radius, width, rearAxles, spacing)
  local list = {}
  local function add(name, x, z, steers)
    list[#list + 1] = { name = name, position = { x, radius, z }, steers = steers, mirrored = x < 0 }
  end
  add("FrontLeft", -track / 2, wheelbase / 2, true)
  add("FrontRight", track / 2, wheelbase / 2, true)
  for i = 1, rearAxles do
    local z = -wheelbase / 2 - ((i - 1) - (rearAxles - 1) / 2) * (spacing or 0)
    local suffix = rearAxles > 1 and tostring(i) or ""
    add("RearLeft" .. suffix, -track / 2, z, false)
    add("RearRight" .. suffix, track / 2, z, false)
  end
  return { track = track, wheelbase = wheelbase, tyreRadius = radius, tyreWidth = width, rearAxleSpacing = spacing,
           wheels = list }
end

local car = vehicle(1.6, 2.6, 0.35, 0.32, 1)
local pickup = vehicle(1.6, 2.6, 0.35, 0.34, 1)
-- The tow bar's pivot under the rear bumper, where the clamp folds back to at rest, and how far behind the pivot the
-- clamp holds a towed car; a car's grip point is under the middle of its front bumper.
pickup.towBar = { hitch = { 0, 0.4, -2.36 }, rest = { 0, 0.42, -2.72 }, reach = 1.25, rideHeight = 0.54,
                  grip = { 0, 0.32, 1.98 } }
local policeCar = vehicle(1.6, 2.6, 0.35, 0.32, 1)
-- The light bar's lamps are models of their own, so that each colour can flash.
policeCar.lamps = { red = { position = { -0.39, 1.77, -0.35 } }, blue = { position = { 0.39, 1.77, -0.35 } } }

local taxi = vehicle(1.6, 2.6, 0.35, 0.32, 1)
-- The roof sign, which the sign's lit model glows over while its lights are on; the doors people use, rear and front
-- on the right, the kerb side, just outside the body; and the seats, two at the back and one beside the driver.
taxi.sign = { position = { 0, 1.82, -0.3 } }
taxi.doors = { { 1.3, 0, -0.5 }, { 1.3, 0, 0.55 } }
taxi.seats = { { -0.4, 0.55, -0.55 }, { 0.4, 0.55, -0.55 }, { 0.4, 0.55, 0.35 } }

-- The city bus: a long low box on two axles. Its two doors are on the right, one ahead of the front axle and one
-- behind the middle; each has two leaves that swing out and slide along the side. `stops` are the spots outside each
-- door where people get on and off; the seats run along both sides.
local cityBus = vehicle(2.1, 5.2, 0.5, 0.45, 1)
cityBus.length, cityBus.width, cityBus.height = 9.2, 2.5, 3.05
cityBus.nose, cityBus.tail = 4.5, -4.7
cityBus.doors = { { z = 3.55, width = 1.1 }, { z = -0.6, width = 1.2 } }
cityBus.stops = { { 1.85, 0, 3.55 }, { 1.85, 0, -0.6 } }
cityBus.seats = {}
for _, z in ipairs({ 2.3, 1.4, 0.5, -1.9, -2.8, -3.7 }) do
  cityBus.seats[#cityBus.seats + 1] = { -0.65, 0.55, z }
  if z < 1 then cityBus.seats[#cityBus.seats + 1] = { 0.65, 0.55, z } end
end

-- The school bus: a long body behind a short bonnet, the front axle under the bonnet. Its one door is on the right
-- just behind the windscreen; the children get on and off there (`stops`), and sit in pairs along both sides.
local schoolBus = vehicle(2.1, 6.0, 0.5, 0.45, 1)
schoolBus.length, schoolBus.width, schoolBus.height = 9.8, 2.45, 3.0
schoolBus.nose, schoolBus.tail, schoolBus.cab = 4.75, -5.05, 2.95
schoolBus.doors = { { z = 2.3, width = 0.9 } }
schoolBus.stops = { { 1.8, 0, 2.3 } }
schoolBus.seats = {}
for _, z in ipairs({ 1.3, 0.4, -0.5, -1.4, -2.3, -3.2 }) do
  schoolBus.seats[#schoolBus.seats + 1] = { -0.6, 0.6, z }
  schoolBus.seats[#schoolBus.seats + 1] = { 0.6, 0.6, z }
end

local dumpTruck = vehicle(2.0, 3.8, 0.5, 0.5, 2, 1.24)
-- The tipping body turns about x at its hinge; a negative angle raises its front, to -50 degrees when tipped.
dumpTruck.tipper = { hinge = { 0, 1.17, -3.24 }, maxAngle = -50 }

local euroTruck = vehicle(2.0, 3.8, 0.5, 0.5, 2, 1.24)
-- The top of the coupling plate, where the trailer's king pin meets it.
euroTruck.fifthWheel = { 0, 1.12, -1.85 }

-- The trailer's origin is under the middle of its box; it has no front axle.
local semiTrailer = { track = 2.0, tyreRadius = 0.5, tyreWidth = 0.5, wheels = {} }
for i, z in ipairs({ -1.05, -2.25 }) do
  semiTrailer.wheels[#semiTrailer.wheels + 1] = { name = "Left" .. i, position = { -1.0, 0.5, z }, mirrored = true }
  semiTrailer.wheels[#semiTrailer.wheels + 1] = { name = "Right" .. i, position = { 1.0, 0.5, z } }
end
-- Meets the tractor's fifth wheel: coupled, the two positions coincide.
semiTrailer.kingPin = { 0, 1.12, 2.6 }
-- The landing stand's model stands here with its feet on the ground; it rises by `travel` metres once coupled.
semiTrailer.landingStand = { position = { 0, 0, 0.9 }, travel = 0.4 }

-- The truck crane: three axles under a long deck. The turntable stands on the deck over the rear axles; the boom
-- pivot is in the turntable's space and the boom's sections along the pivot's +z. Sections are stretched, not slid:
-- each starts where `z` says and is `length` long at rest, hidden in the one outside it but for its end; the tip's end
-- point (the rope's sheave) is `head` beyond it. The outriggers' beams lie across the frame at `outriggers.z`, their
-- outer ends `halfWidth` out, and slide out by `travel`; each leg's foot starts `footDrop` below its beam.
local carCrane = vehicle(2.1, 4.4, 0.5, 0.5, 2, 1.3)
carCrane.turntable = { 0, 1.3, -1.75 }
carCrane.pivot = { 0, 1.35, -0.6 }
carCrane.boom = {
  base = { from = -0.8, to = 3.3 },
  second = { z = 0.2, length = 3.4 },
  third = { z = 1.6, length = 2.5 },
  tip = { z = 3.4, length = 2.5 },
  head = 0.2,
  restPitch = -4,
  hookDrop = 0.4,
  rope = 1.3,
}
carCrane.outriggers = { z = { 1.0, -3.5 }, y = 0.75, halfWidth = 1.2, travel = 1.5, footDrop = 0.45, reach = 1.1 }

-- The log truck: a cab over the front axle, the crane's platform behind it and a bed of log bunks over two rear
-- axles. `crane` is the top of the platform, where the turntable's origin stands; `arm` gives the crane's parts as
-- they are modelled, each in its own space: the first bone's pivot on the turntable, the bones' lengths at rest, the
-- telescope (1 m long, stretched along z), the tip that slides out beyond it and its pulley, which the end piece
-- hangs from, the rope (1 m long, stretched along y), the grapple head's top, where the rope meets it, and where each
-- jaw hinges on the head, with the jaw's turn about x that opens it (closed at 0). `bunks` are the z of the bed's
-- stake pairs and `deck` the bed's top; `hitch` is the tow coupling under the rear, where the log trailer's drawbar
-- meets it.
local logTruck = vehicle(2.0, 4.2, 0.5, 0.5, 2, 1.24)
logTruck.crane = { 0, 1.45, 0.68 }
logTruck.arm = {
  firstBone = { 0, 1.1, 0 }, mainLength = 3.0, outerLength = 2.6, telescopeLength = 1.0, tipLength = 0.5,
  tipPulley = { 0, -0.03, 0.38 }, endPieceLength = 0.45, headTop = 0.22, jawPivot = { 0, -0.17, 0.17 }, jawOpen = -37,
}
logTruck.deck = 1.22
logTruck.bunks = { -0.35, -2.75, -5.15 }
logTruck.hitch = { 0, 0.82, -5.62 }

-- The log trailer: a bed of log bunks on two axles, its origin under the middle of the bed. Its drawbar's eye is the
-- king pin, which meets the truck's hitch: coupled, the two positions coincide.
local logTrailer = { track = 2.0, tyreRadius = 0.5, tyreWidth = 0.5, wheels = {} }
for i, z in ipairs({ -0.3, -1.54 }) do
  logTrailer.wheels[#logTrailer.wheels + 1] = { name = "Left" .. i, position = { -1.0, 0.5, z }, mirrored = true }
  logTrailer.wheels[#logTrailer.wheels + 1] = { name = "Right" .. i, position = { 1.0, 0.5, z } }
end
logTrailer.kingPin = { 0, 0.82, 4.3 }
logTrailer.deck = 1.22
logTrailer.bunks = { 2.1, -0.2, -2.5 }

-- The tow truck: the log truck's chassis and crane platform, a flat bed behind, and the boom's jaw frame. The frame
-- hangs `frame.drop` below the arm's rotator; at rest it is `frame.size` {width, length} between its jaws, which hang
-- on expanders (`frame.expander` long at scale 1, along -y) from the corners.
local towTruck = vehicle(2.0, 4.2, 0.5, 0.5, 2, 1.24)
towTruck.crane = logTruck.crane
towTruck.arm = logTruck.arm
towTruck.deck = 1.22
towTruck.frame = { drop = 0.55, size = { 2.3, 2.6 }, expander = 1 }
-- The car carrier's trailer: two axles under a lower deck that runs its whole length, an upper deck on posts above
-- it, and two track ramps stowed under the lower deck. Its origin is under the middle of its axles' span. `deck` and
-- `upper` are each deck's top, thickness and ends along z; the upper deck's rear part, behind `hinge`, tilts its
-- rear end down by `tilt` degrees. Each ramp's origin is its hinge, at its front end on its top face: stowed under
-- the deck at `stowed`, it slides back to the deck's rear edge and tips down onto the road by `slope` degrees, its
-- toe `toeGap` m over the ground so that it rests on nothing. `slots` are where a carried car's origin stands.
local carCarrier = { track = 2.0, tyreRadius = 0.5, tyreWidth = 0.5, wheels = {} }
for i, z in ipairs({ -0.62, 0.62 }) do
  carCarrier.wheels[#carCarrier.wheels + 1] = { name = "Left" .. i, position = { -1.0, 0.5, z }, mirrored = true }
  carCarrier.wheels[#carCarrier.wheels + 1] = { name = "Right" .. i, position = { 1.0, 0.5, z } }
end
carCarrier.kingPin = { 0, 1.12, 4.8 }
carCarrier.deck = { top = 1.3, thick = 0.1, front = 5.2, back = -2.8, width = 2.5 }
carCarrier.upper = { top = 3.3, thick = 0.1, front = 5.2, back = 0.2, hinge = 1.4, tilt = 12 }
carCarrier.posts = { x = 1.2, z = { 4.95, 1.4, 0.35 } }
carCarrier.ramp = { length = 4.8, width = 0.7, x = 0.8, toeGap = 0.02, stowed = { 0, 1.19, 2.0 } }
carCarrier.ramp.slope = math.deg(math.asin((carCarrier.deck.top - carCarrier.ramp.toeGap) / carCarrier.ramp.length))
carCarrier.slots = { lower = { 0, 1.3, -0.4 }, upper = { 0, 3.3, 3.3 } }

-- The forklift: big driven wheels under the mast and small ones under the counterweight that steer, each pair on a
-- mount of its own height. The mast stands at `mast` (its channels' middle), and the fork carriage's origin at
-- `carriage`, on the ground with the fork down; it rises by `lift` over `liftSeconds`. The tines reach from the
-- carriage's face along +z for `tineLength`, `tineGap` apart between their middles, their top `tineTop` above the
-- carriage's origin. `hullFront` is where the forklift's solid front ends, just behind the carriage.
local forklift = { track = 1.0, tyreRadius = 0.3, tyreWidth = 0.24, wheelbase = 1.3, wheels = {
  { name = "FrontLeft", position = { -0.5, 0.3, 0.55 }, mirrored = true, mount = 0.45 },
  { name = "FrontRight", position = { 0.5, 0.3, 0.55 }, mount = 0.45 },
  { name = "RearLeft", position = { -0.43, 0.22, -0.75 }, mirrored = true, steers = true, counterSteers = true,
    radius = 0.22, width = 0.18, mount = 0.37, model = "forklift_rear_wheel" },
  { name = "RearRight", position = { 0.43, 0.22, -0.75 }, steers = true, counterSteers = true,
    radius = 0.22, width = 0.18, mount = 0.37, model = "forklift_rear_wheel" },
} }
forklift.mast = { 0, 0, 0.98 }
forklift.carriage = { 0, 0, 1.1 }
forklift.lift = 1.6
forklift.liftSeconds = 3
forklift.tineLength = 1.1
forklift.tineGap = 0.6
forklift.tineTop = 0.08
forklift.hullFront = 1.1

-- The combine harvester: big drive wheels under the cab and small steering ones behind, shown on one physics
-- size. The header hangs from its pivot at the top of the feeder, in front of the cab, and tips down by
-- `header.lowered` degrees (positive lowers its front) to cut; its cutting bar is `header.width` wide, `header.bar` in
-- the pivot's space. The reel turns about its axle at `header.reel`, in the pivot's space too. The grain tank is an
-- open bin on the body behind the cab (`tank`: its floor's centre and inner size); the unloading tube turns about its
-- pivot at `tube`, its spout along its +z, at rest pointing forward along the left side. The bale door hinges at
-- `door` at the top of the tail; bales come out at `bale`.
local harvester = vehicle(2.7, 3.6, 0.72, 0.62, 1)
harvester.header = { pivot = { 0, 1.95, 1.0 }, raised = 0, lowered = 9, width = 5.4, bar = { 0, -1.72, 3.05 },
                     reel = { 0, -0.7, 2.55 } }
harvester.tank = { floor = { 0, 2.78, -1.35 }, size = { 1.8, 2.3 }, wall = 0.85 }
harvester.tube = { -0.95, 3.35, -2.45 }
harvester.door = { 0, 2.2, -3.12 }
harvester.bale = { 0, 1.0, -4.0 }

-- The grain tractor alongside the harvester and its open trailer, one model; the trailer's bin floor and inner size.
local grainTractor = { tyreRadius = 0.55, trailerFloor = { 0, 1.35, -4.6 }, trailerSize = { 2.0, 3.6 } }

-- The bulldozer: two tracks `gauge` apart (centre to centre), each `width` wide, running on the ground from
-- `groundFrom` to `groundTo` (z) round an idler at the front and a sprocket at the back, `height` tall. The rig
-- drives it on four wheels inside the tracks, where the road wheels are. The blade stands ahead of the tracks: its
-- cutting edge `lift` above the ground at `z`, `width` across and `height` tall, its arms hinged on the track frames
-- at `armPivot`.
local bulldozer = vehicle(2.0, 2.0, 0.42, 0.5, 1)
bulldozer.tracks = { gauge = 2.0, width = 0.56, groundFrom = -1.45, groundTo = 1.45, height = 0.84, end_ = 0.42 }
bulldozer.blade = { z = 2.55, lift = 0.1, width = 3.3, height = 1.15, depth = 0.3, armPivot = { 1.02, 0.48, -0.2 } }
bulldozer.cab = { from = -1.65, to = -0.25, belt = 1.3, roof = 2.6, width = 1.56 }

-- The drive dashboard faces +z, towards its own camera at `eye`, which looks along -z; the driver's right is -x.
-- Laid out so that the picture's bottom edge meets y = 0 at z = 0, where the picture is 1.08 m wide. Its moving
-- parts stand at these places: the steering wheel turns about its z axis, the gear lever slides in its gate
-- between `drive` and `reverse`, and the command button is pressed along -z. The joystick dashboards' sticks lean
-- about their pivots.
local gate = { -0.422, 0.244, 0 }
local dashboard = {
  eye = { 0, 0.92, 2.8 },
  steeringWheel = { 0, 0.284, 0.2 },
  commandButton = { 0.42, 0.208, 0 },
  gearGate = gate,
  gearLever = {
    drive = { gate[1] + 0.03, gate[2] + 0.056, gate[3] + 0.03 },
    reverse = { gate[1] + 0.03, gate[2] - 0.056, gate[3] + 0.03 },
  },
  -- The joystick dashboards: the pivot of the crane's stick, left of the middle, which comes out of the dash towards
  -- the driver; the big action button on the right, pressed along -z; the fire truck's stick in the middle.
  craneStick = { 0.16, 0.262, 0.06 },
  -- The forklift's two held buttons, one over the other where the others have their one command button.
  forkUpButton = { 0.42, 0.292, 0 },
  forkDownButton = { 0.42, 0.124, 0 },
  actionButton = { -0.27, 0.25, 0 },
  aimStick = { 0, 0.262, 0.06 },
  -- The decorations' places: the gear knob's ball on the lever, the top corners of the dash, two stickers on each kind
  -- of dash face, and the charms' strings at the top window and the side windows, nearer the eye than the dash and
  -- all in the picture's top band, over the far scenery, so that none hangs in front of the road or a goal.
  decorations = {
    knob = { 0.0316, 0.108, 0.119 },
    boardItems = { { 0.42, 0.492, -0.02 }, { -0.42, 0.492, -0.02 } },
    driveStickers = { { 0.228, 0.505, 0.235 }, { -0.228, 0.505, 0.235 } },
    craneStickers = { { 0.42, 0.4, 0.006 }, { -0.1, 0.4, 0.006 } },
    joystickStickers = { { 0.36, 0.4, 0.006 }, { -0.36, 0.4, 0.006 } },
    windowUp = { 0.2, 1.76, 0.5 },
    windowLeft = { 0.35, 1.7, 0.5 },
    windowRight = { -0.35, 1.7, 0.5 },
  },
}

-- The fire truck: a cab over the front axle and a locker body behind it on one rear axle. The water gun stands on
-- the body's roof behind the cab: its yaw pivot turns on the turret, its pitch pivot carries the barrel, whose nozzle
-- is `nozzle` along the barrel. The ladder lies along the left of the roof.
local fireTruck = vehicle(2.0, 3.9, 0.5, 0.5, 1)
fireTruck.gun = { yaw = { 0.42, 2.62, 0.35 }, pitch = { 0, 0.34, 0 }, nozzle = { 0, 0, 1.15 } }
fireTruck.lamps = { red = { position = { -0.42, 2.66, 2.5 } }, blue = { position = { 0.42, 2.66, 2.5 } } }

-- The cart train: a small tractor and open carts behind it, each cart hanging by the tip of its drawbar
-- (`cart.tongue`) on the hitch of the vehicle in front (`tractor.hitch`, `cart.hitch`). A cart runs on one axle a
-- little behind its middle (`cart.axle`), which does not steer: it follows its drawbar as a trailer does, and its
-- front rests on the vehicle in front. Each cart has two benches of two seats (`cart.seats`, where a seated passenger's
-- hips rest) and a step on either side (`cart.doors`), where passengers climb in and out.
local cartTrain = { tractor = vehicle(1.2, 1.7, 0.34, 0.26, 1) }
cartTrain.tractor.hitch = { 0, 0.42, -1.42 }
local cartWheel = { radius = 0.25, width = 0.18 }
local function cartWheels(track, z)
  return { { name = "Left", position = { -track / 2, cartWheel.radius, z }, mirrored = true },
           { name = "Right", position = { track / 2, cartWheel.radius, z } } }
end
cartTrain.cart = { track = 1.2, axle = -0.2, tyreRadius = cartWheel.radius, tyreWidth = cartWheel.width }
cartTrain.cart.wheels = cartWheels(cartTrain.cart.track, cartTrain.cart.axle)
cartTrain.cart.tongue = { 0, 0.42, 1.75 }
cartTrain.cart.hitch = { 0, 0.42, -1.3 }
cartTrain.cart.floor = 0.62
cartTrain.cart.seats = { { -0.3, 0.9, 0.42 }, { 0.3, 0.9, 0.42 }, { -0.3, 0.9, -0.62 }, { 0.3, 0.9, -0.62 } }
cartTrain.cart.doors = { { -1.1, 0, -0.37 }, { 1.1, 0, -0.37 } }
-- From one vehicle's middle to the middle of the cart behind it, coupled and straight.
cartTrain.tractorToCart = cartTrain.cart.tongue[3] - cartTrain.tractor.hitch[3]
cartTrain.cartToCart = cartTrain.cart.tongue[3] - cartTrain.cart.hitch[3]

return {
  fireTruck = fireTruck,
  car = car, pickup = pickup, policeCar = policeCar, dumpTruck = dumpTruck, euroTruck = euroTruck,
  semiTrailer = semiTrailer, carCarrier = carCarrier, logTruck = logTruck, logTrailer = logTrailer, carCrane = carCrane,
  dashboard = dashboard, towTruck = towTruck, forklift = forklift,
  harvester = harvester, grainTractor = grainTractor,
  bulldozer = bulldozer,
  taxi = taxi, cityBus = cityBus, schoolBus = schoolBus,
  cartTrain = cartTrain,
}
