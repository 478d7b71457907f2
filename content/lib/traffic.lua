-- Traffic vehicle templates. A road vehicle is one kinematic body that hangs behind its front follower point, with
-- its wheels as children that it turns as it drives; a tram or a train is a row of such bodies, one per car, each
-- between its own pair of points, so that the cars bend round a curve one after another. The vehicle's origin is its
-- front point: offsets along the path are measured back from it.
--
-- Bodies stand on the layer "Vehicle", as the player's do: the level camera draws it, wheel rays pass over it, and it
-- meets the player's vehicle and other traffic. The obstacle check looks ahead for vehicles and for "TrafficStop",
-- the invisible triggers that lights and blockers put on the road; it sees no camera or lesson zone.
local bodies = require "traffic_bodies"

local traffic = {}

traffic.layer = "Vehicle"
traffic.stopLayer = "TrafficStop"
traffic.sees = { "Vehicle", "CarCollider", "TrafficStop" }

-- Speed fractions over the factor that a tween drives: a soft start and a soft stop.
local function curve(from, to)
  return { keys = { { time = 0, value = from, outTangent = 0 }, { time = 1, value = to, inTangent = 0 } } }
end
traffic.accelerate = curve(0, 1)
traffic.brake = curve(1, 0)

-- A road vehicle of `kind` (traffic_bodies.kinds) drawn by `model`, its wheels by `wheel`, of `type` (a
-- TrafficVehicleType: "Car", "Truck", ...) with top speeds `speed` {min, max} m/s.
function traffic.car(desc)
  local k = bodies.kinds[desc.kind]
  local length, mid = k.length, -k.length / 2
  local box = BoxCollider { size = { k.width, k.height - 0.3, length - 0.1 }, center = { 0, k.height / 2 + 0.12, mid } }
  local body = Body { kinematic = true, useGravity = false, kinematicContacts = true, mass = desc.mass or 1100 }
  local crash = CrashDetectCollider { detectCollider = box }
  local front, rear = TrafficFollowerPoint {}, TrafficFollowerPoint {}
  local ray = object { name = "Ray", position = { 0, 0.8, 0.3 } }
  local wheels, wheelObjects = {}, {}
  for _, axle in ipairs { -k.front, -k.front - k.wheelbase } do
    for _, side in ipairs { 1, -1 } do
      local wheel = object { name = "Wheel", position = { side * k.track / 2, k.radius, axle },
                             scale = { side, 1, 1 }, components = { MeshRenderer { model = desc.wheel } } }
      wheels[#wheels + 1] = wheel
      wheelObjects[#wheelObjects + 1] = wheel
    end
  end
  wheelObjects[#wheelObjects + 1] = ray
  return object {
    name = desc.name or "TrafficCar",
    components = { CarTrafficVehicle {
      currentType = desc.type or "Car", isDetectionActive = true, forwardRayPoint = ray,
      raycastLayerMask = traffic.sees, raycastThiccness = 0.5, raycastLength = desc.lookAhead or 3.5,
      maxSpeedRange = { min = desc.speed[1], max = desc.speed[2] }, accelerationCurve = traffic.accelerate,
      decelerationCurve = traffic.brake, fullThrottleDurationRange = { min = 1.6, max = 2.4 },
      fullStopDurationRange = { min = 0.7, max = 1.0 }, crashColliders = { crash }, wheelRadius = k.radius,
      wheels = wheels, frames = { { root = body, firstPoint = front, secondPoint = rear } },
    } },
    children = {
      object { name = "Body", layer = traffic.layer,
               components = { body, box, crash, MeshRenderer { model = desc.model } }, children = wheelObjects },
      object { name = "Front", components = { front } },
      object { name = "Rear", position = { 0, 0, -(length - 0.6) }, components = { rear } },
    },
  }
end

-- A tram or a train of `type` ("Tram" or "Train"): `cars` lists each car's `model` and `length` in m, front first,
-- `gap` m apart. It brakes for what stands on its rails only when `looks` is set; a level's crossing otherwise waits
-- for it, as a road waits for a train. `call` is the sound its lead car makes as it sets off (a bell, a horn).
function traffic.rail(desc)
  local gap = desc.gap or 0.6
  local frames, crash, children = {}, {}, {}
  local z = 0
  local ray = object { name = "Ray", position = { 0, 1.2, 0.4 } }
  for index, car in ipairs(desc.cars) do
    local box = BoxCollider { size = { car.width or 2.4, car.height or 3, car.length - 0.2 },
                              center = { 0, (car.height or 3) / 2 + 0.3, -car.length / 2 } }
    local body = Body { kinematic = true, useGravity = false, kinematicContacts = true, mass = 20000 }
    local detect = CrashDetectCollider { detectCollider = box }
    local front, rear = TrafficFollowerPoint {}, TrafficFollowerPoint {}
    crash[#crash + 1] = detect
    frames[#frames + 1] = { root = body, firstPoint = front, secondPoint = rear }
    children[#children + 1] = object {
      name = "Car" .. index, layer = traffic.layer, position = { 0, 0, z },
      components = { body, box, detect, MeshRenderer { model = car.model }, index == 1 and desc.call and AudioSource {
        clip = desc.call, group = "Effects", playOnStart = true, spatial = true } or nil },
      children = index == 1 and { ray } or nil,
    }
    children[#children + 1] = object { name = "Front" .. index, position = { 0, 0, z }, components = { front } }
    children[#children + 1] = object { name = "Rear" .. index, position = { 0, 0, z - car.length + 1.5 },
                                       components = { rear } }
    z = z - car.length - gap
  end
  return object {
    name = desc.name or desc.type,
    components = { RailTrafficVehicle {
      currentType = desc.type, isDetectionActive = desc.looks or false, forwardRayPoint = ray,
      raycastLayerMask = traffic.sees, raycastThiccness = 0.8, raycastLength = 8,
      maxSpeedRange = { min = desc.speed[1], max = desc.speed[2] }, accelerationCurve = traffic.accelerate,
      decelerationCurve = traffic.brake, fullThrottleDurationRange = { min = 3, max = 4 },
      fullStopDurationRange = { min = 2, max = 2.5 }, crashColliders = crash, frames = frames,
    } },
    children = children,
  }
end

return traffic
