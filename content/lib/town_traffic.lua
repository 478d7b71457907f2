-- Traffic in a level: lanes that spawners send traffic down, traffic lights on a timed cycle, rails for a tram or a
-- train, and a level crossing whose barriers come down and bells ring while a train is near. `traffic.scene { ... }`
-- gathers a level's pieces into one object with the `TrafficController` that the level's scenario starts
-- (`level.scene { traffic = ... }`); a tram's or a train's spawner fails the level when the player's vehicle hits it.
--
-- Lanes are polylines of {x, z} points on the ground with their corners rounded; traffic drives on the right. The
-- stop line of a light is an invisible trigger on "TrafficStop", which meets nothing and which only the traffic's
-- obstacle checks see.
local palette = require "palette"
local parts = require "vehicle_parts"
local scenery = require "scenery"
local vehicles = require "traffic"

local traffic = {}

-- Bezier points (start, then two handles and an end a segment) along a polyline, its corners rounded by `radius`.
local function bezier(points, radius, y)
  local function at(p) return { p[1], y, p[2] } end
  local function towards(a, b, d)
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local length = math.sqrt(dx * dx + dz * dz)
    local k = math.min(d, length / 2) / length
    return { a[1] + dx * k, a[2] + dz * k }
  end
  local out = { at(points[1]) }
  local from = points[1]
  local function straight(to)
    out[#out + 1] = at { from[1] + (to[1] - from[1]) / 3, from[2] + (to[2] - from[2]) / 3 }
    out[#out + 1] = at { from[1] + (to[1] - from[1]) * 2 / 3, from[2] + (to[2] - from[2]) * 2 / 3 }
    out[#out + 1] = at(to)
    from = to
  end
  for i = 2, #points - 1 do
    local corner = points[i]
    local enter, leave = towards(corner, points[i - 1], radius), towards(corner, points[i + 1], radius)
    straight(enter)
    out[#out + 1] = at(towards(enter, corner, radius * 0.55))
    out[#out + 1] = at(towards(leave, corner, radius * 0.55))
    out[#out + 1] = at(leave)
    from = leave
  end
  straight(points[#points])
  return out
end

-- One lane: a path piece traffic follows, from its first point to its last.
function traffic.lane(desc)
  local path = ScenePath { points = bezier(desc.points, desc.radius or 6, desc.y or 0) }
  local piece = TrafficPath { path = path }
  return object { name = desc.name or "Lane", components = { path, piece } }, piece
end

-- A spawner at the start of `lane` ({x, z} points) sending vehicles of `type` ("Car", "Truck", "Tram", "Train")
-- every `every` s, give or take `dispersion`, at most `max` at once; `first` s before the first, `prerun` s of
-- traffic already on the road when the level opens. Trams and trains fail the level when hit.
function traffic.road(desc)
  local lane, piece = traffic.lane { name = (desc.name or "Road") .. "Lane", points = desc.lane, radius = desc.radius }
  local rail = desc.type == "Tram" or desc.type == "Train"
  local handler = rail and FailLevelCrashHandler {} or nil
  local spawner = TrafficSpawner {
    startPath = piece, spawnedTrafficVehicleType = desc.type or "Car", delayBeforeFirstSpawn = desc.first or 0,
    delayBetweenSpawn = desc.every or 6, delayDispersion = desc.dispersion or 0,
    maxSpawnedVehiclesCount = desc.max or 0,
    spawnerRange = desc.gap or 10, crashHandler = handler, emulatedTime = desc.prerun or 0,
    emulatedSpeed = { min = 6, max = 7 }, vehicleSpeedModifier = desc.speed or 1,
  }
  local components = { spawner }
  if handler then components[2] = handler end
  return object { name = desc.name or "Road", components = components, children = { lane } }, spawner
end

-- Traffic lights ----------------------------------------------------------------------------------------------

local pole = scenery.model {
  parts.tube { path = { { 0, 0, 0 }, { 0, 3.2, 0 } }, radius = 0.07, sides = 6, color = palette.slate },
  parts.box { center = { 0, 3.2, 0.02 }, size = { 0.42, 1.15, 0.32 }, bevel = 0.06, color = palette.ink },
  parts.box { center = { 0, 3.79, 0.02 }, size = { 0.5, 0.04, 0.4 }, color = palette.ink },
  parts.box { center = { 0, 3.56, 0.19 }, size = { 0.24, 0.24, 0.02 }, color = parts.shade(palette.red, 0.35) },
  parts.box { center = { 0, 3.2, 0.19 }, size = { 0.24, 0.24, 0.02 }, color = parts.shade(palette.yellow, 0.35) },
  parts.box { center = { 0, 2.84, 0.19 }, size = { 0.24, 0.24, 0.02 }, color = parts.shade(palette.leaf, 0.35) },
}
local function lamp(name, y, color)
  return object { name = name, active = false, components = { MeshRenderer { model = scenery.model {
    parts.box { center = { 0, y, 0.205 }, size = { 0.26, 0.26, 0.03 }, color = color, finish = "glow" },
    parts.box { center = { 0, y + 0.16, 0.24 }, size = { 0.3, 0.04, 0.1 }, color = palette.ink },
  } } } }
end

-- A light on the kerb at `at` {x, z} facing its traffic along `yaw`, its stop line a trigger at `stop` {x, z}
-- `width` m across the lane. Starts at go unless `red`. Gives the object and the light.
function traffic.light(desc)
  local red, green = lamp("Red", 3.56, palette.red), lamp("Green", 2.84, palette.zone)
  local stopAt = desc.stop
  local line = BoxCollider { trigger = true, size = { desc.width or 3.6, 2, 0.6 }, center = { 0, 1, 0 } }
  local light = TrafficLightObject {
    initialState = desc.red and "Deactivated" or "Activated", lightCollider = line,
    stateInfos = { { state = "Activated", activeObjects = { green } },
                   { state = "Deactivated", activeObjects = { red } } },
  }
  local stop = object { name = "StopLine", layer = vehicles.stopLayer, position = { stopAt[1], 0, stopAt[2] },
                        rotation = { 0, desc.yaw or 0, 0 }, components = { line } }
  local head = object { name = desc.name or "TrafficLight", position = { desc.at[1], desc.y or 0.15, desc.at[2] },
                        rotation = { 0, (desc.yaw or 0) + 180, 0 },
                        components = { MeshRenderer { model = pole }, BoxCollider { size = { 0.3, 3, 0.3 },
                                                                                    center = { 0, 1.5, 0 } } },
                        children = { red, green } }
  return object { name = desc.name or "TrafficLight", components = { light }, children = { head, stop } }, light
end

-- A cycle of lights: `steps` of { seconds, go = { lights }, stop = { lights } }, each applied after its own time;
-- `start` gives the lights' first states the same way.
function traffic.cycle(desc)
  local function infos(entry)
    local list = {}
    for _, light in ipairs(entry.go or {}) do
      list[#list + 1] = { driveOpportunity = "Activated", trafficLight = light }
    end
    for _, light in ipairs(entry.stop or {}) do
      list[#list + 1] = { driveOpportunity = "Deactivated", trafficLight = light }
    end
    return list
  end
  local steps = {}
  for index, step in ipairs(desc.steps) do steps[index] = { timer = step[1], switchInfo = infos(step) } end
  return object { name = "LightCycle", components = { TrafficLightSwitcher {
    initInfo = infos(desc.start or {}), switcherSteps = steps } } }
end

-- Rails and crossings -------------------------------------------------------------------------------------------

-- Two steel rails on sleepers along a straight line from `from` to `to` {x, z}, laid into the ground.
function traffic.rails(desc)
  local a, b = desc.from, desc.to
  local dx, dz = b[1] - a[1], b[2] - a[2]
  local length = math.sqrt(dx * dx + dz * dz)
  local yaw = math.deg(math.atan(dx, dz))
  local shapes = {
    parts.box { center = { 0, 0.02, 0 }, size = { 2.9, 0.03, length },
                color = desc.bed or parts.shade(palette.road, 0.85) },
  }
  for _, x in ipairs { -0.72, 0.72 } do
    shapes[#shapes + 1] = parts.box { center = { x, 0.06, 0 }, size = { 0.1, 0.06, length }, color = palette.steel,
                                      finish = "gloss" }
  end
  for z = -length / 2 + 0.6, length / 2, desc.sleepers or 1.2 do
    shapes[#shapes + 1] = parts.box { center = { 0, 0.035, z }, size = { 2.3, 0.03, 0.3 }, color = palette.wood }
  end
  return scenery.shaped { name = "Rails", at = { (a[1] + b[1]) / 2, desc.y or 0, (a[2] + b[2]) / 2 }, yaw = yaw,
                          shapes = shapes, shadows = false }
end

local barrierArm = scenery.model {
  parts.box { center = { 0, 0, 2.4 }, size = { 0.14, 0.14, 4.8 }, color = palette.white },
  parts.box { center = { 0, 0.001, 0.9 }, size = { 0.15, 0.15, 0.6 }, color = palette.red },
  parts.box { center = { 0, 0.001, 2.1 }, size = { 0.15, 0.15, 0.6 }, color = palette.red },
  parts.box { center = { 0, 0.001, 3.3 }, size = { 0.15, 0.15, 0.6 }, color = palette.red },
  parts.box { center = { 0, 0.001, 4.5 }, size = { 0.15, 0.15, 0.6 }, color = palette.red },
}
local barrierPost = scenery.model {
  parts.box { center = { 0, 0.55, 0 }, size = { 0.36, 1.1, 0.36 }, bevel = 0.05, color = palette.white },
  parts.box { center = { 0, 1.0, 0 }, size = { 0.4, 0.2, 0.4 }, color = palette.red },
  parts.tube { path = { { 0, 1.1, 0 }, { 0, 2.5, 0 } }, radius = 0.06, sides = 6, color = palette.slate },
  parts.box { center = { 0, 2.5, 0.1 }, size = { 1.0, 0.36, 0.1 }, bevel = 0.03, color = palette.ink },
  -- The cross of the warning sign.
  parts.box { center = { 0, 3.1, 0.1 }, size = { 1.3, 0.18, 0.04 }, rotation = { 0, 0, 35 }, color = palette.white },
  parts.box { center = { 0, 3.1, 0.1 }, size = { 1.3, 0.18, 0.04 }, rotation = { 0, 0, -35 }, color = palette.white },
}
local function flashers()
  local lit = {}
  for _, x in ipairs { -0.3, 0.3 } do
    lit[#lit + 1] = parts.box { center = { x, 2.5, 0.16 }, size = { 0.2, 0.2, 0.03 }, color = palette.red,
                                finish = "glow" }
  end
  return scenery.model(lit)
end

-- A level crossing of the road along +z at `at` {x, z} by rails along x: a barrier on each side of the road (`width`
-- m wide) that stands up, and comes down with red lamps and bells while a train is within `reach` m of the road.
-- Road traffic waits at its stop lines meanwhile. Gives the object.
function traffic.crossing(desc)
  local x, z, half = desc.at[1], desc.at[2], (desc.width or 8) / 2
  local reach = desc.reach or 50
  local up, down, lamps, posts = {}, {}, {}, {}
  for _, side in ipairs { { -half - 0.6, -3.2, 0 }, { half + 0.6, 3.2, 180 } } do
    local px, pz, yaw = x + side[1], z + side[2], side[3]
    up[#up + 1] = object { name = "ArmUp", position = { px, 1.05, pz }, rotation = { 0, yaw + 90, 0 },
                           children = { object { rotation = { -80, 0, 0 }, components = { MeshRenderer {
                             model = barrierArm } } } } }
    down[#down + 1] = object { name = "ArmDown", active = false, position = { px, 1.05, pz },
                               rotation = { 0, yaw + 90, 0 }, components = { MeshRenderer { model = barrierArm } } }
    lamps[#lamps + 1] = object { name = "Flashers", active = false, position = { px, 0, pz },
                                 rotation = { 0, yaw, 0 }, components = { MeshRenderer { model = flashers() } } }
    posts[#posts + 1] = scenery.piece { name = "CrossingPost", at = { px, 0, pz }, yaw = yaw, model = barrierPost,
                                        colliders = { { size = { 0.4, 2, 0.4 }, center = { 0, 1, 0 } } } }
  end
  local bells = object { name = "Bells", active = false, position = { x, 2.5, z }, components = {
    AudioSource { clip = "sounds/traffic/crossing_bells", group = "Effects", loop = true, playOnStart = true,
                  spatial = true } } }
  local shown = { bells }
  for _, list in ipairs { down, lamps } do
    for _, piece in ipairs(list) do shown[#shown + 1] = piece end
  end
  local gate = InteractionObject { initialState = "Deactivated", stateInfos = {
    { state = "Activated", activeObjects = shown }, { state = "Deactivated", activeObjects = up } } }
  local area = BoxCollider { trigger = true, size = { 2 * reach, 4, 4 }, center = { 0, 2, 0 } }
  local children = { object { name = "TrainArea", layer = "IgnoreRaycast", position = { x, 0, z },
                              components = { area } } }
  -- Road traffic waits at stop lines while the blocker detector on the rails holds a train.
  local blockers = {}
  for _, stop in ipairs { { x + 2, z - 6, 0 }, { x - 2, z + 6, 180 } } do
    local line = BoxCollider { size = { 3.6, 2, 0.6 }, center = { 0, 1, 0 } }
    local blocker = TrafficBlocker { trigger = line }
    blockers[#blockers + 1] = blocker
    children[#children + 1] = object { name = "StopLine", layer = vehicles.stopLayer,
                                       position = { stop[1], 0, stop[2] }, rotation = { 0, stop[3], 0 },
                                       components = { line, blocker } }
  end
  children[#children + 1] = object { name = "TrainWatch", layer = "IgnoreRaycast", position = { x, 0, z },
                                     components = { BoxCollider { trigger = true, size = { 2 * reach, 4, 4 },
                                                                  center = { 0, 2, 0 } },
                                                    TrafficBlockerDetector { blockers = blockers } } }
  for _, list in ipairs { up, down, lamps, posts, { bells } } do
    for _, piece in ipairs(list) do children[#children + 1] = piece end
  end
  return object { name = "LevelCrossing", components = {
    gate,
    TrafficAreaDetector { interactionObjects = { gate }, detectAreas = { area }, detectedType = desc.type or "Train" },
  }, children = children }
end

-- The level's traffic: `roads` (spawner objects of traffic.road, whose spawners the controller starts) and `pieces`
-- (lights, cycles, rails, crossings). Gives the object and its controller for the level's scenario.
function traffic.scene(desc)
  local spawners, children = {}, {}
  for _, road in ipairs(desc.roads or {}) do
    children[#children + 1] = road[1]
    spawners[#spawners + 1] = road[2]
  end
  for _, piece in ipairs(desc.pieces or {}) do children[#children + 1] = piece end
  local controller = TrafficController { trafficSpawners = spawners }
  return { object = object { name = "Traffic", components = { controller }, children = children },
           controller = controller }
end

return traffic
