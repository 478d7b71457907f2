-- The port: a concrete quay along the water with bollards and fenders, a ship alongside under gantry cranes,
-- container stacks in rows with a straddle crane over them, a trailer yard of marked bays, and a warehouse with
-- loading docks. The pieces take `at`/`from`/`to` like the town's; `port.place { ... }` returns the whole port.
--
-- Layout (metres): the main lane runs north along x = 0 (x -4.2 to 4.2) from the gate at z -45 to the apron
-- before the warehouse; container rows stand west of it (x -9 to -50, z -20 to 44); east of it the trailer yard's
-- eight bays (x 8 to 24, z -34 to -6.8, 3.4 m wide, opening west; trailers stand in all but the third, sixth and
-- eighth, centred at z -25.5, -15.3 and -8.5), stacks waiting on the quay (x 11 to 17, z 6 to 42) and the
-- cranes' rails (x 18 and 30), under their booms, which no route should take; the quay edge runs along x = 34 with
-- the ship beyond; the warehouse's docks 1 to 4 face south at z 85, from x -25 to 5 (`port.docks(port.warehouseAt)`
-- gives their places). A kerbed island of trees runs along the lane's east side (x 5.8 to 9.8, z -6 to 46), a
-- planted bed stands east of the gate (x 8.5 to 22, z -48 to -39), and reefers west of it (x -17 to -9, z -37 to
-- -29); a green walkway runs beside the lane's west edge (x -5.95 to -4.65, z -36 to 46), the staff's break area
-- stands on the apron's west side (x -20 to -11, z 49 to 59); workers and pallets keep to the aisles and the apron's
-- edges.
local palette = require "palette"
local props = require "props"
local site = require "building_site"
local scenery = require "scenery"
local streets = require "streets"

local parts = scenery.parts
local mix = scenery.mix
local mark = streets.mark
local port = {}

port.concrete = mix(palette.pavement, palette.steel, 0.42)
port.water = "4FA6DE"
port.walkway = mix(palette.leaf, palette.grass, 0.5)
port.quayEdge = 34       -- x of the quay's edge
port.waterLevel = -1.6   -- m below the quay
port.containerColors = { palette.red, palette.blue, palette.teal, palette.orange, palette.yellow, palette.mint,
                         palette.plum, palette.coral }

-- Ground and water ------------------------------------------------------------------------------------------------

-- The quay: concrete from `from` to `to` {x, z} with joints every 6 m, a cap and fenders along its east edge, and
-- the water beyond it.
function port.quay(fields)
  local x0, z0, x1, z1, cx, cz, w, l = scenery.rect(fields)
  local joint = parts.shade(port.concrete, 0.93)
  local shapes = {
    parts.box { center = { cx, -1, cz }, size = { w, 2, l }, color = port.concrete },
    parts.box { center = { x1 - 0.6, 0.1, cz }, size = { 1.2, 0.2, l }, color = mix(port.concrete, palette.white,
        0.4) },
    parts.box { center = { x1 - 1.25, 0.012, cz }, size = { 0.25, 0.02, l }, color = palette.yellow },
    parts.box { center = { x1 + 0.01, port.waterLevel / 2, cz }, size = { 0.04, -port.waterLevel, l },
                color = parts.shade(port.concrete, 0.75) },
  }
  for x = x0 + 6, x1 - 3, 6 do
    shapes[#shapes + 1] = parts.box { center = { x, 0.003, cz }, size = { 0.08, 0.004, l }, color = joint }
  end
  for z = z0 + 6, z1 - 1, 6 do
    shapes[#shapes + 1] = parts.box { center = { cx, 0.003, z }, size = { w, 0.004, 0.08 }, color = joint }
    shapes[#shapes + 1] = parts.lathe {
      profile = { { 0.35, -0.3 }, { 0.45, -0.2 }, { 0.45, 0.2 }, { 0.35, 0.3 }, { 0.2, 0.3 }, { 0.2, -0.3 } },
      segments = 10, color = parts.tyre, position = { x1 + 0.3, -0.7, z }, rotation = { 0, 0, 90 },
    }
  end
  local water = {
    parts.box { center = { x1 + 150, port.waterLevel - 0.5, cz }, size = { 300, 1, 600 }, color = port.water,
                finish = "gloss" },
  }
  -- Ripples catch the light.
  local random = scenery.random(fields.seed or 8)
  for _ = 1, 60 do
    local x, z = random(x1 + 3, x1 + 60), random(z0 - 40, z1 + 40)
    water[#water + 1] = parts.face { points = { { -1.2, -0.05 }, { 1.2, -0.05 }, { 1.2, 0.05 }, { -1.2, 0.05 } },
                                     center = { x, port.waterLevel + 0.01, z }, facing = "up",
                                     color = mix(port.water, palette.white, 0.45) }
  end
  return scenery.group { name = "Quay", children = {
    scenery.shaped { name = "Apron", shapes = shapes, shadows = false,
                     colliders = { { size = { w, 2, l }, center = { cx, -1, cz } },
                                   { size = { 0.4, 1.2, l }, center = { x1 + 0.2, 0.6, cz } } } },
    scenery.shaped { name = "Water", shapes = water, shadows = false },
  } }
end

-- Containers and cranes -----------------------------------------------------------------------------------------

-- A shipping container, 6.1 m (or with `long` 12.2 m) along z, of `color`: ribbed sides, a door end with locking
-- bars at +z, a lighter roof.
local function container_shapes(color, long, y)
  local l = long and 12.2 or 6.1
  local dark, light = parts.shade(color, 0.82), parts.shade(color, 1.15)
  local g = {
    parts.box { center = { 0, y + 1.3, 0 }, size = { 2.44, 2.6, l }, color = color },
    parts.box { center = { 0, y + 2.61, 0 }, size = { 2.3, 0.02, l - 0.3 }, color = light },
  }
  local ribs = long and 8 or 4
  for i = 1, ribs - 1 do
    local z = -l / 2 + l * i / ribs
    g[#g + 1] = parts.box { center = { 0, y + 1.3, z }, size = { 2.52, 2.4, 0.14 }, color = dark }
  end
  for _, x in ipairs { -0.45, -0.15, 0.15, 0.45 } do
    g[#g + 1] = parts.box { center = { x, y + 1.3, l / 2 + 0.03 }, size = { 0.06, 2.4, 0.06 }, color = palette.chrome }
  end
  g[#g + 1] = parts.box { center = { 0, y + 1.3, l / 2 + 0.01 }, size = { 0.03, 2.5, 0.03 }, color = dark }
  return g
end

-- A stack of containers `at`, turned by `yaw`: `count` side by side across x, `high` tiers, colours by rule from
-- `seed`; `long` for 40-foot boxes.
function port.containers(fields)
  local random = scenery.random(fields.seed or 1)
  local count, high = fields.count or 4, fields.high or 2
  local shapes = {}
  for i = 0, count - 1 do
    local tiers = math.max(1, high - (random() < 0.25 and 1 or 0))
    for t = 0, tiers - 1 do
      local color = port.containerColors[math.floor(random(0, #port.containerColors)) + 1]
      scenery.join(shapes, scenery.place({ position = { (i - (count - 1) / 2) * 2.6, 0, random(-0.1, 0.1) } },
                                         container_shapes(color, fields.long, t * 2.62)))
    end
  end
  local l = fields.long and 12.2 or 6.1
  shapes[#shapes + 1] = parts.shadow { width = count * 2.6 - 0.4, length = l, softness = 0.8, opacity = 0.4 }
  return scenery.shaped {
    name = "Containers", at = fields.at, yaw = fields.yaw, shapes = shapes,
    colliders = { { size = { count * 2.6, high * 2.62, l }, center = { 0, high * 1.31, 0 } } },
  }
end

-- A straddle crane over a row of stacks: two yellow portal frames on wheeled sills, a beam across, a cabin and a
-- spreader hanging in the middle; `span` m between its legs (default 14) along x.
function port.straddle_crane(fields)
  local span, h = fields.span or 14, 14
  local yellow, dark = palette.yellow, palette.slate
  local g = {}
  for _, z in ipairs { -4, 4 } do
    g[#g + 1] = parts.box { center = { 0, h, z }, size = { span + 1.2, 1.1, 1.1 }, color = yellow, bevel = 0.08 }
  end
  for _, x in ipairs { -span / 2, span / 2 } do
    scenery.join(g, {
      parts.box { center = { x, 0.7, 0 }, size = { 1.2, 0.8, 11 }, color = yellow, bevel = 0.08 },
      parts.box { center = { x, h / 2, -4 }, size = { 0.9, h, 0.9 }, color = yellow },
      parts.box { center = { x, h / 2, 4 }, size = { 0.9, h, 0.9 }, color = yellow },
      parts.box { center = { x, h * 0.55, 0 }, size = { 0.5, 0.5, 8 }, color = yellow },
    })
    for _, z in ipairs { -4.6, 4.6 } do
      g[#g + 1] = parts.lathe { profile = { { 0, -0.3 }, { 0.5, -0.3 }, { 0.55, 0 }, { 0.5, 0.3 }, { 0, 0.3 } },
                                segments = 10, color = parts.tyre, position = { x, 0.55, z }, rotation = { 0, 0, 90 } }
    end
  end
  scenery.join(g, {
    parts.box { center = { 0, h + 0.7, 0 }, size = { 3, 0.4, 9 }, color = dark },
    parts.box { center = { span / 2 - 1.5, h - 1.3, 4.9 }, size = { 1.8, 1.8, 1.6 }, color = palette.white,
        bevel = 0.1 },
    parts.box { center = { span / 2 - 1.5, h - 1.1, 5.72 }, size = { 1.5, 0.9, 0.04 }, color = palette.glass,
                finish = "glass" },
    parts.box { center = { 0, h - 5.5, 0 }, size = { 2.6, 0.4, 6.4 }, color = palette.orange },
    parts.tube { path = { { -0.8, h - 5.3, -2 }, { -0.8, h - 0.4, -2 } }, radius = 0.05, color = palette.ink },
    parts.tube { path = { { 0.8, h - 5.3, 2 }, { 0.8, h - 0.4, 2 } }, radius = 0.05, color = palette.ink },
    parts.box { center = { 0, h + 0.95, 0 }, size = { 0.6, 0.1, 0.6 }, color = palette.orange, finish = "glow" },
  })
  local colliders = {}
  for _, x in ipairs { -span / 2, span / 2 } do
    colliders[#colliders + 1] = { size = { 1.4, h, 11 }, center = { x, h / 2, 0 } }
  end
  return scenery.shaped { name = "StraddleCrane", at = fields.at, yaw = fields.yaw, shapes = g, colliders = colliders }
end

-- A ship-to-shore crane on the quay's rails, its boom reaching out over the water along +x: red and white, with a
-- machinery house and a cabin under the boom.
function port.quay_crane(fields)
  local red, white = palette.red, palette.white
  local h = 12  -- m to the boom: low enough to stay well under the street camera
  local g = {}
  for _, x in ipairs { -6, 6 } do
    for _, z in ipairs { -5, 5 } do
      g[#g + 1] = parts.box { center = { x, h / 2, z }, size = { 1, h, 1 }, color = red }
    end
    g[#g + 1] = parts.box { center = { x, 0.6, 0 }, size = { 1.4, 1.2, 12 }, color = palette.slate }
    g[#g + 1] = parts.box { center = { x, h * 0.5, 0 }, size = { 0.6, 0.6, 10 }, color = white }
  end
  for _, z in ipairs { -5, 5 } do
    g[#g + 1] = parts.box { center = { 0, h * 0.5, z }, size = { 12, 0.6, 0.6 }, color = white }
    g[#g + 1] = parts.box { center = { 11.5, h + 0.6, z }, size = { 37, 1.2, 1 }, color = red }
  end
  scenery.join(g, {
    parts.box { center = { -6, h + 2.2, 0 }, size = { 8, 3.2, 11 }, color = white, bevel = 0.15 },
    parts.box { center = { -6, h + 3.85, 0 }, size = { 7.6, 0.1, 10.6 }, color = palette.steel },
    parts.box { center = { 11.5, h + 1.3, 0 }, size = { 37, 0.4, 11 }, color = mix(red, palette.white, 0.3) },
    parts.box { center = { 14, h - 1.2, 0 }, size = { 2.4, 2, 2.4 }, color = white, bevel = 0.1 },
    parts.box { center = { 15.25, h - 1.1, 0 }, size = { 0.04, 1.1, 2 }, color = palette.glass, finish = "glass" },
    parts.box { center = { 20, h - 7, 0 }, size = { 2.6, 0.5, 6.4 }, color = palette.yellow },
  })
  local colliders = {}
  for _, x in ipairs { -6, 6 } do
    colliders[#colliders + 1] = { size = { 1.6, h, 12 }, center = { x, h / 2, 0 } }
  end
  return scenery.shaped { name = "QuayCrane", at = fields.at, yaw = fields.yaw, shapes = g, colliders = colliders }
end

-- A container ship alongside, its bow towards +z: a dark hull with a red waterline, containers in bays on deck,
-- a white bridge house aft.
function port.ship(fields)
  local l, w = fields.length or 110, 22
  local hull = fields.color or palette.ink
  local g = {
    parts.profile { points = { { -l / 2, -3, 0 }, { l / 2 - 8, -3, 2 }, { l / 2, 3.2, 0 }, { -l / 2 + 2, 3.2, 1 } },
                    width = w, color = hull, bevel = 0.4 },
    parts.profile {
      points = { { -l / 2 + 0.3, -0.2, 0 }, { l / 2 - 5.2, -0.2, 0 }, { l / 2 - 4.8, 0.6, 0 },
                 { -l / 2 + 0.4, 0.6, 0 } },
      width = w + 0.05, color = palette.red,
    },
    parts.box { center = { 0, 3.3, -4 }, size = { w - 1.4, 0.2, l - 22 }, color = palette.steel },
  }
  -- The bridge house aft.
  local z = -l / 2 + 9
  scenery.join(g, {
    parts.box { center = { 0, 9, z }, size = { w - 4, 11.6, 7 }, color = palette.white, bevel = 0.2 },
    parts.box { center = { 0, 15.2, z }, size = { w + 2, 0.8, 4 }, color = palette.white },
    parts.box { center = { 0, 14.2, z + 3.52 }, size = { w - 4.4, 1.2, 0.04 }, color = palette.glass,
        finish = "glass" },
    parts.lathe { profile = { { 1.3, 0 }, { 1.1, 4 }, { 0, 4 } }, segments = 10, color = palette.red,
                  position = { 0, 15.6, z - 2 } },
  })
  local random = scenery.random(fields.seed or 12)
  for bay = 0, math.floor((l - 40) / 6.6) - 1 do
    local bz = z + 8 + bay * 6.6
    for i = 0, 6 do
      local tiers = math.floor(random(1, 3.99))
      for t = 0, tiers - 1 do
        local color = port.containerColors[math.floor(random(0, #port.containerColors)) + 1]
        scenery.join(g, scenery.place({ position = { (i - 3) * 2.6, 3.4, bz } }, container_shapes(color, false,
            t * 2.62)))
      end
    end
  end
  return scenery.shaped { name = "Ship", at = fields.at, yaw = fields.yaw, shapes = g }
end

-- The yard and the docks ------------------------------------------------------------------------------------------

-- A warehouse `width` by `depth` m (default 40 by 20), its front at +z holding `docks` loading docks: each a roller
-- door of `door` colour over a raised platform with black bumpers, a lamp, and yellow guide lines on the ground for a
-- reversing truck. `port.docks(fields)` gives the docks' places: the ground point a truck's rear should reach, and
-- its yaw.
function port.warehouse(fields)
  local w, d, h = fields.width or 40, fields.depth or 20, 9
  local n = fields.docks or 4
  local wall, trim = fields.wall or mix(palette.sky, palette.white, 0.45), fields.accent or palette.blue
  local door = fields.door or palette.coral
  local g = {
    parts.shadow { width = w, length = d, softness = 1.2, opacity = 0.35 },
    parts.box { center = { 0, h / 2, -d / 2 }, size = { w, h, d }, color = wall },
    parts.box { center = { 0, 0.5, -d / 2 }, size = { w + 0.1, 1, d + 0.1 }, color = port.concrete },
    parts.box { center = { 0, h + 0.2, -d / 2 }, size = { w + 0.3, 0.4, d + 0.3 }, color = trim },
    parts.box { center = { 0, h + 0.42, -d / 2 }, size = { w - 0.2, 0.04, d - 0.2 }, color = mix(palette.steel,
        palette.white, 0.4) },
  }
  -- Ribs of the cladding and a row of roof lights.
  for x = -w / 2 + 1, w / 2 - 1, 2 do
    g[#g + 1] = parts.box { center = { x, h / 2 + 1.5, 0.02 }, size = { 0.12, h - 3, 0.04 },
        color = parts.shade(wall, 0.9) }
  end
  for x = -w / 2 + 4, w / 2 - 4, 8 do
    g[#g + 1] = parts.box { center = { x, h + 0.5, -d / 2 }, size = { 3, 0.2, d - 4 }, color = palette.glass,
        finish = "glass" }
  end
  local spacing = w / n
  for i = 0, n - 1 do
    local x = -w / 2 + spacing * (i + 0.5)
    scenery.join(g, {
      parts.box { center = { x, 2.6, 0.03 }, size = { 3.6, 3.4, 0.06 }, color = door },
      parts.box { center = { x, 0.6, 1.5 }, size = { 3.6, 1.2, 3 }, color = port.concrete },
      parts.box { center = { x, 1.21, 1.5 }, size = { 3.4, 0.02, 2.8 }, color = mix(port.concrete, palette.white,
          0.3) },
      parts.box { center = { x - 1.3, 0.7, 3.05 }, size = { 0.4, 0.6, 0.2 }, color = palette.ink },
      parts.box { center = { x + 1.3, 0.7, 3.05 }, size = { 0.4, 0.6, 0.2 }, color = palette.ink },
      parts.box { center = { x, 0.01, 3.05 }, size = { 3.6, 0.02, 0.2 }, color = palette.yellow },
      parts.box { center = { x, 4.7, 0.3 }, size = { 1, 0.3, 0.6 }, color = palette.slate },
      parts.box { center = { x, 4.54, 0.45 }, size = { 0.8, 0.04, 0.4 }, color = palette.lamp, finish = "glow" },
    })
    for k = 0, 5 do
      g[#g + 1] = parts.box { center = { x, 1.2 + k * 0.55, 0.07 }, size = { 3.4, 0.05, 0.02 }, color = palette.chrome }
    end
    for _, s in ipairs { -1, 1 } do
      g[#g + 1] = parts.box { center = { x + s * 1.7, 0.012, 3.1 + 7 }, size = { 0.14, 0.02, 14 },
          color = palette.yellow }
    end
  end
  local colliders = { { size = { w, h, d }, center = { 0, h / 2, -d / 2 } } }
  -- Each dock's number on a board over its door, counted from the left as the yard sees them; pallets wait between
  -- the docks.
  local numbers = {}
  for i = 0, n - 1 do
    local x = -w / 2 + spacing * (i + 0.5)
    colliders[#colliders + 1] = { size = { 3.6, 1.2, 3 }, center = { x, 0.6, 1.5 } }
    g[#g + 1] = parts.box { center = { x, 5.6, 0.08 }, size = { 1.3, 1.3, 0.1 }, color = fields.accent or palette.blue }
    numbers[#numbers + 1] = object {
      name = "DockNumber", position = { x, 5.6, 0.16 }, rotation = { 0, 180, 0 },
      components = { WorldText { text = tostring(n - i), fontSize = 1.1, color = palette.white } },
    }
    if i < n - 1 then
      local between = x + spacing / 2
      scenery.join(g, {
        parts.box { center = { between, 0.08, 1.2 }, size = { 1.2, 0.16, 1.0 },
                    color = parts.shade(palette.wood, 1.2) },
        parts.box { center = { between, 0.55, 1.2 }, size = { 1.1, 0.8, 0.9 }, color = palette.cream, bevel = 0.03 },
        parts.box { center = { between, 1.15, 1.2 }, size = { 0.9, 0.4, 0.7 },
                    color = mix(palette.wood, palette.cream, 0.5), bevel = 0.03 },
      })
      colliders[#colliders + 1] = { size = { 1.2, 1.4, 1 }, center = { between, 0.7, 1.2 } }
    end
  end
  return scenery.shaped { name = "Warehouse", at = fields.at, yaw = fields.yaw, shapes = g, colliders = colliders,
                          children = numbers }
end

-- Where the docks of a warehouse with the same fields meet a truck, by their numbers: the ground point at each
-- platform's edge and the yaw of a truck whose back faces the dock.
function port.docks(fields)
  local w, n = fields.width or 40, fields.docks or 4
  local list = {}
  for i = n - 1, 0, -1 do
    local p = scenery.transform({ -w / 2 + w / n * (i + 0.5), 3.1 }, fields.at, fields.yaw)
    list[#list + 1] = { at = p, yaw = (fields.yaw or 0) }
  end
  return list
end

-- A gatehouse with a lifting barrier by the lane, raised, its window towards +z.
function port.gatehouse(fields)
  local g = {
    parts.box { center = { 0, 1.4, 0 }, size = { 3, 2.8, 2.4 }, color = palette.white, bevel = 0.08 },
    parts.box { center = { 0, 2.95, 0 }, size = { 3.6, 0.3, 3 }, color = palette.orange },
    parts.box { center = { 0, 1.7, 1.21 }, size = { 2.4, 1, 0.04 }, color = palette.glass, finish = "glass" },
    parts.box { center = { 1.9, 0.5, 0 }, size = { 0.5, 1, 0.5 }, color = palette.slate },
    parts.shadow { width = 3, length = 2.4 },
  }
  -- The arm stands raised, leaning a little over the lane, so that the trucks pass under it.
  local lean = math.rad(12)
  for i = 0, 7 do
    local r = 0.2 + (i + 0.5) * 0.75
    g[#g + 1] = parts.box { position = { 1.9 + r * math.sin(lean), 1.0 + r * math.cos(lean), 0 },
                            rotation = { 0, 0, -12 }, size = { 0.14, 0.75, 0.14 },
                            color = i % 2 == 0 and palette.red or palette.white }
  end
  return scenery.shaped { name = "Gatehouse", at = fields.at, yaw = fields.yaw, shapes = g,
                          colliders = { { size = { 3, 2.8, 2.4 }, center = { 0, 1.4, 0 } } } }
end

-- A semi-trailer standing on its legs in a bay, as dressing: the shipped trailer's model on its wheels.
function port.parked_trailer(fields)
  local dims = require("vehicle_dimensions").semiTrailer
  local children = {}
  for _, wheel in ipairs(dims.wheels) do
    children[#children + 1] = object {
      name = wheel.name, position = wheel.position, scale = { wheel.mirrored and -1 or 1, 1, 1 },
      components = { MeshRenderer { model = "models/vehicles/truck_wheel", isStatic = true } },
    }
  end
  children[#children + 1] = object { name = "LandingStand", position = dims.landingStand.position,
                                     components = { MeshRenderer { model = "models/vehicles/semi_trailer_landing_stand",
                                                                   isStatic = true } } }
  return object {
    name = "ParkedTrailer", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = { MeshRenderer { model = "models/vehicles/semi_trailer", isStatic = true },
                   BoxCollider { size = { 2.5, 3.6, 6.4 }, center = { 0, 1.8, 0 } } },
    children = children,
  }
end

-- A concrete jersey barrier from `from` to `to` {x, z}: low sloped blocks, 3 m each, a stripe of paint on top.
function port.barrier_wall(fields)
  local length, yaw, middle = scenery.span(fields.from, fields.to)
  local shapes = {}
  local n = math.max(1, math.floor(length / 3 + 0.5))
  for i = 0, n - 1 do
    local z = -length / 2 + length * (i + 0.5) / n
    shapes[#shapes + 1] = parts.profile {
      points = { { -0.35, 0, 0 }, { 0.35, 0, 0 }, { 0.12, 0.85, 0.05 }, { -0.12, 0.85, 0.05 } },
          width = length / n - 0.08,
      position = { 0, 0, z }, rotation = { 0, 90, 0 }, color = mix(port.concrete, palette.white, 0.3),
    }
    shapes[#shapes + 1] = parts.box { center = { 0, 0.86, z }, size = { 0.2, 0.02, length / n - 0.3 },
                                      color = i % 2 == 0 and palette.yellow or palette.white }
  end
  return scenery.shaped { name = "BarrierWall", at = { middle[1], 0, middle[2] }, yaw = yaw,
                          shapes = shapes, colliders = { { size = { 0.7, 0.85, length }, center = { 0, 0.42, 0 } } } }
end

-- Worn concrete over a rectangle from `from` to `to` {x, z}: oil stains and tyre marks by rule from `seed`.
function port.stains(fields)
  local random = scenery.random(fields.seed or 6)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local shapes = {}
  for _ = 1, math.floor((x1 - x0) * (z1 - z0) / 120) do
    local x, z, r = random(x0, x1), random(z0, z1), random(0.5, 1.6)
    local points = {}
    for k = 0, 7 do
      local a = k * math.pi / 4
      points[#points + 1] = { x + math.cos(a) * r * random(0.8, 1.1), z + math.sin(a) * r * random(0.35, 0.6) }
    end
    shapes[#shapes + 1] = parts.face { points = points, center = { 0, 0.004, 0 }, facing = "up",
                                       color = parts.shade(port.concrete, random(0.86, 0.94)) }
  end
  return scenery.shaped { name = "Stains", shapes = shapes, shadows = false }
end

-- A forklift standing with its forks down, facing +z, and a pallet of boxes before it.
function port.forklift(fields)
  local color = fields.color or palette.orange
  local model = props.shared("forklift" .. color, function()
    local g = {
      parts.shadow { width = 1.2, length = 2.6 },
      parts.box { center = { 0, 0.6, -0.2 }, size = { 1.2, 0.7, 2.2 }, color = color, bevel = 0.1 },
      parts.box { center = { 0, 0.75, -1.2 }, size = { 1.2, 0.6, 0.5 }, color = palette.slate, bevel = 0.08 },
      parts.box { center = { 0, 2.15, -0.1 }, size = { 1.1, 0.08, 1.2 }, color = palette.slate },
      parts.box { center = { 0, 1.05, 1.1 }, size = { 0.9, 2.4, 0.12 }, color = palette.slate },
    }
    for _, s in ipairs { -1, 1 } do
      scenery.join(g, {
        parts.box { center = { s * 0.5, 1.4, -0.7 }, size = { 0.06, 1.5, 0.06 }, color = palette.slate },
        parts.box { center = { s * 0.5, 1.4, 0.5 }, size = { 0.06, 1.5, 0.06 }, color = palette.slate },
        parts.box { center = { s * 0.3, 0.1, 1.75 }, size = { 0.12, 0.06, 1.2 }, color = palette.steel },
        parts.lathe { profile = { { 0, -0.14 }, { 0.32, -0.14 }, { 0.32, 0.14 }, { 0, 0.14 } }, segments = 8,
                      color = parts.tyre, position = { s * 0.62, 0.32, 0.5 }, rotation = { 0, 0, 90 } },
        parts.lathe { profile = { { 0, -0.12 }, { 0.26, -0.12 }, { 0.26, 0.12 }, { 0, 0.12 } }, segments = 8,
                      color = parts.tyre, position = { s * 0.62, 0.26, -1.0 }, rotation = { 0, 0, 90 } },
      })
    end
    scenery.join(g, {
      parts.box { center = { 0, 0.2, 2.1 }, size = { 1.2, 0.14, 1.0 }, color = parts.shade(palette.wood, 1.2) },
      parts.box { center = { -0.25, 0.55, 2.1 }, size = { 0.6, 0.56, 0.9 }, color = palette.cream, bevel = 0.03 },
      parts.box { center = { 0.3, 0.5, 2.1 }, size = { 0.5, 0.46, 0.8 }, color = scenery.mix(palette.wood,
          palette.cream, 0.5),
                  bevel = 0.03 },
    })
    return scenery.model(g)
  end)
  return scenery.piece { name = "Forklift", at = fields.at, yaw = fields.yaw, model = model,
                         colliders = { { size = { 1.3, 2.2, 3.4 }, center = { 0, 1.1, 0.5 } } } }
end

-- A row of `count` refrigerated containers (default 4) side by side across x, their doors at -z and their cooling
-- units at +z facing a steel rack of sockets, each plugged in by a yellow cable.
function port.reefers(fields)
  local count = fields.count or 4
  local white, dark = mix(palette.white, palette.chrome, 0.4), palette.slate
  local g = { parts.shadow { width = count * 2.6 - 0.4, length = 6.1, softness = 0.8, opacity = 0.4 } }
  for i = 0, count - 1 do
    local x = (i - (count - 1) / 2) * 2.6
    scenery.join(g, scenery.place({ position = { x, 0, 0 }, rotation = { 0, 180, 0 } },
                                  container_shapes(white, false, 0)))
    scenery.join(g, {
      parts.box { center = { x, 1.3, 3.07 }, size = { 2.3, 2.4, 0.04 }, color = palette.steel },
      parts.box { center = { x, 1.9, 3.1 }, size = { 1.4, 0.9, 0.04 }, color = dark },
      parts.lathe { profile = { { 0.3, 0 }, { 0, 0.01 } }, segments = 10, color = palette.ink,
                    position = { x - 0.4, 1.9, 3.13 }, rotation = { 90, 0, 0 } },
      parts.box { center = { x + 0.5, 0.8, 3.1 }, size = { 0.5, 0.4, 0.04 }, color = palette.blue },
      parts.box { center = { x + 0.5, 0.8, 3.13 }, size = { 0.12, 0.12, 0.02 }, color = palette.mint,
                  finish = "glow" },
      parts.tube { path = { { x + 0.5, 0.6, 3.15 }, { x + 0.5, 0.3, 3.8 }, { x + 0.3, 1.0, 4.4 } }, radius = 0.03,
                   color = palette.yellow },
      parts.box { center = { x + 0.3, 1.05, 4.45 }, size = { 0.2, 0.24, 0.14 }, color = palette.orange },
    })
  end
  -- The rack: posts, a walkway and a row of socket boxes.
  local w = count * 2.6
  scenery.join(g, {
    parts.box { center = { 0, 1.15, 4.5 }, size = { w, 0.08, 0.12 }, color = palette.chrome },
    parts.box { center = { 0, 2.7, 4.6 }, size = { w, 0.08, 0.9 }, color = palette.steel },
    parts.box { center = { 0, 3.3, 4.2 }, size = { w, 0.05, 0.05 }, color = palette.yellow },
  })
  for x = -w / 2 + 0.1, w / 2, w / count do
    g[#g + 1] = parts.box { center = { x, 1.65, 4.6 }, size = { 0.12, 3.3, 0.12 }, color = palette.slate }
  end
  return scenery.shaped { name = "Reefers", at = fields.at, yaw = fields.yaw, shapes = g,
                          colliders = { { size = { w, 2.62, 6.1 }, center = { 0, 1.31, 0 } },
                                        { size = { w, 3.3, 1 }, center = { 0, 1.65, 4.5 } } } }
end

-- A light tower of the yard, `height` m tall (default 16): a tapering grey mast on a footing with a ring of six
-- lamps at the top, and yellow guard posts round its foot.
function port.light_tower(fields)
  local h = fields.height or 16
  local model = props.shared("lighttower" .. h, function()
    local g = {
      parts.box { center = { 0, 0.3, 0 }, size = { 1.4, 0.6, 1.4 }, color = mix(port.concrete, palette.white, 0.3) },
      parts.lathe { profile = { { 0.3, 0.6 }, { 0.14, h }, { 0, h } }, segments = 8, color = palette.steel },
      parts.lathe { profile = { { 1.2, h - 0.1 }, { 1.2, h + 0.1 }, { 0.2, h + 0.1 } }, segments = 12,
                    color = palette.slate },
    }
    for k = 0, 5 do
      local a = math.rad(k * 60)
      local x, z = math.sin(a) * 1.05, math.cos(a) * 1.05
      g[#g + 1] = parts.box { position = { x, h + 0.4, z }, rotation = { 0, k * 60, 0 }, size = { 0.6, 0.5, 0.25 },
                              color = palette.slate }
      g[#g + 1] = parts.box { position = { x * 1.12, h + 0.4, z * 1.12 }, rotation = { 0, k * 60, 0 },
                              size = { 0.5, 0.4, 0.04 }, color = palette.lamp, finish = "glow" }
    end
    for _, c in ipairs { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } } do
      g[#g + 1] = parts.lathe { profile = { { 0.1, 0 }, { 0.1, 1.1 }, { 0, 1.12 } }, segments = 6,
                                color = palette.yellow, position = { c[1] * 1.1, 0, c[2] * 1.1 } }
    end
    return scenery.model(g)
  end)
  return scenery.piece { name = "LightTower", at = fields.at, model = model,
                         colliders = { { size = { 2.4, 1.1, 2.4 }, center = { 0, 0.55, 0 } },
                                       { size = { 0.6, h, 0.6 }, center = { 0, h / 2, 0 } } } }
end

-- Ground that shows the port's wear, over a rectangle from `from` to `to` {x, z}: some of the 6 m slabs a shade
-- lighter or darker (poured at other times), asphalt patches over old trenches, and drains, by rule from `seed`.
function port.slabs(fields)
  local random = scenery.random(fields.seed or 14)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local shapes = {}
  for x = x0, x1 - 6, 6 do
    for z = z0, z1 - 6, 6 do
      local roll = random()
      if roll < 0.3 then
        shapes[#shapes + 1] = streets.flat(x + 0.05, z + 0.05, x + 5.95, z + 5.95, 0.002,
                                           parts.shade(port.concrete, roll < 0.14 and 0.9 or 1.06))
      elseif roll < 0.36 then
        local long = random() < 0.5
        local w, l = random(0.8, 1.6), random(3, 5.8)
        shapes[#shapes + 1] = streets.flat(x + 0.1, z + 0.1, x + 0.1 + (long and w or l), z + 0.1 + (long and l or w),
                                           0.0025, mix(palette.road, port.concrete, 0.55))
      end
    end
  end
  return scenery.shaped { name = "Slabs", shapes = shapes, shadows = false }
end

-- The port ------------------------------------------------------------------------------------------------------

port.warehouseAt = { at = { -10, 0, 88 }, yaw = 180, width = 40, docks = 4 }

-- What makes the yard a working place beside the routes: the lane's asphalt, worn slabs and painted zones, a
-- kerbed island of trees along the lane's east side, reefers by the gate, light towers, pallets, workers and the
-- ship's mooring lines. Keeps to the layout's free ground.
function port.dressing()
  local y, edge = streets.kerbHeight, port.quayEdge
  local worker = props.worker
  local lane = mix(palette.road, port.concrete, 0.45)
  local wear = parts.shade(lane, 0.94)
  local ground = {
    streets.flat(-4.3, -60, 4.3, 60, 0.006, lane),
    streets.flat(-1.6, -60, -0.6, 60, 0.008, wear), streets.flat(0.6, -60, 1.6, 60, 0.008, wear),
    streets.flat(2.6, -60, 3.6, 60, 0.008, wear),
  }
  local list = {
    port.slabs { from = { -66, -54 }, to = { edge - 4, 108 } },
    scenery.shaped { name = "Lane", shapes = ground, shadows = false },
    streets.markings {
      mark.hatch { from = { -16.4, 43.6 }, to = { -9, 47.8 } },
      mark.hatch { from = { 5.2, -46 }, to = { 7.2, -38 }, color = palette.white, every = 0.9 },
      mark.hatch { from = { -10, -42 }, to = { -4.8, -40.2 } },
      mark.drain { at = { -4.8, -20 } }, mark.drain { at = { -4.8, 8 } }, mark.drain { at = { -4.8, 44 } },
      mark.drain { at = { 4.9, -30 } }, mark.drain { at = { -12, 70 } }, mark.drain { at = { 2, 74 } },
      mark.line { from = { 5.2, -38 }, to = { 5.2, -7 }, color = palette.yellow, width = 0.2 },
      mark.arrow { at = { 6.6, -29 }, yaw = 90 }, mark.arrow { at = { 6.6, -19 }, yaw = 90 },
      mark.arrow { at = { 6.6, -10.5 }, yaw = 90 },
    },
    -- The island along the lane's east side, from the harbour office to the quay stacks.
    streets.block { from = { 5.8, -6 }, to = { 9.8, 46 }, corner = 1.2, children = {
      streets.lawn { from = { 6.4, -5.2 }, to = { 9.2, 45.2 }, seed = 30 },
      props.tree { at = { 7.8, y, 5 } }, props.tree { at = { 7.8, y, 15 }, kind = "blossom" },
      props.tree { at = { 7.8, y, 31 } }, props.tree { at = { 7.8, y, 41 }, kind = "blossom" },
      props.bush { at = { 7.2, y, 9.5 }, flowers = palette.yellow }, props.bush { at = { 8.4, y, 35.5 } },
      props.bench { at = { 7.4, y, 25 }, yaw = -90 }, props.bin { at = { 7, y, 27.3 } },
      props.bush { at = { 7.8, y, -2.6 }, flowers = palette.red },
    } },
    -- The staff's walkway along the lane's west side, painted green between white edges, where people walk from
    -- the gate to the aisles.
    scenery.shaped { name = "Walkway", shadows = false, shapes = {
      streets.flat(-5.95, -36, -4.65, 46, 0.007, port.walkway),
      streets.flat(-5.95, -36, -5.83, 46, 0.008, palette.white),
      streets.flat(-4.77, -36, -4.65, 46, 0.008, palette.white),
    } },
    worker { at = { -5.3, 0, -14 }, look = 2, yaw = 180 }, worker { at = { -5.3, 0, 23 }, look = 5,
        pose = "carry" },
    worker { at = { -8.6, 0, 5.6 }, look = 3, pose = "point", yaw = -60 },
    worker { at = { -8.4, 0, 33.6 }, look = 4, yaw = 100 },
    port.light_tower { at = { 7.8, y, 20 } },
    port.light_tower { at = { -15.4, 0, -9.5 } }, port.light_tower { at = { -14.6, 0, 20.6 } },
    port.light_tower { at = { -15, 0, 44.6 } }, port.light_tower { at = { 12.5, 0, 84 } },
    -- The gate: a planted bed by the gatehouse, reefers waiting to be plugged, the guard's crossing.
    streets.block { from = { 8.5, -48 }, to = { 22, -39 }, corner = 1.5, children = {
      props.tree { at = { 11, y, -45 } }, props.bush { at = { 15.5, y, -44 }, flowers = palette.yellow },
      props.tree { at = { 19.5, y, -45.5 } }, props.bush { at = { 13, y, -41 }, flowers = palette.red },
      props.bush { at = { 18, y, -41.2 } }, props.lamp { at = { 9.4, y, -40 }, yaw = 0 },
    } },
    port.reefers { at = { -13.2, 0, -32 }, count = 3, yaw = 180 },
    props.bollard { at = { -5, 0, -38.8 }, kind = "guard" }, props.bollard { at = { -5, 0, -43.6 }, kind = "guard" },
    worker { at = { -5.6, 0, -41 }, look = 1, pose = "point", yaw = 90 },
    worker { at = { -11.6, 0, -38.6 }, look = 5, yaw = 20 }, worker { at = { -17, 0, -38.4 }, look = 2,
        pose = "carry", yaw = -80 },
    worker { at = { 6.8, 0, -36 }, look = 4, yaw = -60 },
    -- At the trailers' noses in the yard.
    worker { at = { 23.4, 0, -20.4 }, look = 2, pose = "point", yaw = -90 },
    worker { at = { 23.2, 0, -9.8 }, look = 5, yaw = -120 },
    props.pallet { at = { 23.6, 0, -13.6 }, kind = "drums", color = palette.red },
    props.pallet { at = { 23.6, 0, -29.4 }, kind = "boxes", color = palette.teal },
    -- Aisles between the stacks and the yard before the warehouse.
    props.pallet { at = { -11, 0, -7 }, kind = "boxes", color = palette.red },
    props.pallet { at = { -12.4, 0, -7.2 }, kind = "boxes" }, props.pallet { at = { -11.6, 0, -8.6 }, high = 6 },
    worker { at = { -10.5, 0, 19.6 }, look = 6, pose = "carry", yaw = -90 },
    props.pallet { at = { -10.4, 0, 46.8 }, kind = "drums", color = palette.teal },
    props.pallet { at = { -11.8, 0, 46.8 }, kind = "drums", color = palette.orange },
    props.pallet { at = { -13.2, 0, 47 }, kind = "drums", color = palette.teal },
    props.pallet { at = { -10.6, 0, 45.2 }, high = 7 }, worker { at = { -12.6, 0, 45.2 }, look = 3, yaw = 150 },
    -- The staff's break area on the apron's west side, short of the docks' approaches: their cabin, tables under
    -- parasols and flowers.
    site.cabin { at = { -15.6, 0, 57 }, yaw = 180, color = palette.coral },
    props.parasol { at = { -17.6, 0, 52.6 }, color = palette.teal }, props.parasol { at = { -13.2, 0, 52.2 },
        color = palette.yellow },
    props.flowers { at = { -19.2, 0, 55.5 }, yaw = 180, color = palette.red },
    props.flowers { at = { -12, 0, 55.5 }, yaw = 180, color = palette.yellow },
    props.bench { at = { -15.4, 0, 50.2 }, yaw = 0 },
    worker { at = { -16.5, 0, 51 }, look = 1, yaw = 20 }, worker { at = { -12.2, 0, 50.8 }, look = 6, yaw = -30 },
    worker { at = { -18.6, 0, 51.2 }, look = 3, yaw = 60 },
    props.pallet { at = { -38, 0, 76 }, kind = "boxes" }, props.pallet { at = { -39.4, 0, 76 }, kind = "boxes",
        color = palette.red },
    props.pallet { at = { -38.6, 0, 77.6 }, kind = "sacks" }, props.pallet { at = { -40.6, 0, 77.4 }, high = 6 },
    worker { at = { -34, 0, 74 }, look = 4, pose = "carry", yaw = 30 }, worker { at = { -28, 0, 70.5 }, look = 2,
        yaw = 210 },
    worker { at = { 8.3, 0, 67.5 }, look = 6, yaw = 240 }, worker { at = { 14, 0, 72 }, look = 1, pose = "point",
        yaw = 200 },
    -- Between the docks, where a banksman sees the trucks back in.
    streets.markings { mark.hatch { from = { -12.6, 80 }, to = { -7.4, 85 } },
                       mark.hatch { from = { -2.2, 80 }, to = { 2.4, 85 } } },
    props.pallet { at = { -10.6, 0, 83.2 }, kind = "boxes" }, props.pallet { at = { -9.2, 0, 83.4 }, high = 5 },
    worker { at = { -8.6, 0, 81 }, look = 5, pose = "point", yaw = 200 },
    props.pallet { at = { 0.4, 0, 83.4 }, kind = "drums", color = palette.red },
    props.bollard { at = { -7.6, 0, 85.2 }, kind = "guard" }, props.bollard { at = { -2, 0, 85.2 }, kind = "guard" },
    props.bollard { at = { -12.4, 0, 85.2 }, kind = "guard" }, props.bollard { at = { 2.2, 0, 85.2 }, kind = "guard" },
    -- Boxes waiting on the quay beyond the apron, between the crane rails.
    port.containers { at = { 24, 0, 68 }, count = 3, high = 2, seed = 61, yaw = 90 },
    port.containers { at = { 24, 0, 80 }, count = 3, high = 1, seed = 62, yaw = 90 },
    port.reefers { at = { 23.5, 0, 92 }, count = 3, yaw = 180 },
    worker { at = { 19.6, 0, 74 }, look = 3, yaw = -100 },
    props.pallet { at = { 18.6, 0, 63.5 }, kind = "boxes", color = palette.teal },
    props.pallet { at = { 18.6, 0, 65 }, high = 6 },
    -- Lines from the bollards to the ship's rail.
    scenery.shaped { name = "MooringLines", shapes = {
      parts.tube { path = { { edge - 0.8, 0.5, -10 }, { edge + 1, 0.4, -14 }, { edge + 2.4, 1.7, -18 } },
                   radius = 0.05, color = palette.cream },
      parts.tube { path = { { edge - 0.8, 0.5, 20 }, { edge + 1, 0.4, 21 }, { edge + 2.4, 1.7, 22 } },
                   radius = 0.05, color = palette.cream },
      parts.tube { path = { { edge - 0.8, 0.5, 60 }, { edge + 1, 0.4, 66 }, { edge + 2.4, 1.7, 72 } },
                   radius = 0.05, color = palette.cream },
    } },
  }
  return list
end

-- The whole port. `options.trailers = false` leaves the trailer yard's bays empty; `options.extra` adds a level's
-- own pieces.
function port.place(options)
  options = options or {}
  local edge = port.quayEdge
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, port.concrete, 0.3),
                    hole = { from = { edge, -300 }, to = { 300, 300 } } },
    port.quay { from = { -70, -60 }, to = { edge, 115 } },
    scenery.borders { from = { -70, -60 }, to = { edge, 115 } },
    streets.markings {
      mark.line { from = { -4.2, -50 }, to = { -4.2, 60 }, color = palette.white },
      mark.line { from = { 4.2, -50 }, to = { 4.2, 60 }, color = palette.white },
      mark.dashes { from = { 0, -50 }, to = { 0, 60 }, color = palette.yellow },
      mark.bays { at = { 8, -34 }, count = 8, width = 3.4, depth = 16, along = "z", color = palette.yellow },
      mark.bays { at = { -30, 62 }, count = 1, width = 12, depth = 6, color = palette.white },
      mark.bays { at = { 8.2, 50.5 }, count = 4, width = 3, depth = 4.4, along = "z" },
      mark.line { from = { 18, -60 }, to = { 18, 110 }, color = palette.yellow, width = 0.2 },
      mark.line { from = { 30, -60 }, to = { 30, 110 }, color = palette.yellow, width = 0.2 },
    },
    port.ship { at = { edge + 13, port.waterLevel, 30 } },
    port.quay_crane { at = { 24, 0, 4 } }, port.quay_crane { at = { 24, 0, 50 } },
    port.warehouse(port.warehouseAt),
    port.gatehouse { at = { -7, 0, -44 } },
    -- The harbour office by the lane, and its staff's cars.
    require("buildings").house { at = { 11, 0, -2 }, yaw = -90, width = 9, depth = 6, floors = 2, wall = palette.white,
                                 roof = palette.blue, awning = palette.blue, sign = "PORT" },
    props.parked_car { at = { 10, 0, 52 }, yaw = -90, color = palette.teal },
    props.parked_car { at = { 10, 0, 55 }, yaw = -90, color = palette.coral },
    props.parked_car { at = { 10, 0, 61 }, yaw = -90, color = palette.plum },
    port.straddle_crane { at = { -29, 0, 19 }, span = 13 },
    -- Cars come off the ship onto a carrier parked between the cranes' rails, their wheels turning on its rollers.
    require("dressing").show_carrier { at = { 24, 0, 23 } },
  }
  -- Stacks in rows west of the lane, aisles between them.
  local seed = 1
  for _, x in ipairs { -14.5, -29, -43.5 } do
    for _, z in ipairs { -16, -2, 12, 26, 40 } do
      seed = seed + 1
      children[#children + 1] = port.containers { at = { x, 0, z }, count = 4, high = (seed % 3) + 1, seed = seed,
                                                  long = seed % 4 == 0 }
    end
  end
  -- Stacks waiting on the quay, east of the lane.
  for i, z in ipairs { 10, 24, 38 } do
    children[#children + 1] = port.containers { at = { 14, 0, z }, count = 3, high = i % 2 + 1, seed = 40 + i,
        yaw = 90 }
  end
  if options.trailers ~= false then
    for _, k in ipairs { 0, 1, 3, 4, 6 } do
      children[#children + 1] = port.parked_trailer { at = { 16, 0, -34 + 3.4 * (k + 0.5) }, yaw = -90 }
    end
  end
  -- Low walls keep the lane clear of the stacks, broken where the aisles meet it.
  for _, z in ipairs { -16, -2, 12, 26, 40 } do
    children[#children + 1] = port.barrier_wall { from = { -6.4, z - 3 }, to = { -6.4, z + 3 } }
  end
  -- Trees in tubs in the breaks, green along the lane's grey.
  for _, z in ipairs { -9, 4, 32 } do
    children[#children + 1] = props.planter { at = { -6.4, 0, z } }
  end
  scenery.join(children, {
    port.stains { from = { -60, -55 }, to = { edge - 2, 105 } },
    streets.markings {
      mark.arrow { at = { 2.1, -30 } }, mark.arrow { at = { 2.1, 20 } }, mark.arrow { at = { -2.1, 30 }, yaw = 180 },
      mark.crossing { at = { 0, -38 }, along = "x" },
    },
    port.forklift { at = { 10, 0, 70 }, yaw = -120 }, port.forklift { at = { -30, 0, 66 }, yaw = 30,
        color = palette.yellow },
    site.stack { at = { 12, 0, 76 }, kind = "timber", yaw = 90 }, props.crate { at = { -34, 0, 70 },
        fruit = palette.orange },
    props.bollard { at = { edge - 0.8, 0, -40 }, kind = "quay" }, props.bollard { at = { edge - 0.8, 0, -10 },
        kind = "quay" },
    props.bollard { at = { edge - 0.8, 0, 20 }, kind = "quay" }, props.bollard { at = { edge - 0.8, 0, 60 },
        kind = "quay" },
    props.bollard { at = { edge - 0.8, 0, 90 }, kind = "quay" },
    props.barrier { at = { 8, 0, 60 }, yaw = 0 }, props.cones { from = { 6, 62 }, to = { 10, 62 }, every = 2 },
    props.woods { from = { -110, -90 }, to = { -78, 130 }, seed = 8, spacing = 6 },
    props.woods { from = { -74, 118 }, to = { 50, 130 }, seed = 9, spacing = 6 },
  })
  -- Floodlights along the lane's west side, beside the stacks only: the apron before the docks stays open, so that
  -- nothing tall stands beside a truck backing up to a dock or between it and the camera.
  for _, z in ipairs { -23, 7, 37 } do
    children[#children + 1] = site.floodlight { at = { -7, 0, z }, yaw = 90 }
  end
  scenery.join(children, port.dressing())
  scenery.join(children, options.extra or {})
  -- Sea air: a cooler, bluer haze.
  local look = scenery.look { fogColor = "CFE7F5", fogStartDistance = 50, fogEndDistance = 120,
                              skyTop = "9FD6F5", skyHorizon = "D7EEF8", ambientSky = { 0.4, 0.48, 0.8 } }
  return scenery.group { name = "Port", components = { look }, children = children }
end

return port
