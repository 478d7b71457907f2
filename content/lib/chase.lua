-- Chases through the town: roads for placed traffic, the cars that drive them (a getaway car and police patrols),
-- the marker over a chased car, the compass needle over the player's vehicle and the hideout a car can vanish into.
--
--   local road = chase.road { points = { {2, -20}, {2, 64}, {38, 62} } }   -- corners rounded
--   local suspect = chase.car { look = "suspect", road = road, speed = 9 }
--
-- A car's object stands at its front, facing along its road; its body follows a point 3.4 m behind. Cars built here
-- are unbreakable (a chase or a patrol goes on when bumped) and brake for nothing: they drive their roads as set.
local palette = require "palette"
local parts = require "vehicle_parts"
local props = require "props"
local scenery = require "scenery"
local tweens = require "tweens"

local chase = {}

local function lerp(a, b, t) return { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t } end
local function towards(from, to, metres)
  local dx, dz = to[1] - from[1], to[2] - from[2]
  local length = math.sqrt(dx * dx + dz * dz)
  return { from[1] + dx / length * metres, from[2] + dz / length * metres }
end

--- A road for placed traffic through the ground points `points` ({x, z}), its corners rounded over `round` m (6)
--- each side; with `loop` it closes back to its first point. Gives the road's object and its `TrafficPath`.
function chase.road(fields)
  local corners, round = fields.points, fields.round or 6
  local out = {}
  local function add(p) out[#out + 1] = { p[1], 0, p[2] } end
  local function straight(a, b)
    add(lerp(a, b, 1 / 3))
    add(lerp(a, b, 2 / 3))
    add(b)
  end
  local list = {}
  for i, p in ipairs(corners) do list[i] = p end
  if fields.loop then list[#list + 1] = corners[1]; list[#list + 1] = corners[2] end
  local at = fields.loop and towards(list[1], list[2], round) or list[1]
  add(at)
  for i = 2, #list - 1 do
    local corner = list[i]
    local a, b = towards(corner, list[i - 1], round), towards(corner, list[i + 1], round)
    straight(at, a)
    add(lerp(a, corner, 0.55))
    add(lerp(b, corner, 0.55))
    add(b)
    at = b
  end
  if not fields.loop then straight(at, list[#list]) end
  local path = ScenePath { points = out }
  local piece = TrafficPath { path = path }
  return object { name = fields.name or "Road", components = { path, piece } }, piece
end

local function keys(points)
  local list = {}
  for i, p in ipairs(points) do
    local slope = i < #points and (points[i + 1][2] - p[2]) / (points[i + 1][1] - p[1])
                  or (p[2] - points[i - 1][2]) / (p[1] - points[i - 1][1])
    list[i] = { time = p[1], value = p[2], inTangent = slope, outTangent = slope }
  end
  return { keys = list }
end

local looks = {
  suspect = function()
    return scenery.model(props.car_shapes(parts.shade(palette.slate, 0.55), parts.shade(palette.slate, 0.4)))
  end,
  police = function() return "models/vehicles/police_car" end,
}

-- A police car's roof lamps, flashing red and blue in turn.
local function beacon(model, position, half)
  local cycle, bursts, step = 0.5, {}, 1 / 120
  local from = half == 2 and cycle / 2 or 0
  for i = 0, math.floor(cycle / 2 / step + 0.5) - 1 do bursts[#bursts + 1] = { time = from + i * step, count = 1 } end
  return object { name = "Beacon", position = position, components = { ParticleSystem {
    playOnStart = true, looping = true, duration = cycle, rate = 0, bursts = bursts, maxParticles = 8,
    lifetime = { 0.012, 0.012 }, speed = { 0, 0 }, spread = 0, startSize = { 1, 1, 1 },
    model = "models/vehicles/" .. model, material = "materials/unlit",
  } } }
end

--- A car of placed traffic: `look` "suspect" (a dark saloon) or "police" (a patrol car, its lamps flashing), standing
--- at `at` {x, z} turned `yaw` degrees (or at the start of `road`, facing along it), with a top speed of `speed` m/s
--- (8). `extra` lists more children of its body (a marker, a spotlight). Gives the car's object, its
--- `CarTrafficVehicle` and the object of its body, which is what moves.
function chase.car(fields)
  local length = 3.9
  local box = BoxCollider { size = { 1.86, 1.4, length }, center = { 0, 0.8, -length / 2 } }
  local body = Body { kinematic = true, useGravity = false, kinematicContacts = true, mass = 1300 }
  local front, rear = TrafficFollowerPoint {}, TrafficFollowerPoint {}
  local crash = CrashDetectCollider { detectCollider = box }
  local look = fields.look or "suspect"
  local children = {
    object { name = "Look", position = { 0, 0, -length / 2 },
             components = { MeshRenderer { model = looks[look]() } } },
  }
  local wheels = {}
  if look == "police" then
    for _, w in ipairs { { -0.8, 1.3 }, { 0.8, 1.3 }, { -0.8, -1.3 }, { 0.8, -1.3 } } do
      local wheel = object { name = "Wheel", position = { w[1], 0.35, w[2] - length / 2 },
                             rotation = { 0, w[1] < 0 and 180 or 0, 0 },
                             components = { MeshRenderer { model = "models/vehicles/car_wheel" } } }
      wheels[#wheels + 1] = wheel
      children[#children + 1] = wheel
    end
    children[#children + 1] = beacon("police_car_lamp_red", { -0.39, 1.77, -0.35 - length / 2 }, 1)
    children[#children + 1] = beacon("police_car_lamp_blue", { 0.39, 1.77, -0.35 - length / 2 }, 2)
  end
  for _, child in ipairs(fields.extra or {}) do children[#children + 1] = child end
  local speed = fields.speed or 8
  local vehicle = CarTrafficVehicle {
    currentType = "Car", unbreakable = true, isDetectionActive = false, wheels = wheels, wheelRadius = 0.35,
    maxSpeedRange = { min = speed, max = speed }, fullThrottleDurationRange = { min = 1.5, max = 1.5 },
    fullStopDurationRange = { min = 1, max = 1 },
    accelerationCurve = keys { { 0, 0 }, { 1, 1 } }, decelerationCurve = keys { { 0, 1 }, { 1, 0 } },
    crashColliders = { crash }, frames = { { root = body, firstPoint = front, secondPoint = rear } },
  }
  local at = fields.at or { 0, 0 }
  if fields.road then
    local points = fields.road.components[1].points
    at = { points[1][1], points[1][3] }
  end
  local moving = object { name = "Body", layer = "Vehicle", components = { body, box, crash }, children = children }
  return object {
    name = fields.name or "TrafficCar", position = { at[1], 0, at[2] }, rotation = { 0, fields.yaw or 0, 0 },
    layer = "Vehicle", components = { vehicle },
    children = {
      moving,
      object { name = "Front", components = { front } },
      object { name = "Rear", position = { 0, 0, -3.4 }, components = { rear } },
    },
  }, vehicle, moving
end

--- The marker over a chased car: a red arrow that bobs 3 m over its roof, for the car's `extra`.
function chase.marker()
  local arrow = scenery.model {
    parts.lathe { profile = { { 0, -0.55 }, { 0.6, 0.15 }, { 0.26, 0.15 }, { 0.26, 0.95 }, { 0, 0.95 } },
                  segments = 4, color = palette.red, finish = "glow", rotation = { 0, 45, 0 } },
  }
  local floating = object { name = "Arrow", layer = "IgnoreRaycast", components = { MeshRenderer { model = arrow } } }
  local bob = VeltweenPosition { target = floating, startPosition = { 0, 3.1, 0 }, endPosition = { 0, 3.7, 0 },
                                 duration = 0.6, easingMethod = "EaseInOut", easingType = "Sine", loopType = "PingPong",
                                 playOnAwake = true }
  return object { name = "ChaseMarker", position = { 0, 0, -1.95 }, components = { bob }, children = { floating } }
end

--- Two red streaks from a car's tail lamps (`Trail`s), for the car's `extra`; gives the holder and the trails.
function chase.tailTrails()
  local trails, children = {}, {}
  for i, x in ipairs { -0.62, 0.62 } do
    trails[i] = Trail { time = 0.3, startWidth = 0.45, endWidth = 0.05, minVertexDistance = 0.3,
                        color = "FF4A3ADD", material = "materials/light_streak" }
    children[i] = object { name = "Streak", position = { x, 0.74, -3.86 }, components = { trails[i], MeshRenderer {} } }
  end
  return object { name = "Streaks", children = children }, trails
end

--- The compass needle, 2.4 m over the player's vehicle: a yellow arrow that turns towards its target once a wired
--- event gives it one (`call(compass, "SetTarget", target)`), grown in as it shows. Put the object under the skin;
--- gives it and its `Compass`.
function chase.compass()
  local needle = scenery.model {
    parts.lathe { profile = { { 0, 1.1 }, { 0.55, 0.1 }, { 0.2, 0.1 }, { 0.2, -0.7 }, { 0, -0.7 } }, segments = 4,
                  color = palette.yellow, finish = "glow", rotation = { 90, 0, 0 }, scale = { 1, 1, 0.25 } },
  }
  local arrow = object { name = "Needle", layer = "IgnoreRaycast", components = { MeshRenderer { model = needle } } }
  local grow = VeltweenScale { target = arrow, startScale = { 0, 0, 0 }, endScale = { 1, 1, 1 }, duration = 0.35,
                               easingMethod = "EaseOut", easingType = "Cubic" }
  local show = tweens.timeline { entries = { grow } }
  local compass = Compass { showAnimation = show }
  return object { name = "Compass", position = { 0, 2.4, 0 }, components = { compass, show, grow },
                  children = { arrow } }, compass
end

--- A lock-up to hide a car in, its open front towards local -z: walls, a roof and a roller door `door` that a
--- timeline lifts (`open`) and lowers (`close`). Stand it `at` {x, y, z} turned `yaw`; gives the hideout, the door's
--- two timelines and the bay's centre in world space.
function chase.hideout(fields)
  local w, d, h = 5.4, 7, 3.4
  local walls = palette.brick
  local shed = scenery.shaped {
    name = "Hideout", at = fields.at, yaw = fields.yaw,
    shapes = {
      parts.box { center = { -w / 2, h / 2, 0 }, size = { 0.3, h, d }, color = walls },
      parts.box { center = { w / 2, h / 2, 0 }, size = { 0.3, h, d }, color = walls },
      parts.box { center = { 0, h / 2, d / 2 }, size = { w, h, 0.3 }, color = walls },
      parts.box { center = { 0, h + 0.1, 0 }, size = { w + 0.4, 0.2, d + 0.4 }, color = palette.slate },
      parts.box { center = { 0, h - 0.25, -d / 2 }, size = { w, 0.5, 0.3 }, color = palette.cream },
      parts.box { center = { 0, 0.01, 0 }, size = { w - 0.3, 0.02, d - 0.3 }, color = parts.shade(palette.road, 0.6) },
    },
    colliders = {
      { size = { 0.3, h, d }, center = { -w / 2, h / 2, 0 } }, { size = { 0.3, h, d }, center = { w / 2, h / 2, 0 } },
      { size = { w, h, 0.3 }, center = { 0, h / 2, d / 2 } },
    },
  }
  local slats = {}
  for k = 0, 7 do
    slats[#slats + 1] = parts.box { center = { 0, 0.2 + k * 0.37, 0 }, size = { w - 0.3, 0.34, 0.08 },
                                    color = k % 2 == 0 and palette.steel or palette.chrome }
  end
  local door = object { name = "Door", position = { 0, 0, -d / 2 },
                        components = { MeshRenderer { model = scenery.model(slats) } } }
  local up = VeltweenPosition { target = door, startPosition = { 0, 0, -d / 2 },
                                endPosition = { 0, h - 0.45, -d / 2 }, duration = 1.4, easingMethod = "EaseInOut",
                                easingType = "Sine" }
  local down = VeltweenPosition { target = door, startPosition = { 0, h - 0.45, -d / 2 },
                                  endPosition = { 0, 0, -d / 2 }, duration = 1.2, easingMethod = "EaseIn",
                                  easingType = "Quadratic" }
  local open, close = tweens.timeline { entries = { up } }, tweens.timeline { entries = { down } }
  shed.components[#shed.components + 1] = up
  shed.components[#shed.components + 1] = down
  shed.components[#shed.components + 1] = open
  shed.components[#shed.components + 1] = close
  shed.children = shed.children or {}
  shed.children[#shed.children + 1] = door
  return shed, open, close
end

return chase
