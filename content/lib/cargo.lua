-- Cargo for the cranes and the zones it goes between. Every load is a loose piece with a body of its own on the layer
-- "CargoItem": its solid box is both what it rests on and its bounds collider (the cranes read its size from it),
-- and its layer changer moves it, with all below it, to "IgnoreProjector" while it hangs on a crane. It wears its
-- outline while a crane may take it. Its ray points lie under "Raycasts" in its footprint's plane, the centre first:
-- a crane hangs that root under its footprint and casts down from each point for the zone below. Models are in
-- models/cargo/ and lie in the load's own axes, its bottom at y = 0, its length along x.
--
-- A zone is painted on the ground and holds its own collider on "CargoContainer" (a trigger a metre deep that the
-- cranes aim at), invisible kerbs round its edge (the borders, solid while a step has the zone open) and a glowing
-- marker that shows while it waits for a load. Keep loads out of a zone's children: every solid collider below a
-- zone counts as one of its borders. Metres, kilograms, degrees.
local palette = require "palette"
local parts = require "vehicle_parts"
local scenery = require "scenery"
local footprint = require "footprint"

local cargo = {}

local mix = scenery.mix

-- Loads ---------------------------------------------------------------------------------------------------------

-- The CargoItem of each load object made here, for the zones that list them.
local itemOf = {}

-- What each load is: its kind, its model, its box {x, y, z}, its mass and its footprint (a picture of
-- textures/footprints/ at the size drawn for it, or at `footprintSize` {half depth, width over depth}).
cargo.loads = {
  pine = { type = "SpruceLog", model = "models/cargo/log_pine", size = { 4.2, 0.56, 0.56 }, mass = 320,
           footprint = "log" },
  birch = { type = "BirchLog", model = "models/cargo/log_birch", size = { 4.2, 0.5, 0.5 }, mass = 280,
            footprint = "log" },
  oak = { type = "OakLog", model = "models/cargo/log_oak", size = { 4.2, 0.64, 0.64 }, mass = 420,
          footprint = "log" },
  boards = { type = "Boards", model = "models/cargo/boards", size = { 3.2, 0.74, 1.1 }, mass = 600,
             footprint = "panel" },
  carrots = { type = "BoxWithCarrot", model = "models/cargo/crate_carrots", size = { 1.2, 0.62, 0.9 }, mass = 90,
              footprint = "box" },
  tomatoes = { type = "BoxWithTomato", model = "models/cargo/crate_tomatoes", size = { 1.2, 0.62, 0.9 }, mass = 90,
               footprint = "box" },
  container = { type = "PortContainer", model = "models/cargo/port_container", size = { 6.1, 2.6, 2.44 },
                mass = 2200, footprint = "container" },
  panel = { type = "HomePanel", model = "models/cargo/building_panel", size = { 4, 0.28, 2.8 }, mass = 1500,
            footprint = "panel", footprintSize = { 1.6, 1.45 } },
}

-- The ray points of a footprint of `size`: its centre, then a point in from each corner.
local function rayPoints(size)
  local hx, hz = size[1] / 2 * 0.8, size[3] / 2 * 0.8
  local spots = { { 0, 0 }, { hx, hz }, { -hx, hz }, { -hx, -hz }, { hx, -hz } }
  local points = {}
  for i, p in ipairs(spots) do
    -- Hung under the footprint, the root's z runs along the jaw's right, where a load's length lies.
    points[i] = object { name = "Ray" .. i, position = { p[2], 0, p[1] } }
  end
  return points
end

-- One load: `load` names it in cargo.loads (or is such a table), placed `at` {x, y, z} turned by `yaw`. A zone's
-- `items` take the objects it returns.
function cargo.item(fields)
  local load = type(fields.load) == "table" and fields.load or cargo.loads[fields.load]
  assert(load, "no load called " .. tostring(fields.load))
  local size = load.size
  local body = Body { mass = load.mass, angularDrag = 0.3 }
  local box = BoxCollider { size = size, center = { 0, size[2] / 2, 0 }, friction = 0.8 }
  local points = rayPoints(size)
  local raycasts = object { name = "Raycasts", children = points }
  local changer = RecursiveLayerChanger {}
  local renderer = MeshRenderer { model = load.model }
  local outline = CustomOutline { renderers = { renderer }, width = 9 }
  local sized = load.footprintSize or {}
  local shown = footprint.info(load.footprint, { size = sized[1], aspect = sized[2] })
  local component = CargoItem {
    type = load.type, cargoCollider = { box }, cargoRigidBody = { body }, outline = outline, projectorInfo = shown,
    layerChanger = changer,
    raycastsRoot = raycasts, raycastPoints = points, boundsCollider = box,
  }
  local item = object {
    name = fields.name or load.type, layer = "CargoItem", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = {
      body, box, renderer, outline, shown, changer, component,
    },
    children = { raycasts },
  }
  itemOf[item] = component
  return item
end

-- Several loads of one kind in a row along x, `gap` apart (default 0.3 m), or stacked `high` deep.
function cargo.row(fields)
  local load = cargo.loads[fields.load]
  local items, at = {}, fields.at or { 0, 0, 0 }
  local yaw = math.rad(fields.yaw or 0)
  local step = (fields.across and load.size[3] or load.size[1]) + (fields.gap or 0.3)
  for i = 0, (fields.count or 1) - 1 do
    local offset = (i - ((fields.count or 1) - 1) / 2) * step
    local dx, dz = math.cos(yaw) * offset, -math.sin(yaw) * offset
    if fields.across then dx, dz = math.sin(yaw) * offset, math.cos(yaw) * offset end
    items[#items + 1] = cargo.item { load = fields.load, at = { at[1] + dx, at[2], at[3] + dz }, yaw = fields.yaw }
  end
  return items
end

-- Zones ---------------------------------------------------------------------------------------------------------

-- The colour a zone is painted in: yard yellow for a source, white for a target, a sorting bin's in its crop's.
cargo.zoneColors = { source = "FFC72E", target = "FBF8F1", BoxWithCarrot = "FF8A24", BoxWithTomato = "EE3B3B",
                     SpruceLog = "A9714B", BirchLog = "FBE9C6", OakLog = "8D6FD6" }

-- What a sorting bin's sign shows of the kind it takes: a model of models/cargo/ and its scale on the sign.
local signs = {
  BoxWithCarrot = { model = "crate_carrots", scale = 0.6 }, BoxWithTomato = { model = "crate_tomatoes", scale = 0.6 },
  SpruceLog = { model = "log_pine", scale = 0.3 }, BirchLog = { model = "log_birch", scale = 0.3 },
  OakLog = { model = "log_oak", scale = 0.3 },
}

-- A zone of `size` {width x, length z} at `at`, turned by `yaw`: `role` "source" or "target"; `items` the loads it
-- holds at first; `sorts` a cargo kind for a sorting bin, which then takes that kind alone and shows a crate of it
-- at its head; `drop` its DropCargoType (default OnlyCenter) and `points` its drop places ({x, z} each) for
-- OnNearestPoint. Its marker waits `showDelay` (default 0.2 s) before it shows. A zone on a vehicle puts its kerbs
-- on the vehicle's layer with `kerbLayer = "Vehicle"`.
function cargo.zone(fields)
  local w, l = fields.size[1], fields.size[2]
  local color = cargo.zoneColors[fields.sorts or fields.role or "target"] or palette.white
  local area = BoxCollider { trigger = true, size = { w, 1, l }, center = { 0, 0.5, 0 } }
  local bay = ParticleSystem {
    playOnStart = false, looping = false, flatOnGround = true, simulationSpace = "Local",
    duration = 1, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 1,
    lifetime = { 1e6, 1e6 }, speed = { 0, 0 }, spread = 0, startSize = { w / 2, 1, l / 4 }, endSize = 1,
    model = "models/guidance/parking_zone", material = "materials/guidance",
  }
  local pulse = ParticleSystem {
    playOnStart = false, flatOnGround = true, simulationSpace = "Local",
    duration = 1.6, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 2,
    lifetime = { 1.6, 1.6 }, speed = { 0, 0 }, spread = 0, startSize = { w, 1, l }, endSize = 1.12,
    startColor = palette.zone .. "50", endColor = palette.zone .. "00", material = "materials/guidance",
  }
  local kerbs = {}
  for i, k in ipairs { { w / 2 + 0.15, 0, 0.3, l + 0.6 }, { -w / 2 - 0.15, 0, 0.3, l + 0.6 },
                       { 0, l / 2 + 0.15, w, 0.3 }, { 0, -l / 2 - 0.15, w, 0.3 } } do
    kerbs[i] = object { name = "Kerb" .. i, position = { k[1], 0.3, k[2] }, layer = fields.kerbLayer,
                        components = { BoxCollider { size = { k[3], 0.6, k[4] } } } }
  end
  local points, cargoPoints = {}, {}
  for i, p in ipairs(fields.points or {}) do
    points[i] = object { name = "Point" .. i, position = { p[1], 0, p[2] } }
    cargoPoints[i] = { point = points[i] }
  end
  local children = {
    object { name = "Paint", position = { 0, 0.012, 0 },
             components = { MeshRenderer { model = cargo.paintModel(w, l, color, fields.sorts ~= nil), isStatic = true,
                                           castShadows = false } } },
    object { name = "Area", layer = "CargoContainer", components = { area } },
    object { name = "Marker", position = { 0, 0.03, 0 }, components = { bay },
             children = { object { name = "Pulse", position = { 0, 0.01, 0 }, components = { pulse } } } },
  }
  for _, kerb in ipairs(kerbs) do children[#children + 1] = kerb end
  for _, point in ipairs(points) do children[#children + 1] = point end
  if fields.sorts then
    local sign = assert(signs[fields.sorts], "no sign for bins of " .. fields.sorts)
    local k = sign.scale
    children[#children + 1] = object {
      name = "Sign", position = { 0, 0, -l / 2 - 0.9 },
      components = { MeshRenderer { model = "models/cargo/bin_sign", isStatic = true } },
      children = { object {
        name = "Kind", position = { 0, 0.34, 0 }, scale = { k, k, k },
        components = { MeshRenderer { model = "models/cargo/" .. sign.model, isStatic = true } },
      } },
    }
  end
  local items = {}
  for i, item in ipairs(fields.items or {}) do items[i] = assert(itemOf[item], "a zone holds loads of cargo.item") end
  local settings = {
    dropCargoType = fields.drop or "OnlyCenter", containerArea = area, visualFX = bay, cargoItems = items,
    cargoPoints = cargoPoints, showDelay = fields.showDelay or 0.2, hideDelay = fields.hideDelay or 0,
  }
  local container
  if fields.sorts then
    settings.availableType = fields.sorts
    container = SortingCargoContainer(settings)
  else
    container = CargoContainer(settings)
  end
  return object {
    name = fields.name or "CargoZone", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = { container }, children = children,
  }
end

-- A surface of `size` {x, z} at `at` that sets a hook's working height over it: invisible, on "HeightDetector",
-- which meets nothing and is found by the cranes' casts alone.
function cargo.heightSurface(fields)
  return object {
    name = fields.name or "HeightSurface", layer = "HeightDetector", position = fields.at,
    rotation = { 0, fields.yaw or 0, 0 },
    components = { BoxCollider { size = { fields.size[1], 0.1, fields.size[2] }, center = { 0, -0.05, 0 } } },
  }
end

-- Model builders ------------------------------------------------------------------------------------------------
-- The models of models/cargo/ are made here, so that the three woods and the two crates share their making.

-- A flat band lying on the ground, `w` by `l` round `x`, `z`; each one a little above the last, so that overlaps
-- never flicker.
local bands = 0
local function band(x, z, w, l, color)
  local hw, hl = w / 2, l / 2
  bands = bands + 1
  return parts.face { points = { { -hw, -hl }, { hw, -hl }, { hw, hl }, { -hw, hl } },
                      center = { x, bands * 0.0005, z }, facing = "up", color = color }
end

-- A zone's marking painted on the ground, `w` by `l`: a border line in `color` with heavier brackets at its corners
-- and ticks at the middle of each side, so that its shape and middle read from a crane's cab; a bin's floor is
-- tinted in its colour too.
function cargo.paintModel(w, l, color, tinted)
  local line, corner, heavy = 0.14, math.min(w, l) * 0.24, 0.3
  local g = {}
  bands = 0
  if tinted then g[#g + 1] = band(0, 0, w - line, l - line, mix("B8A58A", color, 0.3)) end
  g[#g + 1] = band(0, l / 2 - line / 2, w, line, color)
  g[#g + 1] = band(0, -l / 2 + line / 2, w, line, color)
  g[#g + 1] = band(w / 2 - line / 2, 0, line, l - 2 * line, color)
  g[#g + 1] = band(-w / 2 + line / 2, 0, line, l - 2 * line, color)
  for _, sx in ipairs { -1, 1 } do
    for _, sz in ipairs { -1, 1 } do
      g[#g + 1] = band(sx * (w / 2 - corner / 2), sz * (l / 2 - heavy / 2), corner, heavy, color)
      g[#g + 1] = band(sx * (w / 2 - heavy / 2), sz * (l / 2 - corner / 2), heavy, corner, color)
    end
    g[#g + 1] = band(sx * (w / 2 - line * 2), 0, line * 2.5, line, color)
    g[#g + 1] = band(0, sx * (l / 2 - line * 2), line, line * 2.5, color)
  end
  return parts.model(g)
end

-- Lathe rings round the x axis: a Lathe turns round y, so it is laid down.
local function alongX(shape)
  shape.rotation = { 0, 0, 90 }
  return shape
end

-- A log 4.2 m long: `bark` and its `dark` furrows, the cut ends' `sap` wood round a `heart`, and a `radius`.
cargo.woods = {
  pine = { bark = "9A5B3A", dark = "6E3D2A", sap = "F4D7A1", heart = "D9A15E", radius = 0.28 },
  birch = { bark = "F1ECE0", dark = "3D3A44", sap = "F7E6C0", heart = "E2C48D", radius = 0.25 },
  oak = { bark = "6F5A4A", dark = "4A3A31", sap = "E8C58F", heart = "B07A46", radius = 0.32 },
}

function cargo.logModel(wood)
  local w = cargo.woods[wood]
  local r, half = w.radius, 2.1
  local g = {}
  -- The trunk, a little thicker at its butt, on ten faceted sides so the bark reads as ridges.
  g[#g + 1] = alongX(parts.lathe {
    profile = { { r * 0.97, -half }, { r * 1.03, -half * 0.4 }, { r * 1.0, half * 0.3 }, { r * 0.93, half } },
    segments = 10, smooth = false, color = w.bark, position = { 0, r, 0 },
  })
  -- The cut ends, each a low cone facing out: the bark's edge, the pale sapwood and a darker heart with its ring.
  for _, s in ipairs { -1, 1 } do
    local radius = s < 0 and r * 0.97 or r * 0.93
    local function disc(rr, color, out)
      return parts.lathe { profile = { { rr, 0 }, { 0, out } }, segments = 10, smooth = false, color = color,
                           position = { s * half, r, 0 }, rotation = { 0, 0, -90 * s } }
    end
    g[#g + 1] = disc(radius, w.dark, 0.004)
    g[#g + 1] = disc(radius * 0.86, w.sap, 0.014)
    g[#g + 1] = disc(radius * 0.58, mix(w.sap, w.heart, 0.6), 0.022)
    g[#g + 1] = disc(radius * 0.3, w.heart, 0.028)
  end
  -- Furrows and knots along the bark, darker, on the sides the camera sees from above.
  for i = 0, 6 do
    local x = -1.7 + i * 0.55
    local angle = (i % 3) * 40 - 40
    local a = math.rad(angle)
    local long = wood == "birch" and 0.18 or 0.42
    g[#g + 1] = parts.box { position = { x, r + math.cos(a) * r * 0.985, math.sin(a) * r * 0.985 },
                            size = { long, 0.02, wood == "birch" and 0.09 or 0.05 }, rotation = { angle, 0, 0 },
                            color = w.dark }
  end
  if wood ~= "birch" then
    g[#g + 1] = parts.ico { center = { 0.6, r * 1.9, 0.1 }, radius = { 0.07, 0.05, 0.07 }, subdivisions = 0,
                            color = w.dark }
  end
  return parts.model(g)
end

-- A crate 1.2 by 0.9 m of slats on corner posts, heaped with `crop` ("carrots" or "tomatoes"), a band of the crop's
-- colour round it so that a sorting bin's colour matches from afar.
function cargo.crateModel(crop)
  local wood, dark = "D9A672", "A9714B"
  local stripe = crop == "carrots" and palette.orange or palette.red
  local g = { parts.box { center = { 0, 0.04, 0 }, size = { 1.16, 0.08, 0.86 }, color = dark } }
  for _, x in ipairs { -0.56, 0.56 } do
    for _, z in ipairs { -0.41, 0.41 } do
      g[#g + 1] = parts.box { center = { x, 0.3, z }, size = { 0.08, 0.6, 0.08 }, color = dark }
    end
  end
  for k = 0, 2 do
    local y = 0.14 + k * 0.17
    local color = k == 1 and stripe or wood
    g[#g + 1] = parts.box { center = { 0, y, 0.43 }, size = { 1.1, 0.12, 0.04 }, color = color, bevel = 0.01 }
    g[#g + 1] = parts.box { center = { 0, y, -0.43 }, size = { 1.1, 0.12, 0.04 }, color = color, bevel = 0.01 }
    g[#g + 1] = parts.box { center = { 0.58, y, 0 }, size = { 0.04, 0.12, 0.8 }, color = color, bevel = 0.01 }
    g[#g + 1] = parts.box { center = { -0.58, y, 0 }, size = { 0.04, 0.12, 0.8 }, color = color, bevel = 0.01 }
  end
  g[#g + 1] = parts.box { center = { 0, 0.5, 0 }, size = { 1.08, 0.02, 0.78 }, color = mix(dark, "3D2A22", 0.4) }
  if crop == "carrots" then
    for i = 0, 11 do
      local x, z = (i % 4 - 1.5) * 0.25, (i // 4 - 1) * 0.24
      local yaw = (i * 47) % 180
      g[#g + 1] = parts.lathe { profile = { { 0.055, 0 }, { 0.05, 0.12 }, { 0.02, 0.3 }, { 0, 0.34 } }, segments = 6,
                                color = i % 3 == 0 and "F27A1A" or palette.orange, position = { x, 0.56, z },
                                rotation = { 90, yaw, 0 } }
      g[#g + 1] = parts.ico { center = { x - math.sin(math.rad(yaw)) * 0.04, 0.58, z - math.cos(math.rad(yaw)) * 0.04 },
                              radius = { 0.06, 0.05, 0.06 }, subdivisions = 0, color = palette.leaf }
    end
  else
    for i = 0, 11 do
      local x, z = (i % 4 - 1.5) * 0.25, (i // 4 - 1) * 0.24
      g[#g + 1] = parts.ico { center = { x, 0.6, z }, radius = { 0.12, 0.1, 0.12 }, subdivisions = 1,
                              color = i % 4 == 1 and "D92E2E" or "F04A3A", finish = "gloss" }
      g[#g + 1] = parts.ico { center = { x, 0.7, z }, radius = { 0.04, 0.015, 0.04 }, subdivisions = 0,
                              color = palette.leaf }
    end
  end
  return parts.model(g)
end

return cargo
