-- The base of every place's vocabulary: a piece of scenery is a scene object that never moves, drawn by a static
-- renderer (merged with the others per material and ground cell, so a whole town is a handful of draws) and, where
-- a vehicle can hit it, held by static box colliders. Shapes come from vehicle_parts (`parts.box`, `parts.lathe`,
-- ... with a finish each) and are grouped with placing. Metres; yaw in degrees about y; the ground at y = 0.
local parts = require "vehicle_parts"
local placing = require "placing"

local scenery = {}

-- A model of a group of shapes, drawn with the shared finishes.
scenery.model = parts.model

-- One static piece: `model` (a Model or a path), placed `at` {x, y, z} turned by `yaw` (and grown by `scale`), with
-- `colliders` as
-- { size = {x, y, z}, center = {x, y, z}, yaw = degrees } boxes in the piece's own space. `shadows = false` keeps it
-- out of the shadow map (markings, flat ground).
function scenery.piece(fields)
  local components = {}
  if fields.model then
    components[1] = MeshRenderer {
      model = fields.model, isStatic = true, castShadows = fields.shadows ~= false,
    }
  end
  local children = {}
  for _, box in ipairs(fields.colliders or {}) do
    if box.yaw then
      children[#children + 1] = object {
        name = "Collider", position = box.center, rotation = { box.tilt or 0, box.yaw, 0 },
        components = { BoxCollider { size = box.size } },
      }
    else
      components[#components + 1] = BoxCollider { size = box.size, center = box.center }
    end
  end
  for _, child in ipairs(fields.children or {}) do children[#children + 1] = child end
  local k = fields.scale
  return object {
    name = fields.name or "Piece", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    scale = k and { k, k, k }, components = components, children = children,
  }
end

-- A static piece held by one box of `size` {x, y, z} that stands on the ground under its middle.
function scenery.standing(name, fields, model, size)
  return scenery.piece { name = name, at = fields.at, yaw = fields.yaw, model = model,
                         colliders = { { size = size, center = { 0, size[2] / 2, 0 } } } }
end

-- A static piece from a group of shapes.
function scenery.shaped(fields)
  fields.model = parts.model(fields.shapes)
  fields.shapes = nil
  return scenery.piece(fields)
end

-- Several pieces as one object, placed and turned together.
function scenery.group(fields)
  return object {
    name = fields.name or "Group", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = fields.components, children = fields.children,
  }
end

-- The look of a place, set while its level is loaded: `lightingSettings` of a Location (fog, sky and ambient light;
-- what it leaves out keeps the look's street defaults).
function scenery.look(lightingSettings)
  if next(lightingSettings) == nil then return Location {} end
  return Location { lightingSettings = lightingSettings }
end

-- A repeatable stream of numbers from `seed`, so that scenery placed by rule is the same on every load.
function scenery.random(seed)
  local state = seed or 1
  return function(low, high)
    state = (state * 1103515245 + 12345) % 2147483648
    local t = state / 2147483648
    return (low or 0) + ((high or 1) - (low or 0)) * t
  end
end

-- The rectangle from `fields.from` to `fields.to` {x, z}: its corners, its middle and its size, as x0, z0, x1, z1,
-- cx, cz, width (along x) and depth (along z).
function scenery.rect(fields)
  local x0, z0, x1, z1 = fields.from[1], fields.from[2], fields.to[1], fields.to[2]
  return x0, z0, x1, z1, (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
end

-- The walls round a place, from `fields.from` to `fields.to` {x, z}: unseen, 4 m high, standing just outside the
-- rectangle, so that no vehicle leaves the level, and marked so that meeting them never counts as a crash.
function scenery.borders(fields)
  local x0, z0, x1, z1, cx, cz, w, l = scenery.rect(fields)
  local t, h = 2, 4
  return object {
    name = "LevelBorders",
    components = {
      LevelBorderCollider {},
      BoxCollider { center = { x0 - t / 2, h / 2, cz }, size = { t, h, l + 2 * t } },
      BoxCollider { center = { x1 + t / 2, h / 2, cz }, size = { t, h, l + 2 * t } },
      BoxCollider { center = { cx, h / 2, z0 - t / 2 }, size = { w, h, t } },
      BoxCollider { center = { cx, h / 2, z1 + t / 2 }, size = { w, h, t } },
    },
  }
end

-- The line from `a` to `b` {x, z}: its length, its yaw in degrees (0 along +z) and its middle {x, z}.
function scenery.span(a, b)
  local dx, dz = b[1] - a[1], b[2] - a[2]
  return math.sqrt(dx * dx + dz * dz), math.deg(math.atan(dx, dz)), { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 }
end

-- Where a point {x, z} lands after turning by `yaw` degrees and moving to `at` {x, y, z}.
function scenery.transform(point, at, yaw)
  local a = math.rad(yaw or 0)
  local c, s = math.cos(a), math.sin(a)
  return { at[1] + point[1] * c + point[2] * s, at[2] or 0, at[3] + point[2] * c - point[1] * s }
end

-- Appends every item of each list to `into`, and returns it.
function scenery.join(into, ...)
  for _, list in ipairs({ ... }) do
    for _, item in ipairs(list) do into[#into + 1] = item end
  end
  return into
end

-- The street camera of a level as it follows a vehicle `at` {x, y, z} heading `heading` degrees: 25 m up, 27 m
-- behind, pitched 40 degrees down and looking 10 degrees off the road's axis. For preview scenes of places.
function scenery.street_camera(fields)
  local at, yaw = fields.at, (fields.heading or 0) - 10
  local back, height = 27, 25
  return object {
    name = "StreetCamera", rotation = { 40, yaw, 0 },
    position = { at[1] - back * math.sin(math.rad(yaw)), height, at[3] - back * math.cos(math.rad(yaw)) },
    components = { Camera { fieldOfView = 50 } },
  }
end

-- A vehicle's model standing on its wheels, for preview scenes: `model` and `wheel` below models/vehicles/, the
-- wheels where `dims` (of vehicle_dimensions) puts them, and `children` for its moving parts.
function scenery.standing_vehicle(fields)
  local children = {}
  for _, wheel in ipairs(fields.dims.wheels) do
    children[#children + 1] = object {
      name = wheel.name, position = wheel.position, scale = { wheel.mirrored and -1 or 1, 1, 1 },
      components = { MeshRenderer { model = "models/vehicles/" .. fields.wheel } },
    }
  end
  scenery.join(children, fields.children or {})
  return object { name = fields.name or "Vehicle", position = fields.at, rotation = { 0, fields.heading or 0, 0 },
                  components = { MeshRenderer { model = "models/vehicles/" .. fields.model } }, children = children }
end

-- Blends two hex colours: t = 0 gives a, 1 gives b.
function scenery.mix(a, b, t)
  local out = ""
  for i = 1, 5, 2 do
    local x, y = tonumber(a:sub(i, i + 1), 16), tonumber(b:sub(i, i + 1), 16)
    out = out .. string.format("%02X", math.floor(x + (y - x) * t + 0.5))
  end
  return out
end

scenery.place = placing.place
scenery.parts = parts

return scenery
