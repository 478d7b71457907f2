-- The one rig that every player vehicle is built on, and its tuning in layers: a base per class (`rig.car`,
-- `rig.truck`, `rig.semiTrailer`), then each vehicle's differences (`rig.with`). A vehicle is a root with its
-- `VehicleInfo` over one skin; the skin's object carries the body, the hull colliders, the physics, the driving tuning,
-- the driver and parking modes, the collision tracker and the `VehicleVariant`, and below it the body model, the
-- wheels, the parking sensors and the points the camera and the task bubbles use. A towing vehicle's coupling mode sits
-- on the root and is listed in the skin's modes.
--
-- Layers: every part is on "Vehicle", which wheel rays pass through, as they pass through trigger zones
-- ("IgnoreRaycast", "FinishZone"); the parking sensors alone are on "ParkingSensor", the only layer a finish zone
-- meets (settings/global_vehicle_settings). The sensors start switched off: the parking mode switches them.
--
-- Units: kg, m, N, N·m, kW, m/s, degrees. Positions are in the body's space (vehicle_dimensions).
local rig = {}

--- `base` with `changes` laid over it; tables of names merge, lists and values replace.
function rig.with(base, changes)
  local out = {}
  for key, value in pairs(base) do out[key] = value end
  for key, value in pairs(changes) do
    if type(value) == "table" and type(out[key]) == "table" and #value == 0 and next(value) ~= nil then
      out[key] = rig.with(out[key], value)
    else
      out[key] = value
    end
  end
  return out
end

-- Tuning ---------------------------------------------------------------------------------------------------------
-- Springs, dampers and brakes are per wheel of a four-wheeled vehicle; more wheels share the same totals.

rig.car = {
  mass = 1500,
  comHeight = 0.5,
  hullHeight = 1.1, hullBottom = 0.3,
  mountHeight = 0.54,
  spring = { length = 0.35, force = 9200 },
  damper = { bump = 500, rebound = 600 },
  antiRoll = { front = 5500, rear = 4400 },
  power = 20, brakeTorque = 1500,
  speed = { forward = 10, backward = 5 },
  steering = { low = 35, high = 20 },
  sound = "Car", beeper = false,
}

rig.truck = rig.with(rig.car, {
  mass = 8000,
  comHeight = 0.8,
  hullHeight = 2.2, hullBottom = 0.5,
  mountHeight = 0.78,
  spring = { length = 0.5, force = 49000 },
  damper = { bump = 2600, rebound = 3200 },
  antiRoll = { front = 31000, rear = 25000 },
  power = 110, brakeTorque = 10000,
  speed = { forward = 8, backward = 4 },
  steering = { low = 38, high = 24 },
  sound = "Truck", beeper = true,
})

-- A 6 t box trailer on truck wheels, with no anti-roll bars and no steering.
rig.semiTrailer = rig.with(rig.truck, {
  mass = 6000,
  comHeight = 1.5,
  spring = { force = 25000 },
  damper = { bump = 1400, rebound = 1700 },
  antiRoll = { front = 0, rear = 0 },
  brakeTorque = 5000,
})

-- Pieces ---------------------------------------------------------------------------------------------------------

local function curve(points)
  local keys = {}
  for i, p in ipairs(points) do
    local before, after = points[i - 1], points[i + 1]
    local slope = 0
    if before and after then
      slope = (after[2] - before[2]) / (after[1] - before[1])
    elseif after then
      slope = (after[2] - p[2]) / (after[1] - p[1])
    elseif before then
      slope = (p[2] - before[2]) / (p[1] - before[1])
    end
    keys[#keys + 1] = { time = p[1], value = p[2], inTangent = slope, outTangent = slope }
  end
  return { keys = keys }
end

local function renderer(model, fields)
  fields = fields or {}
  fields.model = "models/vehicles/" .. model
  return MeshRenderer(fields)
end

-- A wheel at its suspension mount, its visual posed by the wheel, mirrored on the left. A place may name its own
-- `radius`, `width`, `model` and `mount` height where a vehicle's wheels differ in size, as a forklift's do.
local function wheel(place, tuning, share, model, dims)
  local mountHeight = place.mount or tuning.mountHeight
  local tyre = object { name = "Tyre", layer = "Vehicle", scale = { place.mirrored and -1 or 1, 1, 1 },
                        components = { renderer(place.model or model) } }
  local visual = object { name = "Visual", layer = "Vehicle",
                          position = { 0, place.position[2] - mountHeight, 0 }, children = { tyre } }
  local controller = WheelController {
    wheel = { tireRadius = place.radius or dims.tyreRadius, width = place.width or dims.tyreWidth, visual = visual },
    spring = { maxLength = tuning.spring.length, maxForce = tuning.spring.force * share },
    damper = { unitBumpForce = tuning.damper.bump * share, unitReboundForce = tuning.damper.rebound * share },
    activeFrictionPreset = "Generic",
  }
  local mount = object {
    name = place.name, layer = "Vehicle", position = { place.position[1], mountHeight, place.position[3] },
    components = { controller }, children = { visual },
  }
  return mount, controller
end

-- The wheels by axle, front to back: a pair at each distinct z.
local function axles(dims, tuning, model, steers)
  local share = 4 / #dims.wheels
  local byZ, order = {}, {}
  local children = {}
  for _, place in ipairs(dims.wheels) do
    local mount, controller = wheel(place, tuning, share, model, dims)
    children[#children + 1] = mount
    local z = place.position[3]
    if not byZ[z] then
      byZ[z] = { steers = place.steers, counter = place.counterSteers }
      order[#order + 1] = z
    end
    byZ[z][place.mirrored and "left" or "right"] = controller
  end
  table.sort(order, function(a, b) return a > b end)
  local rearCount = 0
  for _, z in ipairs(order) do
    if not byZ[z].steers then rearCount = rearCount + 1 end
  end
  local list = {}
  for _, z in ipairs(order) do
    local pair = byZ[z]
    local steering = steers ~= false and pair.steers
    list[#list + 1] = {
      leftWheel = { wheelController = pair.left }, rightWheel = { wheelController = pair.right },
      geometry = {
        steerCoefficient = steering and (pair.counter and -1 or 1) or 0,
        antiRollBarForce = pair.steers and tuning.antiRoll.front or tuning.antiRoll.rear / math.max(rearCount, 1),
      },
    }
  end
  return list, children
end

-- Four small triggers at the corners of the footprint, low down.
local function sensors(footprint)
  local list, children = {}, {}
  local x, z = footprint.width / 2 - 0.25, footprint.length / 2 - 0.3
  for _, corner in ipairs({ { -x, z }, { x, z }, { -x, -z }, { x, -z } }) do
    local sensor = BoxCollider { size = { 0.3, 0.3, 0.3 }, trigger = true, enabled = false }
    list[#list + 1] = sensor
    children[#children + 1] = object {
      name = "ParkingSensor", layer = "ParkingSensor",
      position = { corner[1], 0.3, footprint.z + corner[2] }, components = { sensor },
    }
  end
  return list, children
end

local function append(list, extra)
  for _, item in ipairs(extra or {}) do list[#list + 1] = item end
  return list
end

--- A vehicle. `desc` gives its `name`, `type` (VehicleType), `tuning`, `dims` (from vehicle_dimensions), its body
--- `model` and `wheel` model (below models/vehicles/), its `hulls` ({ center, size } boxes; one box of the tuning's
--- height across the footprint by default), its `footprint` ({ width, length, z }: the parking rectangle), the height
--- of its `roof`, the layer its hulls stand on when not "Vehicle" (`hullLayer`), a `hitch` position for a trailer,
--- `trailer = true` for a vehicle that is towed, `coupling = true` for one that tows trailers, and `skins`, the
--- looks it may wear beside its own ({ variant = "PoliceFuture", model = "police_car_future" }). It gives the root
--- object and the own skin's `components`, `children` and `modes` lists with its `variant`, `physics`, `info` and
--- parking `bounds`, which the vehicle's file may add to; `skin.all` lists every skin, its own first, each with the
--- same lists, so that a vehicle's own parts go on each.
function rig.vehicle(desc)
  local info = VehicleInfo { type = desc.type }
  local coupling = desc.coupling and CouplingVehicleController { currentVehicleInfo = info } or nil
  local looks = { { variant = "Default", model = desc.model, name = "Default" } }
  for _, look in ipairs(desc.skins or {}) do
    looks[#looks + 1] = { variant = look.variant, model = look.model, name = look.variant }
  end
  local all, variants, objects = {}, {}, {}
  for i, look in ipairs(looks) do
    local skin = rig.skin(desc, look, info, coupling)
    all[i], variants[i] = skin, skin.variant
    objects[i] = object { name = look.name, layer = "Vehicle", active = i == 1, components = skin.components,
                          children = skin.children }
    skin.object = objects[i]
  end
  info.defaultVariant, info.vehicleVariants = variants[1], variants

  local rootComponents = { info }
  if coupling then rootComponents[#rootComponents + 1] = coupling end
  local root = object { name = desc.name, layer = "Vehicle", components = rootComponents, children = objects }
  local own = all[1]
  own.all = all
  return root, own
end

--- One skin of a vehicle: its body, physics, modes and points, wearing `look.model`.
function rig.skin(desc, look, info, coupling)
  local tuning, dims, footprint = desc.tuning, desc.dims, desc.footprint
  local skin = { info = info, coupling = coupling }

  local hulls = {}
  local boxes = desc.hulls or {
    { center = { 0, tuning.hullBottom + tuning.hullHeight / 2, footprint.z },
      size = { footprint.width - 0.06, tuning.hullHeight, footprint.length - 0.06 } },
  }
  for _, box in ipairs(boxes) do
    hulls[#hulls + 1] = BoxCollider { center = box.center, size = box.size }
  end

  local axleList, wheelObjects = axles(dims, tuning, desc.wheel, not desc.trailer)
  local hitch = desc.hitch and object { name = desc.trailer and "KingPin" or "Hitch", position = desc.hitch }
  skin.physics = VehicleController {
    engine = { power = tuning.power },
    brakes = { maxTorque = tuning.brakeTorque * 4 / #dims.wheels },
    steering = { lowSpeedAngle = tuning.steering.low, highSpeedAngle = tuning.steering.high },
    axles = axleList,
    trailer = { isTrailer = desc.trailer or false, inputType = "RotateWithBreak", attachmentPointMode = "Forward",
                attachmentPoint = hitch },
  }

  local sensorList, sensorObjects = sensors(footprint)
  local bounds = ParkingBounds { center = { 0, 0, footprint.z }, size = { footprint.width, footprint.length } }
  skin.bounds = bounds
  local parking = ParkingVehicleController { parkingColliders = sensorList, parkingBounds = bounds }
  skin.modes = { parking }
  local driver
  if not desc.trailer then
    driver = Driver { engine = {
      maxForwardSpeed = tuning.speed.forward, maxBackwardSpeed = tuning.speed.backward,
      accelerationCurve = curve { { 0, 0.3 }, { 1, 1 } }, accelerationDuration = 1.5,
      steeringToSpeedCurve = curve { { 0, 1 }, { 1, 1 } },
    } }
    table.insert(skin.modes, 1, DriverVehicleController { vehicleController = skin.physics })
  end

  local roof = desc.roof or 1.6
  local follow = object { name = "FollowPoint", position = { 0, roof * 0.6, footprint.z } }
  local task = object { name = "TaskPoint", position = { 0, roof + 0.8, footprint.z } }
  skin.variant = VehicleVariant {
    soundType = desc.trailer and "None" or tuning.sound, useBackwardSound = tuning.beeper and not desc.trailer,
    driver = driver, followPoint = follow, taskPoint = task, vehicleController = skin.physics,
    controllers = skin.modes, variantType = look.variant,
  }
  local body = Body { mass = tuning.mass, centerOfMass = { 0, tuning.comHeight, desc.comZ or 0 } }
  skin.variant.vehicleRigidbody = body

  local tracker = CollisionTracker { vehicleInfo = info, vehicleController = skin.physics, detectorColliders = hulls }

  skin.components = { body }
  if not desc.hullLayer then append(skin.components, hulls) end
  append(skin.components, { skin.physics, bounds, tracker, skin.variant })
  if driver then skin.components[#skin.components + 1] = driver end
  -- Lying on its side or roof for a moment fails the level; a trailer fails through what tows it.
  if not desc.trailer then
    skin.components[#skin.components + 1] = FallDetector { vehicleInfo = info, vehicleController = skin.physics }
  end
  if desc.dashboard then
    -- One name, or a list of a dashboard of each kind the vehicle's steps ask for: a log truck drives to its yard on
    -- its drive dashboard and works its crane on the crane dashboard.
    local names = type(desc.dashboard) == "table" and desc.dashboard or { desc.dashboard }
    local templates = {}
    for i, name in ipairs(names) do templates[i] = "dashboards/" .. name end
    skin.components[#skin.components + 1] = DashboardController { dashboardTemplates = templates }
  end
  append(skin.components, skin.modes)
  skin.children = { object { name = "Body", layer = "Vehicle", components = { renderer(look.model) } }, follow, task }
  if hitch then skin.children[#skin.children + 1] = hitch end
  if desc.hullLayer then
    skin.children[#skin.children + 1] = object { name = "Hull", layer = desc.hullLayer, components = hulls }
  end
  append(skin.children, wheelObjects)
  append(skin.children, sensorObjects)
  -- A trigger over the hull that the level's camera zones hear; on a layer that wheel rays and finish zones ignore.
  local hull = boxes[1]
  skin.children[#skin.children + 1] = object {
    name = "CameraSensor", layer = "IgnoreRaycast",
    components = { BoxCollider { center = hull.center, size = hull.size, trigger = true } },
  }
  if coupling then skin.modes[#skin.modes + 1] = coupling end
  return skin
end

--- A timeline that turns or moves `target` from `from` to `to` over `duration` seconds, eased in and out.
function rig.motion(kind, target, from, to, duration, fields)
  local tween = (kind == "rotation" and VeltweenRotation or VeltweenPosition) {
    target = target, duration = duration, easingMethod = "EaseInOut", easingType = "Sine",
  }
  if kind == "rotation" then
    tween.startRotation, tween.endRotation = from, to
  else
    tween.startPosition, tween.endPosition = from, to
  end
  local timeline = { tweensInfos = { { tween = tween } }, duration = duration }
  for key, value in pairs(fields or {}) do timeline[key] = value end
  return VeltweenAnimation(timeline), tween
end

--- A lamp that flashes for the first or second half of each `cycle` seconds while its lights are on: the lit lamp
--- model, emitted afresh twice a frame and living less than one, so that it stays on its vehicle as it moves.
function rig.flasher(model, position, half, cycle)
  cycle = cycle or 0.5
  local bursts, step = {}, 1 / 120
  local from = (half == 2) and cycle / 2 or 0
  for i = 0, math.floor(cycle / 2 / step + 0.5) - 1 do
    bursts[#bursts + 1] = { time = from + i * step, count = 1 }
  end
  local effect = ParticleSystem {
    playOnStart = false, looping = true, duration = cycle, rate = 0, bursts = bursts, maxParticles = 8,
    lifetime = { 0.012, 0.012 }, speed = { 0, 0 }, spread = 0, startSize = { 1, 1, 1 },
    model = "models/vehicles/" .. model, material = "materials/unlit",
  }
  return object { name = "Flash", layer = "Vehicle", position = position, components = { effect } }, effect
end

return rig
