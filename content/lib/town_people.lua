-- People walking the town's pavements and crossings: the characters of `people`, each given a ragdoll (a body with a
-- box or a ball on its hips, spine, head, thighs and upper arms, each jointed to the limb above), its walk and its
-- look ahead. While it walks its body parts are the animator's; struck, it goes limp and is thrown.
--
-- `walkers.route { type, points }` is a route: "OneTime", "Circle" or "PingPong" through `points`, each
-- `{ x, z, delay, y }` (y defaults to the pavement's height; `delay` is the seconds to stand before setting off for
-- that point, which is where a person looks before crossing). It gives the route's object and its `Path`.
-- `walkers.person { look, at, yaw, route, fail }` is one walker of a catalogue look on a route; with `fail`, running
-- it over fails the level. It gives the person's object and its movement. `walkers.group { walkers }` sets them off
-- as the level starts: list it after the walkers.
local people = require "people"
local streets = require "streets"

local walkers = {}
local kerb = streets.kerbHeight

function walkers.route(fields)
  local points, commands = {}, {}
  for i, p in ipairs(fields.points) do
    local point = object { name = "Point" .. i, position = { p[1], p[4] or kerb, p[2] } }
    points[#points + 1] = point
    commands[#commands + 1] = { destination = point, delay = p[3] or 0 }
  end
  local path = Path { pathType = fields.type or "PingPong", commands = commands }
  return object { name = fields.name or "Route", components = { path }, children = points }, path
end

-- Finds a limb of a figure's table by name.
local function find(node, name)
  if node.name == name then return node end
  for _, child in ipairs(node.children or {}) do
    local found = find(child, name)
    if found then return found end
  end
end

-- Every renderer of a figure, for its fade.
local function renderers(node, list)
  for _, component in ipairs(node.components or {}) do
    if component.model then list[#list + 1] = component end
  end
  for _, child in ipairs(node.children or {}) do renderers(child, list) end
  return list
end

-- The parts that go limp, in the figure's own metres: the first six are the ones a hit throws.
local parts = {
  { limb = "Hips", mass = 12, box = { 0.42, 0.26, 0.28 } },
  { limb = "Spine", parent = "Hips", mass = 14, box = { 0.44, 0.58, 0.26 }, center = { 0, 0.29, 0 },
    swing = 35 },
  { limb = "LegL", parent = "Hips", mass = 8, box = { 0.17, 0.6, 0.17 }, center = { 0, -0.29, 0 }, swing = 70 },
  { limb = "LegR", parent = "Hips", mass = 8, box = { 0.17, 0.6, 0.17 }, center = { 0, -0.29, 0 }, swing = 70 },
  { limb = "ArmL", parent = "Spine", mass = 4, box = { 0.13, 0.46, 0.13 }, center = { 0, -0.22, 0 }, swing = 90 },
  { limb = "ArmR", parent = "Spine", mass = 4, box = { 0.13, 0.46, 0.13 }, center = { 0, -0.22, 0 }, swing = 90 },
  { limb = "Head", parent = "Spine", mass = 5, ball = 0.15, center = { 0, 0.14, 0 }, swing = 30 },
}

local function limp(figure)
  local bodies, colliders, byName = {}, {}, {}
  for _, part in ipairs(parts) do
    local limb = find(figure, part.limb)
    if limb then
      local body = Body { mass = part.mass, kinematic = true, angularDrag = 2, drag = 0.1 }
      local collider = part.ball and SphereCollider { radius = part.ball, center = part.center }
          or BoxCollider { size = part.box, center = part.center }
      limb.layer = "Pedestrian"
      limb.components[#limb.components + 1] = body
      limb.components[#limb.components + 1] = collider
      if part.parent and byName[part.parent] then
        local s = part.swing
        limb.components[#limb.components + 1] = Joint {
          connectedBody = byName[part.parent],
          angularX = { mode = "Limited", min = -s, max = s },
          angularY = { mode = "Limited", min = -s / 2, max = s / 2 },
          angularZ = { mode = "Limited", min = -s / 2, max = s / 2 },
        }
      end
      byName[part.limb] = body
      bodies[#bodies + 1] = body
      colliders[#colliders + 1] = collider
    end
  end
  return bodies, colliders
end

function walkers.person(fields)
  local look = {}
  for k, v in pairs(people.looks[fields.look]) do look[k] = v end
  look.at, look.yaw, look.name = fields.at, fields.yaw, fields.name or ("Pedestrian" .. fields.look)
  local person = people.person(look)
  local figure = person.children[1]
  local animator = person.components[1]
  local bodies, colliders = limp(figure)
  local trigger = BoxCollider { trigger = true, size = { 0.8, 2.2, 0.8 }, center = { 0, 1.1, 0 } }
  local ragdoll = CharacterRagdoll {
    isFailTrigger = fields.fail == true, launchPower = 2.5, launchHeight = 0.35,
    launchForceLimits = { min = 8, max = 60 }, ragdollRoot = find(figure, "Hips"), ragdollTrigger = trigger,
    ignoreLayerMask = { "Pedestrian", "IgnoreRaycast", "FinishZone", "ParkingSensor" },
    physicsMaterial = "physics/person", ragdollColliders = colliders, ragdollBodies = bodies,
  }
  local movement = PedestrianMovement {
    animator = animator, path = fields.route,
    movementSpeedMin = { min = 1.1, max = 1.25 }, movementSpeedMax = { min = 1.4, max = 1.6 },
    movementAcceleration = 1.2, rotationSpeedLimits = { min = 2.5, max = 5 }, rotationAcceleration = 2,
  }
  local eyes = object { name = "Eyes", position = { 0, 1.2, 0.3 } }
  local fade = VeltweenShaderColor { renderers = renderers(figure, {}), propertyName = "color",
                                     startColor = "FFFFFFFF", endColor = "FFFFFF00", duration = 0.8 }
  local list = person.components
  list[#list + 1] = ragdoll
  list[#list + 1] = movement
  list[#list + 1] = PedestrianObstacleDetection {
    raycastRoot = eyes, raycastLayerMask = { "Vehicle", "CarCollider" }, raycastThickness = 0.25,
    raycastDistanceRange = { min = 0.5, max = 0.7 },
  }
  list[#list + 1] = Pedestrian { pedestrianMovement = movement, ragdoll = ragdoll, animator = animator,
                                 hideAnimation = fade, alphaShader = "materials/person_fade" }
  list[#list + 1] = fade
  person.children[#person.children + 1] = eyes
  person.children[#person.children + 1] = object { name = "HitZone", layer = "IgnoreRaycast", components = { trigger } }
  return person, movement
end

-- The town's own strollers, in the park on the main street's south-east block, up and down its lawn, out of every
-- street's way: what `town.place` adds unless `people = false`.
function walkers.park()
  local lawn = kerb + 0.06
  local list, group = {}, {}
  for i, walk in ipairs {
    { look = "Women_2", from = { 11, -16 }, to = { 19, -16 }, stand = 3 },
    { look = "Male_3", from = { 16, -8 }, to = { 16, 6 }, stand = 4 },
  } do
    local route, path = walkers.route { name = "ParkRoute" .. i, type = "PingPong", points = {
      { walk.from[1], walk.from[2], walk.stand, lawn }, { walk.to[1], walk.to[2], walk.stand, lawn },
    } }
    local person, movement = walkers.person { look = walk.look, route = path,
                                              at = { walk.from[1], lawn, walk.from[2] } }
    list[#list + 1] = route
    list[#list + 1] = person
    group[#group + 1] = movement
  end
  list[#list + 1] = walkers.group { name = "ParkWalkers", walkers = group }
  return list
end

function walkers.group(fields)
  return object { name = fields.name or "Walkers", components = {
    PedestrianController { initialState = "Activated", pedestrians = fields.walkers },
  } }
end

return walkers
